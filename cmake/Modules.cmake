# Engine modules: one static library per folder. Sources are picked up from the folder, so adding
# a file needs no edit here; each folder's CMakeLists.txt declares what its module stands on.
#
# App folders (targets named app_*): their sources all go into the one library tintaroo_app, since
# the app's screens call each other both ways (the game list opens a game, the game returns to it);
# app_<folder> stays a name that links it.

# Called from the module's own folder: tintaroo_module(engine_scene DEPS engine_base ...).
function(tintaroo_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(target MATCHES "^app_")
    set_property(GLOBAL APPEND PROPERTY TINTAROO_APP_SOURCES ${sources})
    list(FILTER ARG_DEPS EXCLUDE REGEX "^app_")
    set_property(GLOBAL APPEND PROPERTY TINTAROO_APP_DEPS ${ARG_DEPS})
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE tintaroo_app)
    return()
  endif()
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

# The engine as one name: every engine module, topmost first.
function(tintaroo_engine_umbrella)
  get_property(mods GLOBAL PROPERTY TINTAROO_MODULES)
  list(REVERSE mods)
  add_library(engine INTERFACE)
  target_link_libraries(engine INTERFACE ${mods})
  target_include_directories(engine INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The app as one library of every app folder's sources.
function(tintaroo_app_library)
  get_property(sources GLOBAL PROPERTY TINTAROO_APP_SOURCES)
  get_property(deps GLOBAL PROPERTY TINTAROO_APP_DEPS)
  list(REMOVE_DUPLICATES deps)
  add_library(tintaroo_app STATIC ${sources})
  target_include_directories(tintaroo_app PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tintaroo_app PUBLIC engine ${deps})
endfunction()
