# kvarcelot_build_fact(<variable> <fact>): what build_facts.cpp prints for <fact>, as a list of
# its lines. The tool is built once per configuration with the machine's own compiler (the web
# build's compiler makes WebAssembly, and the project's compiler is not yet known where the
# title is needed), and the build is configured again whenever a table it reads changes.
include_guard(GLOBAL)

find_program(KVARCELOT_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
set(kvarcelot_build_facts_tool "${CMAKE_BINARY_DIR}/build_facts")
execute_process(
    COMMAND "${KVARCELOT_HOST_CXX}" -std=c++20 "-I${CMAKE_CURRENT_LIST_DIR}/../core"
            "-I${CMAKE_CURRENT_LIST_DIR}/.." "${CMAKE_CURRENT_LIST_DIR}/build_facts.cpp"
            -o "${kvarcelot_build_facts_tool}"
    RESULT_VARIABLE built
    ERROR_VARIABLE build_errors)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "tools/build_facts.cpp does not build:\n${build_errors}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_LIST_DIR}/build_facts.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/../core/main_window_state.h"
    "${CMAKE_CURRENT_LIST_DIR}/../designs/icons.h"
    "${CMAKE_CURRENT_LIST_DIR}/../web/markup/title_icon.h")

function(kvarcelot_build_fact variable fact)
    execute_process(COMMAND "${kvarcelot_build_facts_tool}" ${fact}
                    OUTPUT_VARIABLE lines RESULT_VARIABLE printed)
    string(STRIP "${lines}" lines)
    if(NOT printed EQUAL 0 OR lines STREQUAL "")
        message(FATAL_ERROR "build_facts ${fact} printed nothing")
    endif()
    string(REPLACE "\n" ";" lines "${lines}")
    set(${variable} "${lines}" PARENT_SCOPE)
endfunction()
