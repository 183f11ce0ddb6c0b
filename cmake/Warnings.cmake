# Warnings for the project's own targets; third-party headers are included as system headers.
function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    # GCC 12 reports -Wrestrict inside std::string's concatenation (operator+ inlined into
    # basic_string::_M_replace) in optimised builds, where no overlapping copy can happen: a
    # known false positive of that compiler version (GCC bug 105651). Only GCC 12's optimised
    # builds leave it out; every other compiler and build keeps the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
    endif()
    if(PROJECT_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
