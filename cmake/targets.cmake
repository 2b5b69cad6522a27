# The headers that nearly every file reads, compiled once for all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(kivo_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(kivo_pch PUBLIC fmt::fmt glm::glm)
target_precompile_headers(kivo_pch PRIVATE
  <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/common.hpp>
  <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# kivo_library(<name> <folder> [<dependency>...]): every source below a folder but its main.cpp.
function(kivo_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fmt::fmt glm::glm ${ARGN})
  target_precompile_headers(${name} REUSE_FROM kivo_pch)
endfunction()
