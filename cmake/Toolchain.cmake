# Compiler settings, and the two functions that make every target from a folder of sources.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Option records are filled with designated initialisers, which leave members out on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(HESTRAL_DEVELOPER)
    add_compile_options(-Werror)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings the precompiled header is cached too, and checkouts share their objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
         CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
endif()
# A fast linker. Debian 12's mold could put a thread-local variable's segment, and so the start of the part that is
# made read-only after relocation, on a page of its own that nothing maps; the loader then refused the program.
find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld)
endif()

find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
link_libraries(fmt::fmt Threads::Threads)

set(HESTRAL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(hestral_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of all sources below the given folders, but for a Main.cpp.
function(hestral_library name)
    hestral_sources(sources ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${HESTRAL_COMMON_HEADERS})
endfunction()

# A program from the Main.cpp of a folder and the given libraries.
function(hestral_program name folder)
    add_executable(${name} ${folder}/Main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
