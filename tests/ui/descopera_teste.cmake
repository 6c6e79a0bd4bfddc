# Run after a Qt test executable is built: asks it for its test functions
# (QTest's -functions) and writes one CTest entry per function, named
# window.<function>, into LISTA, read by CTest through the directory's
# TEST_INCLUDE_FILES. No list of functions is kept by hand.
#
# -D EXECUTABIL=<test executable> -D LISTA=<file written> -D PLATFORMA=<QT_QPA_PLATFORM>
# -D CASA=<an empty home for the run that lists the functions> -D VARIABILA=<name>
cmake_minimum_required(VERSION 3.25)

# QTest makes the application before it reads its arguments, so the listing
# runs offscreen, in a home of its own: it must not touch the tester's.
file(REMOVE_RECURSE ${CASA})
file(MAKE_DIRECTORY ${CASA})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${CASA}
            XDG_CONFIG_HOME=${CASA}/.config XDG_CACHE_HOME=${CASA}/.cache
            XDG_DATA_HOME=${CASA}/.local/share XDG_STATE_HOME=${CASA}/.local/state
            ${EXECUTABIL} -functions
    OUTPUT_VARIABLE iesire
    ERROR_VARIABLE erori
    RESULT_VARIABLE rezultat
    TIMEOUT 60)
if(NOT rezultat EQUAL 0)
    file(REMOVE ${LISTA})
    message(FATAL_ERROR "${EXECUTABIL} -functions failed (${rezultat}):\n${iesire}${erori}")
endif()

string(REPLACE "\n" ";" linii "${iesire}")
set(continut "")
set(nume "")
foreach(linie IN LISTS linii)
    # "menu_bar()": a data function is not listed, its test is.
    if(NOT linie MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        continue()
    endif()
    set(functie ${CMAKE_MATCH_1})
    # The suite's home (HOME and the XDG folders) is given by the fixture's
    # own include file, which sets ENVIRONMENT: the platform goes beside it.
    string(APPEND continut
        "add_test([=[window.${functie}]=] [=[${EXECUTABIL}]=] [=[${functie}]=])\n"
        "set_tests_properties([=[window.${functie}]=] PROPERTIES ENVIRONMENT_MODIFICATION\n"
        "    [=[QT_QPA_PLATFORM=set:${PLATFORMA}]=])\n")
    list(APPEND nume window.${functie})
endforeach()
if(NOT nume)
    message(FATAL_ERROR "${EXECUTABIL} -functions listed no test function:\n${iesire}${erori}")
endif()
# Read by the temporary home's include file (tests/CMakeLists.txt), as
# GoogleTest's discovered tests are.
string(APPEND continut "set(${VARIABILA} [=[${nume}]=])\n")
file(WRITE ${LISTA} "${continut}")
