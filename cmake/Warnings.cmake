# One interface target carries the warning set; every library and test links it.
add_library(orvanta_warnings INTERFACE)
target_compile_options(orvanta_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    # A switch over an enumeration lists every value, so that a value added stops the build at
    # each switch that must learn it, in every build and not only in one with -Werror.
    -Werror=switch)
if(ORVANTA_WERROR)
    target_compile_options(orvanta_warnings INTERFACE -Werror)
endif()
# GCC 12 warns (-Wrestrict) inside its own string code wherever an optimized build inlines a text
# joined to a string with +, a false alarm of that compiler that would stop a release build with
# -Werror. The debug builds, where it raises no false alarm, keep it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(orvanta_warnings INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
