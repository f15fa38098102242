# Every target of the project compiles with warnings as errors.
add_library(matgo_warnings INTERFACE)
target_compile_options(matgo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wcast-align -Wunused
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
