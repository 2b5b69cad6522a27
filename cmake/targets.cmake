# The headers that nearly every file reads. Compiling them once saves more than half of the build.
set(KIVO_COMMON_HEADERS
  <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/common.hpp>
  <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(kivo_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(kivo_pch PUBLIC fmt::fmt glm::glm)
target_precompile_headers(kivo_pch PRIVATE ${KIVO_COMMON_HEADERS})

# kivo_library(<name> <folder> [<dependency>...] [PRECOMPILE <header>...])
# Every source below a folder but its main.cpp. A library whose dependencies bring compiler flags of
# their own cannot use the shared precompiled header, and names what to add to its own.
function(kivo_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" PRECOMPILE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fmt::fmt glm::glm ${arg_UNPARSED_ARGUMENTS})
  if(arg_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${KIVO_COMMON_HEADERS} ${arg_PRECOMPILE})
  else()
    target_precompile_headers(${name} REUSE_FROM kivo_pch)
  endif()
endfunction()
