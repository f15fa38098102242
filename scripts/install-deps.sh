#!/usr/bin/env bash
# Installs every Debian package Matgo needs to build, run and test.
# Does nothing when all of them are present already.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake pkg-config clang clang-14 clang-format libclang-rt-14-dev
  # core
  nlohmann-json3-dev libssl-dev openssl
  # platform
  libsqlite3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libasound2-dev
  libx11-dev
  libcairo2-dev libespeak-ng-dev espeak-ng-data fonts-nanum fonts-noto-cjk
  # the Latin face of the English texts
  fonts-dejavu-core
  # the message catalogues (msgfmt; the lookups are glibc's own libintl)
  gettext
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils sqlite3
  # packaging: the validators of the desktop entry and the AppStream metadata, the Debian tools
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
else
  echo "install-deps: these packages are missing and I cannot install them (not root, no sudo):" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
