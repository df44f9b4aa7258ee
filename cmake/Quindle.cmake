# Shared compile settings for every target of the project.
add_library(quindle_options INTERFACE)
target_compile_options(quindle_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
if(QUINDLE_SANITIZE)
    target_compile_options(quindle_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(quindle_options INTERFACE -fsanitize=address,undefined)
endif()

# quindle_sources(<var> <dir>...): every .cpp below the given folders.
function(quindle_sources var)
    set(all "")
    foreach(dir ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND all ${found})
    endforeach()
    set(${var} ${all} PARENT_SCOPE)
endfunction()
