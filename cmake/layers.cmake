# The program is built from layers, one static library per folder of src/. A layer links
# only the layers below it, and check_layers.cmake turns an include of a header from a
# layer above (or beside) into a build error.

set(BRANTWOOD_WARNINGS -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
option(BRANTWOOD_WERROR "Treat compiler warnings as errors" OFF)
option(BRANTWOOD_CLANG_TIDY "Run clang-tidy (.clang-tidy at the root) over the program's sources" OFF)
if(BRANTWOOD_CLANG_TIDY)
  find_program(CLANG_TIDY_PROGRAM NAMES clang-tidy clang-tidy-14 REQUIRED)
endif()

# Warning options of our own targets (not of the libraries we use).
function(brantwood_warnings target)
  target_compile_options(${target} PRIVATE ${BRANTWOOD_WARNINGS})
  if(BRANTWOOD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# brantwood_layer(NAME [LINKS lower layers...] [SOURCES extra sources...] [LIBRARIES ...])
# Every *.cpp of src/NAME goes into the library brantwood_NAME. A layer may include its own
# headers and those of every layer it reaches through LINKS.
function(brantwood_layer name)
  cmake_parse_arguments(LAYER "" "" "LINKS;SOURCES;LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(brantwood_${name} STATIC ${sources} ${LAYER_SOURCES})
  target_include_directories(brantwood_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(reachable ${name})
  foreach(lower ${LAYER_LINKS})
    target_link_libraries(brantwood_${name} PUBLIC brantwood_${lower})
    get_property(lower_reach GLOBAL PROPERTY BRANTWOOD_REACH_${lower})
    list(APPEND reachable ${lower_reach})
  endforeach()
  list(REMOVE_DUPLICATES reachable)
  target_link_libraries(brantwood_${name} PUBLIC ${LAYER_LIBRARIES})
  brantwood_warnings(brantwood_${name})
  if(BRANTWOOD_CLANG_TIDY)
    set_target_properties(brantwood_${name} PROPERTIES CXX_CLANG_TIDY ${CLANG_TIDY_PROGRAM})
  endif()
  add_dependencies(brantwood_${name} brantwood_layer_check)
  set_property(GLOBAL PROPERTY BRANTWOOD_REACH_${name} "${reachable}")
  string(REPLACE ";" "," reach_text "${reachable}")
  set_property(GLOBAL APPEND PROPERTY BRANTWOOD_LAYER_RULES "${name}:${reach_text}")
endfunction()

# The check runs whenever a source file changes, before any layer is compiled.
function(brantwood_layer_check_target)
  get_property(rules GLOBAL PROPERTY BRANTWOOD_LAYER_RULES)
  string(REPLACE ";" " " rules_text "${rules}")
  file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h
       ${CMAKE_SOURCE_DIR}/src/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DRULES=${rules_text}" -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src
            -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${layer_sources} ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that every include points down the layers")
  add_custom_target(brantwood_layer_check_run DEPENDS ${stamp})
  add_dependencies(brantwood_layer_check brantwood_layer_check_run)
  set(BRANTWOOD_LAYER_RULES_TEXT "${rules_text}" PARENT_SCOPE)
endfunction()
