# Project-wide compile flags. -ffp-contract=off keeps float results bit-identical across
# machines: a fused multiply-add would round differently from the separate operations.
add_compile_options(-Wall -Wextra -ffp-contract=off)
# g++ 12 reports -Wrestrict inside libstdc++'s own string concatenation at -O3 (a known false positive
# of that release); it says nothing about this project's code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(KMT_WERROR)
  add_compile_options(-Werror)
endif()
if(KMT_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(KMT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# Every test, benchmark and tool links the whole static stack with its debug information; compressed,
# a full build folder takes a fraction of the disk.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" KMT_LINKER_COMPRESSES_DEBUG)
if(KMT_LINKER_COMPRESSES_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
# Thin archives name the object files instead of copying them: the static libraries cost no disk twice.
if(CMAKE_AR MATCHES "(^|/)(gcc-)?ar$")
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()
