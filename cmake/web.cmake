# Debian's header-only libraries for the WebAssembly build.
#
# Their folder /usr/include also holds the system's C and C++ headers, which
# must never come before emscripten's own: each library gets a link in a
# folder of its own, and a small package file that find_package() takes as it
# takes Debian's (emscripten's toolchain searches only its own tree).
set(olmera_debian_include ${CMAKE_BINARY_DIR}/debian-include)
set(olmera_debian_pachete ${CMAKE_BINARY_DIR}/debian-cmake)
include(CMakePackageConfigHelpers)

function(olmera_antet_debian pachet versiune tinta)
    foreach(folder ${ARGN})
        file(MAKE_DIRECTORY ${olmera_debian_include})
        file(CREATE_LINK /usr/include/${folder} ${olmera_debian_include}/${folder} SYMBOLIC)
    endforeach()
    set(dir ${olmera_debian_pachete}/${pachet})
    file(WRITE ${dir}/${pachet}Config.cmake "
if(NOT TARGET ${tinta})
    add_library(${tinta} INTERFACE IMPORTED)
    set_target_properties(${tinta} PROPERTIES
        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${olmera_debian_include}
        INTERFACE_INCLUDE_DIRECTORIES ${olmera_debian_include})
endif()
")
    write_basic_package_version_file(${dir}/${pachet}ConfigVersion.cmake VERSION ${versiune}
                                     COMPATIBILITY AnyNewerVersion)
    set(${pachet}_DIR ${dir} CACHE PATH "" FORCE)
endfunction()

olmera_antet_debian(Boost 1.74 Boost::headers boost)
olmera_antet_debian(nlohmann_json 3.11 nlohmann_json::nlohmann_json nlohmann)
olmera_antet_debian(CLI11 2.1 CLI11::CLI11 CLI)
# Number conversions the WebAssembly C++ library lacks for doubles.
foreach(folder fast_float fmt)
    if(EXISTS /usr/include/${folder})
        file(CREATE_LINK /usr/include/${folder} ${olmera_debian_include}/${folder} SYMBOLIC)
    endif()
endforeach()
include_directories(SYSTEM ${olmera_debian_include})

# Node 18 and later have fetch(), which this emscripten's loader then uses for
# a file path: the engine's programs run under node without it.
set(CMAKE_CROSSCOMPILING_EMULATOR node;--no-experimental-fetch CACHE STRING "" FORCE)
