# One static library per module folder. Sources are picked up from the folder, so adding a file
# needs no edit here; dependencies between modules are declared in each folder's CMakeLists.txt.
# Static libraries that need each other (a cycle) are repeated on the link line by CMake.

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
  if(sources)
    set_property(TARGET ${target} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
  endif()
  set_property(GLOBAL APPEND PROPERTY TINTAROO_MODULES ${target})
endfunction()

# An INTERFACE target that links every module named so far, topmost first.
function(tintaroo_umbrella target)
  get_property(mods GLOBAL PROPERTY TINTAROO_MODULES)
  list(FILTER mods INCLUDE REGEX "${ARGN}")
  list(REVERSE mods)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${mods})
  target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
endfunction()
