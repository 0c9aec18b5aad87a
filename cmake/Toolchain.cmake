set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Programs look for their resources in ../share/zovav, so a build folder is laid out like an installation.
set(ZOVAV_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/zovav)

# Contracted multiply-adds would round differently from one machine to the next.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these inside std::string, std::optional and std::vector when optimising.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread -fpch-preprocess)
endif()
if(ZOVAV_WERROR)
  add_compile_options(-Werror)
endif()
add_compile_definitions(FMT_SHARED)
add_link_options(-pthread LINKER:--as-needed)

find_program(MOLD mold)
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(MOLD AND HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share one cache; the sloppiness is what precompiled headers need.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Every target is compiled in one of three flavours, each with its own precompiled header:
#   plain  most code; under the sanitizers it is not optimised, because that compiles fastest
#   hot    code that tests spend their time in
#   tool   build-time programs, never sanitized
set(ZOVAV_FLAGS_tool -O2)
if(ZOVAV_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1)
  set(ZOVAV_FLAGS_plain ${sanitizers} -O0 -D_GLIBCXX_ASSERTIONS)
  set(ZOVAV_FLAGS_hot ${sanitizers} -O1 -D_GLIBCXX_ASSERTIONS)
else()
  set(ZOVAV_FLAGS_plain -O1 -DNDEBUG)
  set(ZOVAV_FLAGS_hot -O2 -DNDEBUG)
endif()
