# Debian's header-only libraries for the WebAssembly build.
#
# Their folder /usr/include also holds the system's C and C++ headers, which
# must never come before emscripten's own: each library gets a link in a
# folder of its own, and a small package file that find_package() takes as it
# takes Debian's (emscripten's toolchain searches only its own tree).
set(olmera_debian_include ${CMAKE_BINARY_DIR}/debian-include)
set(olmera_debian_pachete ${CMAKE_BINARY_DIR}/debian-cmake)
include(CMakePackageConfigHelpers)

# `definitii`: what the library's own package file defines for its users.
function(olmera_antet_debian pachet versiune tinta folder definitii)
    file(MAKE_DIRECTORY ${olmera_debian_include})
    file(CREATE_LINK /usr/include/${folder} ${olmera_debian_include}/${folder} SYMBOLIC)
    set(dir ${olmera_debian_pachete}/${pachet})
    file(WRITE ${dir}/${pachet}Config.cmake "
if(NOT TARGET ${tinta})
    add_library(${tinta} INTERFACE IMPORTED)
    set_target_properties(${tinta} PROPERTIES
        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${olmera_debian_include}
        INTERFACE_INCLUDE_DIRECTORIES ${olmera_debian_include}
        INTERFACE_COMPILE_DEFINITIONS \"${definitii}\")
endif()
")
    write_basic_package_version_file(${dir}/${pachet}ConfigVersion.cmake VERSION ${versiune}
                                     COMPATIBILITY AnyNewerVersion)
    set(${pachet}_DIR ${dir} CACHE PATH "" FORCE)
endfunction()

olmera_antet_debian(Boost 1.74 Boost::headers boost "")
olmera_antet_debian(nlohmann_json 3.11 nlohmann_json::nlohmann_json nlohmann "")
olmera_antet_debian(CLI11 2.1 CLI11::CLI11 CLI "")
olmera_antet_debian(FastFloat 3.9 FastFloat::fast_float fast_float "")
olmera_antet_debian(fmt 9.1 fmt::fmt-header-only fmt FMT_HEADER_ONLY=1)

# Node 18 and later have fetch(), which this emscripten's loader then uses for
# a file path: the engine's programs run under node without it.
set(CMAKE_CROSSCOMPILING_EMULATOR node;--no-experimental-fetch CACHE STRING "" FORCE)
