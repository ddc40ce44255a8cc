# A target that exists only to own the precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(ember_precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(ember_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)

# A library of every source below `folder`, linked with the remaining arguments. It is always linked
# whole, because components and template elements register themselves and nothing else refers to them.
function(ember_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name}_archive STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name}_archive REUSE_FROM ember_precompiled)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>" ${ARGN})
endfunction()

# ember_program(name [ON_DEMAND] SOURCES patterns... LIBRARIES libraries...)
function(ember_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ON_DEMAND" "" "SOURCES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    add_executable(${name} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} REUSE_FROM ember_precompiled)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ${arg_ON_DEMAND})
endfunction()
