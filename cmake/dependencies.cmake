find_package(PkgConfig REQUIRED)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PLATFORM_LIBS REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf libpng glesv2 openal libcurl)
pkg_check_modules(PACK_LIBS REQUIRED IMPORTED_TARGET yaml-cpp pugixml librsvg-2.0 cairo libpng)
