# What every test that runs Qt is given. Qt keeps its runtime files in XDG_RUNTIME_DIR, which
# must be the user's own (mode 0700); without one it falls back to /tmp/runtime-<user>, which
# tests running in parallel race to create. The tests share a runtime directory of their own in
# the build tree, made here as Qt wants it.
set(KVARCELOT_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${KVARCELOT_TEST_RUNTIME_DIR})
file(CHMOD ${KVARCELOT_TEST_RUNTIME_DIR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# kvarcelot_qt_tests(<test>... [OFFSCREEN]), after the tests' own ENVIRONMENT is set: OFFSCREEN
# also puts them on Qt's offscreen platform, for tests that build windows without a display.
function(kvarcelot_qt_tests)
    cmake_parse_arguments(PARSE_ARGV 0 qt "OFFSCREEN" "" "")
    set(environment XDG_RUNTIME_DIR=${KVARCELOT_TEST_RUNTIME_DIR})
    if(qt_OFFSCREEN)
        list(APPEND environment QT_QPA_PLATFORM=offscreen)
    endif()
    set_property(TEST ${qt_UNPARSED_ARGUMENTS} APPEND PROPERTY ENVIRONMENT ${environment})
endfunction()
