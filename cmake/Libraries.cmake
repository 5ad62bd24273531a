find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 egl bullet freetype2 harfbuzz icu-uc icu-i18n libcurl libcrypto pugixml)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Only the headers are used here: the libraries are loaded when the first video plays.
pkg_check_modules(FFmpeg REQUIRED libavformat libavcodec libavutil libswscale)
