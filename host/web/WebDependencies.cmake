# The libraries of the browser build, as scripts/web-deps left them in PELLWICK_WEB_PREFIX.
# Archives are linked by path: "-lSDL2" would ask Emscripten for its downloading port.
set(PELLWICK_WEB_PREFIX "${CMAKE_BINARY_DIR}/../deps/prefix" CACHE PATH "Where scripts/web-deps installed SDL2 and the rest")
get_filename_component(web_prefix "${PELLWICK_WEB_PREFIX}" ABSOLUTE)
if(NOT EXISTS "${web_prefix}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly SDL2 in ${web_prefix}: run scripts/web-deps first")
endif()

add_library(PkgConfig::PUGIXML INTERFACE IMPORTED)
target_include_directories(PkgConfig::PUGIXML INTERFACE "${web_prefix}/include")
target_link_libraries(PkgConfig::PUGIXML INTERFACE "${web_prefix}/lib/libpugixml.a")

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${web_prefix}/include/SDL2")
target_compile_options(PkgConfig::SDL2 INTERFACE -sUSE_SDL=0)
# Not a system path: Emscripten's own SDL headers sit on the system path and would win.
set_target_properties(PkgConfig::SDL2 PROPERTIES IMPORTED_NO_SYSTEM ON)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${web_prefix}/lib/libSDL2_mixer.a" "${web_prefix}/lib/libSDL2_image.a" "${web_prefix}/lib/libSDL2.a")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_prefix}/include")
