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
