# Each library becomes a target PkgConfig::<name>. The header-only ones (CLI11, glm, stb, tsl) need none.
find_package(PkgConfig REQUIRED)
pkg_check_modules(fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(spdlog REQUIRED IMPORTED_TARGET spdlog)
pkg_check_modules(simdjson REQUIRED IMPORTED_TARGET simdjson)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(openssl REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# Their own definitions would make the precompiled header unusable.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(glyphs REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(squish REQUIRED IMPORTED_TARGET libsquish)
# Its file names no prefix, so its headers would be looked for in /include; they are the system's.
set_property(TARGET PkgConfig::squish PROPERTY INTERFACE_INCLUDE_DIRECTORIES "")
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(gtest REQUIRED IMPORTED_TARGET gmock gtest)
pkg_check_modules(benchmark REQUIRED IMPORTED_TARGET benchmark)

# The fonts ship with the game, among its resources.
find_file(MAIN_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/comfortaa REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy REQUIRED)
configure_file(${MAIN_FONT} ${ZOVAV_RESOURCE_DIR}/fonts/main.ttf COPYONLY)
configure_file(${FALLBACK_FONT} ${ZOVAV_RESOURCE_DIR}/fonts/fallback.ttc COPYONLY)
