// matgo-icons DIR NAME: paints the game's icon at the sizes desktops look for, as
// DIR/hicolor/<size>x<size>/apps/NAME.png (the install step runs it at build time).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "scene/MgAppIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: matgo-icons DIR NAME\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string name = argv[2];
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = dir / "hicolor" / square / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        const std::filesystem::path file = apps / (name + ".png");
        if (error || !MgAppIcon::Write(file.string(), size)) {
            std::fprintf(stderr, "matgo-icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
