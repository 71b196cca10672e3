# Builds Game Boy Color images with sdcc.

find_program(SDCC sdcc REQUIRED)
find_program(SDAS sdasgb REQUIRED)
find_program(MAKEBIN makebin REQUIRED)

# dovan_cartridge(target OUTPUT image TITLE text SOURCES files... [HEADERS files...] [BANKS file])
#
# A cartridge with 8 KB of battery RAM, whose main() is called with memory cleared and interrupts off. Its code and
# constants may fill the first 32 KB; BANKS is an Intel HEX file with whatever lies beyond. The build is reproducible.
function(dovan_cartridge target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;TITLE;BANKS" "SOURCES;HEADERS")
    set(home ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}.objects)
    cmake_path(GET arg_OUTPUT PARENT_PATH destination)
    file(MAKE_DIRECTORY ${work})

    # The start-up code comes first: it orders the linker's areas, and must lie in the bank that is never switched.
    set(objects ${work}/Start.rel)
    add_custom_command(OUTPUT ${objects} DEPENDS ${home}/runtime/Start.s VERBATIM
        COMMAND ${SDAS} -o ${objects} ${home}/runtime/Start.s)
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source STEM name)
        list(APPEND objects ${work}/${name}.rel)
        add_custom_command(OUTPUT ${work}/${name}.rel DEPENDS ${source} ${arg_HEADERS} VERBATIM
            COMMAND ${SDCC} -msm83 --std-c11 --Werror --less-pedantic --opt-code-speed -I${home} -I${work}
                    -c ${source} -o ${work}/${name}.rel)
    endforeach()

    add_custom_command(OUTPUT ${arg_OUTPUT} DEPENDS ${objects} ${arg_BANKS} VERBATIM
        COMMAND ${SDCC} -msm83 --no-std-crt0 --code-loc 0x150 --data-loc 0xC100 ${objects} -o ${work}/program.ihx
        COMMAND cat ${arg_BANKS} ${work}/program.ihx > ${work}/image.ihx
        COMMAND mkdir -p ${destination}
        COMMAND ${MAKEBIN} -Z -yC -yt 0x1B -ya 1 -yN -yj -yo A -yn ${arg_TITLE} ${work}/image.ihx ${arg_OUTPUT})
    add_custom_target(${target} DEPENDS ${arg_OUTPUT})
endfunction()
