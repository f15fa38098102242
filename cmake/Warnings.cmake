# Every target of the project compiles with warnings as errors.
add_library(matgo_warnings INTERFACE)
target_compile_options(matgo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wcast-align -Wunused
  -Woverloaded-virtual -Wimplicit-fallthrough
  # GCC 12's optimiser reports copies and compares inside libstdc++ (std::string concatenation,
  # std::equal on vectors) as overlapping or oversized: false positives that would fail the
  # release build.
  "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict;-Wno-stringop-overread;-Wno-stringop-overflow>")
