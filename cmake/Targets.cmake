# The few kinds of target that Dovan is made of. The build tree is laid out like an installation
# (bin/, lib/dovan/, share/dovan/), so programs find their modules and resources the same way in both.

set(DOVAN_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/dovan)
set(DOVAN_MODULE_DIR ${PROJECT_BINARY_DIR}/lib/dovan)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_library(dovan_common INTERFACE)
target_include_directories(dovan_common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(dovan_common INTERFACE QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_link_libraries(dovan_common INTERFACE Qt6::Widgets Qt6::Network Qt6::Svg QCoro6::Core)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// Gives the precompiled headers a target.")
set(DOVAN_PRECOMPILED_HEADERS
    <algorithm> <chrono> <functional> <map> <memory> <optional> <variant> <vector>
    <QAbstractButton> <QApplication> <QBoxLayout> <QDateTime> <QDir> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QKeyEvent> <QLoggingCategory> <QPainter> <QPainterPath> <QPointer> <QTimer> <QUrl> <QUuid> <QWidget>
    <QCoroTask>)
add_library(dovan_precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(dovan_precompiled PRIVATE dovan_common)
target_precompile_headers(dovan_precompiled PRIVATE ${DOVAN_PRECOMPILED_HEADERS})

# The C++ files below `folder`, less those in folders that have a CMakeLists.txt of their own and in modules/.
function(dovan_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE lists ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH nested)
        list(FILTER sources EXCLUDE REGEX "^${nested}/")
    endforeach()
    list(FILTER sources EXCLUDE REGEX "^${folder}/(.*/)?modules/")
    set(${result} ${sources} PARENT_SCOPE)

    # AUTOMOC watches only the files that it saw last time, so it would miss a header that the glob has just found.
    file(GLOB moc_stamps ${CMAKE_CURRENT_BINARY_DIR}/*_autogen/timestamp)
    if(moc_stamps)
        file(REMOVE ${moc_stamps})
    endif()
endfunction()

# dovan_library(name [libraries...]): the current folder as one static library.
function(dovan_library name)
    dovan_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC dovan_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM dovan_precompiled)
endfunction()

# dovan_program(name [libraries...]): the current folder as one executable.
function(dovan_program name)
    dovan_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE dovan_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM dovan_precompiled)
endfunction()

# dovan_module(name FOR library SOURCES ... LINKS ...): code that needs a heavy library, loaded on first use
# (see Platform/loading/Module.h). It is built whenever the library named by FOR is.
function(dovan_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FOR "SOURCES;LINKS")
    add_library(${name}_module MODULE ${arg_SOURCES})
    target_link_libraries(${name}_module PRIVATE dovan_common ${arg_LINKS})
    # Sanitizer runtimes that clang links into the program alone would count as missing here.
    if(NOT DOVAN_FUZZ)
        target_link_options(${name}_module PRIVATE LINKER:--no-undefined)
    endif()
    # A module that calls libc only through the libraries it links would otherwise carry no versioned need of it.
    target_link_options(${name}_module PRIVATE LINKER:--push-state,--no-as-needed,-lc,--pop-state)
    set_target_properties(${name}_module PROPERTIES
        PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${DOVAN_MODULE_DIR} CXX_VISIBILITY_PRESET hidden)
    add_dependencies(${arg_FOR} ${name}_module)
    dovan_install(${name}_module lib/dovan)
endfunction()

# dovan_install(target folder): installs a program or module there, and has the `installation` target build it.
function(dovan_install target folder)
    install(TARGETS ${target} RUNTIME DESTINATION ${folder} LIBRARY DESTINATION ${folder})
    set_property(GLOBAL APPEND PROPERTY DOVAN_INSTALLED_TARGETS ${target})
endfunction()

# dovan_resources(library FROM folder TO subfolder [MATCHING patterns...]): copies files to share/dovan/<subfolder>.
function(dovan_resources library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM;TO" MATCHING)
    cmake_path(ABSOLUTE_PATH arg_FROM NORMALIZE)
    if(NOT arg_MATCHING)
        set(arg_MATCHING *)
    endif()
    list(TRANSFORM arg_MATCHING PREPEND ${arg_FROM}/)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${arg_FROM} ${arg_MATCHING})
    if(NOT files)
        message(FATAL_ERROR "No resources in ${arg_FROM}. Fonts and symbols are installed by ./dev build.")
    endif()
    foreach(file IN LISTS files)
        cmake_path(SET copy NORMALIZE ${DOVAN_RESOURCE_DIR}/${arg_TO}/${file})
        cmake_path(GET copy PARENT_PATH folder)
        add_custom_command(OUTPUT ${copy} DEPENDS ${arg_FROM}/${file} VERBATIM
            COMMAND mkdir -p ${folder} COMMAND cp ${arg_FROM}/${file} ${copy})
        target_sources(${library} PRIVATE ${copy})
    endforeach()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(dovan_add_nested_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
