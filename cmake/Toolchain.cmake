# Compiler settings and the packages that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(DOVAN_WARNINGS_AS_ERRORS "Stop the build at any warning" ON)
add_compile_options(-Wall -Wextra $<$<BOOL:${DOVAN_WARNINGS_AS_ERRORS}>:-Werror> -Wno-missing-field-initializers -fPIC -ffunction-sections -fdata-sections)
# GCC 12 sees overlapping copies and unset or dangling optionals in correct code once it optimises.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")
add_compile_options($<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-dangling-pointer>)
add_link_options(LINKER:--as-needed,--gc-sections)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*(address|thread)")
    # AddressSanitizer and ThreadSanitizer find the crypt_r() that they wrap when the program starts. PAM loads
    # libcrypt only later, and would then call through a null pointer, so the program carries libcrypt from the start.
    add_link_options(LINKER:--push-state,--no-as-needed,-lcrypt,--pop-state)
endif()

find_package(PkgConfig REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network DBus Svg)
find_package(QCoro6 REQUIRED COMPONENTS Core DBus)

# Builds the fuzz targets in tests/fuzz in place of their replay programs; see the fuzz preset.
option(DOVAN_FUZZ "Build libFuzzer targets" OFF)
