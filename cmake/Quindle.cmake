# Shared compile settings for every target of the project.
add_library(quindle_options INTERFACE)
target_compile_options(quindle_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# GCC 12's optimiser reports overlapping copies and uninitialised members inside
# libstdc++'s own std::string code (string concatenation, temporaries of
# aggregates holding strings); they are false positives of that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(quindle_options INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()
option(QUINDLE_WERROR "Treat compiler warnings in the project's own code as errors" OFF)
if(QUINDLE_WERROR)
    target_compile_options(quindle_options INTERFACE -Werror)
endif()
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
