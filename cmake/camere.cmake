# The rooms of src/, one library each, and the direction between them held by
# the build itself.
#
# Each room gets an include root of its own in the build tree, camere/<room>/,
# holding one symbolic link per room it may include from: itself and,
# recursively, the rooms it uses (camere/core/numeric -> src/numeric, ...).
# That root is the room's only include directory, so `#include "room/x.hpp"`
# of a room above is not found ("No such file or directory"): an arrow up
# does not compile. Users of a room (the rooms above, the apps, the tests)
# get its root through the link, and a room links only those below it, so a
# higher room's root never reaches a lower one.

# olmera_camera(NUME [SURSE file...] [FOLOSESTE room...])
# Defines the room src/NUME as the static library olmera_NUME from SURSE
# (relative to the calling folder), linked to the rooms it uses directly.
# Rooms are defined bottom up. Where the calling folder already made the
# target olmera_NUME (src/ui keeps its own list of sources), it is given the
# room's root and links instead.
function(olmera_camera nume)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SURSE;FOLOSESTE")
    set(tinta olmera_${nume})
    if(NOT TARGET ${tinta})
        add_library(${tinta} STATIC ${arg_SURSE})
    elseif(arg_SURSE)
        target_sources(${tinta} PRIVATE ${arg_SURSE})
    endif()

    # The rooms it may include from: its own and all those below the ones it uses.
    set(permise ${nume})
    set(legate "")
    foreach(jos IN LISTS arg_FOLOSESTE)
        if(NOT TARGET olmera_${jos})
            message(FATAL_ERROR "room ${nume} uses ${jos}, which is not defined before it")
        endif()
        get_target_property(ale_lui olmera_${jos} OLMERA_CAMERE_PERMISE)
        list(APPEND permise ${ale_lui})
        list(APPEND legate olmera_${jos})
    endforeach()
    list(REMOVE_DUPLICATES permise)
    list(SORT permise)
    set_target_properties(${tinta} PROPERTIES OLMERA_CAMERE_PERMISE "${permise}")

    # Links, not copies: an edited header is seen at once. A room no longer
    # used loses its link (file(REMOVE) removes the link, never what it names).
    set(radacina ${PROJECT_BINARY_DIR}/camere/${nume})
    file(MAKE_DIRECTORY ${radacina})
    file(GLOB vechi LIST_DIRECTORIES true ${radacina}/*)
    foreach(legatura IN LISTS vechi)
        get_filename_component(camera ${legatura} NAME)
        if(NOT camera IN_LIST permise)
            file(REMOVE ${legatura})
        endif()
    endforeach()
    foreach(camera IN LISTS permise)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${camera} ${radacina}/${camera} SYMBOLIC)
    endforeach()

    target_include_directories(${tinta} PUBLIC ${radacina})
    target_link_libraries(${tinta} PUBLIC ${legate} PRIVATE olmera_warnings)
endfunction()
