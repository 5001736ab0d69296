# One folder is one target. Each function takes every .cpp at and below the calling folder.

function(brambleroo_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library whose headers are included from the folder above ("engine/vandrix.h").
# The remaining arguments go to target_link_libraries.
function(brambleroo_library name)
    brambleroo_sources(sources)
    add_library(${name} STATIC ${sources})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
    target_include_directories(${name} PUBLIC ${parent})
    target_link_libraries(${name} ${ARGN})
endfunction()

# A thin program: the folder's main.cpp over the given libraries.
function(brambleroo_program name)
    add_executable(${name} main.cpp ${SANITIZER_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_definitions(${name} PRIVATE BRAMBLEROO_VERSION="${PROJECT_VERSION}")
endfunction()

# A GoogleTest program over the given libraries; CTest runs each of its tests by itself.
function(brambleroo_tests name)
    brambleroo_sources(sources)
    add_executable(${name} ${sources} ${SANITIZER_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE BRAMBLEROO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Adds each folder below the calling one that has a CMakeLists.txt, but for those named.
function(brambleroo_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        if(NOT folder IN_LIST ARGN)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
