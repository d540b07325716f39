set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

set(COPYHOLD_SANITIZE OFF CACHE BOOL "Build with the address and undefined-behaviour sanitizers")
set(COPYHOLD_BATCH ON CACHE BOOL "Compile the sources of each directory as one, which builds from clean three times faster")
set(COPYHOLD_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation flag of the engine")
set(COPYHOLD_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation flag of the layers above the engine and of the tools")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror -g1)
# Without it a vector or rotation that is declared without a value holds whatever the memory held.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(COPYHOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache. The rest is for precompiled headers, which are otherwise
    # refused, or read and hashed anew for every source.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(COPYHOLD_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <list> <map> <memory> <optional> <span> <stdexcept> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The sources under a directory, less a program's main().
function(copyhold_sources variable directory)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${directory}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Replaces sources under src/ by one file for each directory that includes them. Unlike those that CMake can make, these
# hold no absolute paths, so checkouts can share their compiled form.
function(copyhold_batch variable)
    foreach(source ${${variable}})
        file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}/src" "${source}")
        get_filename_component(directory "${path}" DIRECTORY)
        string(REPLACE / - batch "${directory}")
        list(APPEND batches ${batch})
        string(APPEND includes_${batch} "#include \"${path}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch ${batches})
        file(CONFIGURE OUTPUT batches/${batch}.cpp CONTENT "${includes_${batch}}")
        list(APPEND files "${CMAKE_CURRENT_BINARY_DIR}/batches/${batch}.cpp")
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(copyhold_library name directory)
    copyhold_sources(sources "${directory}")
    if(COPYHOLD_BATCH)
        copyhold_batch(sources)
    endif()
    add_library(${name} STATIC ${sources})
    if(name STREQUAL engine)
        target_compile_options(${name} PRIVATE ${COPYHOLD_ENGINE_OPTIMISATION})
    else()
        target_compile_options(${name} PRIVATE ${COPYHOLD_GAME_OPTIMISATION})
    endif()
    target_precompile_headers(${name} PRIVATE ${COPYHOLD_COMMON_HEADERS})
endfunction()
