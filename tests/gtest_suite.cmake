# A GoogleTest suite runs natively and, in the web build, compiled to WebAssembly under node, so
# that the code it tests is known to behave the same in the page.
if(NOT EMSCRIPTEN)
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(kvarcelot_gtest_suite target)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    if(CMAKE_CROSSCOMPILING)
        # A test binary cannot be asked for its tests at build time when it runs only under the
        # emulator; the tests are read from the sources instead. NODERAWFS gives the tests
        # node's own file system and output.
        target_link_options(${target} PRIVATE -sNODERAWFS=1)
        gtest_add_tests(TARGET ${target} TEST_LIST ${target}_names)
    else()
        gtest_discover_tests(${target})
    endif()
endfunction()
