# What every target shares: the include roots, the basic libraries and one precompiled header.
add_library(tilva_common INTERFACE)
target_include_directories(tilva_common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(tilva_common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(tilva_common INTERFACE fmt::fmt glm::glm)

set(TILVA_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# tilva_library(NAME FOLDER [LIBRARY...]): every source under FOLDER, but a main.cpp, as library tilva_NAME.
# A sub-folder that an earlier library has taken is left out.
function(tilva_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_property(taken GLOBAL PROPERTY TILVA_TAKEN_SOURCES)
  list(REMOVE_ITEM sources "" ${taken})
  set_property(GLOBAL APPEND PROPERTY TILVA_TAKEN_SOURCES ${sources})
  if(NOT sources)
    add_library(tilva_${name} INTERFACE)
    target_link_libraries(tilva_${name} INTERFACE tilva_common ${ARGN})
    return()
  endif()
  add_library(tilva_${name} STATIC ${sources})
  target_link_libraries(tilva_${name} PUBLIC tilva_common ${ARGN})
  if(name STREQUAL "engine")
    target_precompile_headers(tilva_engine PRIVATE ${TILVA_PRECOMPILED_HEADERS})
  else()
    target_precompile_headers(tilva_${name} REUSE_FROM tilva_engine)
  endif()
endfunction()

# tilva_program(NAME FOLDER [LIBRARY...]): the program NAME from FOLDER/main.cpp.
function(tilva_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE tilva_common CLI11::CLI11 ${ARGN})
  target_compile_definitions(${name} PRIVATE TILVA_VERSION="${PROJECT_VERSION}")
endfunction()
