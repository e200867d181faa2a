# One static library per module folder. Sources are picked up from the folder, so adding a file
# needs no edit here; dependencies between modules are declared in each folder's CMakeLists.txt.

# Called from the module's own folder: tintaroo_module(engine_scene DEPS engine_base ...).
function(tintaroo_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} ${scope} ${ARG_DEPS} Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY TINTAROO_MODULES ${target})
endfunction()

# An INTERFACE target that links every module named so far as one rescanned group, since the
# app's screens call each other both ways (the game list opens a game, the game returns to it).
function(tintaroo_umbrella target)
  get_property(mods GLOBAL PROPERTY TINTAROO_MODULES)
  list(FILTER mods INCLUDE REGEX "${ARGN}")
  set(static_mods "")
  foreach(m ${mods})
    get_target_property(type ${m} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND static_mods ${m})
    endif()
  endforeach()
  add_library(${target} INTERFACE)
  string(JOIN "," joined ${static_mods})
  if(joined)
    target_link_libraries(${target} INTERFACE "$<LINK_GROUP:RESCAN,${joined}>")
  endif()
  target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
endfunction()
