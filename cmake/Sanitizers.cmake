# Sanitizers apply to the whole build so that libraries and tests agree on the runtime.
if(ORVANTA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# orvanta_quick_start(<target>): a Qt-free program of the sanitized build linked at a fixed
# address. The checks' data holds millions of pointers; in a position-independent program each is
# relocated at every start, which took half of a test process's start (0.5 s of 1,100 starts).
# The sanitized build is the tests' own, never installed; the window's programs keep the
# position-independent code Qt asks for.
function(orvanta_quick_start target)
    if(ORVANTA_SANITIZE AND NOT ORVANTA_FUZZ)
        target_link_options(${target} PRIVATE -no-pie)
    endif()
endfunction()
