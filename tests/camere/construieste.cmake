# Builds the target TINTA of the build folder DOSAR; ASTEPTAT "refused": the
# build must fail with the compiler's "not found" for the header ANTET and for
# no other reason; "allowed": it must succeed.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${DOSAR} --target ${TINTA}
                RESULT_VARIABLE cod OUTPUT_VARIABLE iesire ERROR_VARIABLE iesire)
string(REPLACE "." "\\." antet_regex "${ANTET}")
# GCC: "fatal error: core/calcul.hpp: No such file or directory";
# clang: "fatal error: 'core/calcul.hpp' file not found".
set(negasit "(${antet_regex}: No such file or directory|'${antet_regex}' file not found)")
if(ASTEPTAT STREQUAL "refused")
    if(cod EQUAL 0)
        message(FATAL_ERROR "${TINTA} built: the include of ${ANTET} was not refused\n${iesire}")
    endif()
    if(NOT iesire MATCHES "${negasit}")
        message(FATAL_ERROR "${TINTA} failed, but not for a missing ${ANTET}:\n${iesire}")
    endif()
    string(REGEX MATCH "[^\n]*${negasit}" linie "${iesire}")
    message(STATUS "refused as it should be: ${linie}")
elseif(NOT cod EQUAL 0)
    message(FATAL_ERROR "${TINTA} did not build, though its include of ${ANTET} is allowed:\n"
                        "${iesire}")
endif()
