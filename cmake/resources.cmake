# Builds pictures and language tables and packs them, with the fonts and the Lua sources, into one bundle that the
# executables carry inside them.
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(RESOURCE_BUNDLE ${GENERATED_DIR}/resources.rcc)
set(resourceDir ${PROJECT_SOURCE_DIR}/resources)
set(builtDir ${GENERATED_DIR}/resources)

set(BRIMLAKE_FONT_DIR /usr/share/fonts/truetype CACHE PATH "Where the Roboto and DejaVu fonts are installed")

macro(bundle name file)
    string(APPEND bundleEntries "  <file alias=\"${name}\">${file}</file>\n")
    list(APPEND bundleFiles ${file})
endmacro()

bundle(fonts/standard.ttf ${BRIMLAKE_FONT_DIR}/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf)
bundle(fonts/font_1.ttf ${BRIMLAKE_FONT_DIR}/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf)
bundle(fonts/font_2.ttf ${BRIMLAKE_FONT_DIR}/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf)
bundle(fonts/symbols.ttf ${BRIMLAKE_FONT_DIR}/dejavu/DejaVuSans.ttf)

# Language tables, and the headers that name their texts.
file(GLOB wordFiles CONFIGURE_DEPENDS ${resourceDir}/brimlake/languages/*.words)
list(TRANSFORM wordFiles REPLACE ".*/([^/]+)\\.words" "${GENERATED_DIR}/words/\\1.h" OUTPUT_VARIABLE wordHeaders)
set(tableDir ${builtDir}/brimlake/languages)
add_custom_command(OUTPUT ${GENERATED_DIR}/words.stamp
    BYPRODUCTS ${wordHeaders} ${tableDir}/ru.json ${tableDir}/eng.json
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/makeWords.py ${GENERATED_DIR}/words ${tableDir} ${wordFiles}
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/words.stamp
    DEPENDS ${wordFiles} ${PROJECT_SOURCE_DIR}/tools/makeWords.py VERBATIM)
add_custom_target(words DEPENDS ${GENERATED_DIR}/words.stamp)
bundle(brimlake/languages/ru.json ${tableDir}/ru.json)
bundle(brimlake/languages/eng.json ${tableDir}/eng.json)

# "a.svg" becomes "a.png" and "a.jpg.svg" becomes "a.jpg": pictures are recognised by content, whatever their name.
macro(bundle_picture name svg)
    string(REGEX REPLACE "\\.svg$" "" picture ${name})
    if(NOT picture MATCHES "\\.jpg$")
        string(APPEND picture .png)
    endif()
    cmake_path(GET picture PARENT_PATH folder)
    file(MAKE_DIRECTORY ${builtDir}/${folder})
    add_custom_command(OUTPUT ${builtDir}/${picture} DEPENDS ${svg} VERBATIM
        COMMAND ${RSVG_CONVERT} --format png --output ${builtDir}/${picture} ${svg})
    bundle(${picture} ${builtDir}/${picture})
endmacro()

file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${resourceDir} ${resourceDir}/*)
foreach(name IN LISTS resources)
    if(name MATCHES "\\.svg$")
        bundle_picture(${name} ${resourceDir}/${name})
    elseif(NOT name MATCHES "\\.words$")
        bundle(${name} ${resourceDir}/${name})
    endif()
endforeach()

# The block pictures differ only in colour and height, so a script draws them.
set(blockScript ${PROJECT_SOURCE_DIR}/tools/blockPictures.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${blockScript})
file(MAKE_DIRECTORY ${GENERATED_DIR}/blocks)
execute_process(COMMAND ${Python3_EXECUTABLE} ${blockScript} ${GENERATED_DIR}/blocks COMMAND_ERROR_IS_FATAL ANY)
file(GLOB blockPictures RELATIVE ${GENERATED_DIR} ${GENERATED_DIR}/blocks/*.svg)
foreach(name IN LISTS blockPictures)
    bundle_picture(${name} ${GENERATED_DIR}/${name})
endforeach()

# The user guide goes to the browser as one file, with its pictures inside.
set(guideDir ${PROJECT_SOURCE_DIR}/docs/guide)
file(GLOB guideParts CONFIGURE_DEPENDS ${guideDir}/*.css ${guideDir}/pictures/*)
foreach(page ru.html eng.html)
    add_custom_command(OUTPUT ${builtDir}/guide/${page} VERBATIM
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/packPage.py ${guideDir}/${page} ${builtDir}/guide/${page}
        DEPENDS ${guideDir}/${page} ${guideParts} ${PROJECT_SOURCE_DIR}/tools/packPage.py)
    bundle(guide/${page} ${builtDir}/guide/${page})
endforeach()

# A Lua file is the resource "lua/" followed by its path below src/.
file(GLOB_RECURSE luaFiles CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.lua)
foreach(name IN LISTS luaFiles)
    bundle(lua/${name} ${PROJECT_SOURCE_DIR}/src/${name})
endforeach()

file(CONFIGURE OUTPUT ${GENERATED_DIR}/resources.qrc CONTENT "<RCC><qresource>\n${bundleEntries}</qresource></RCC>\n")
add_custom_command(OUTPUT ${RESOURCE_BUNDLE} DEPENDS ${GENERATED_DIR}/resources.qrc ${bundleFiles} VERBATIM
    COMMAND Qt6::rcc --binary --no-compress --output ${RESOURCE_BUNDLE} ${GENERATED_DIR}/resources.qrc)

# Makes a library that holds a file's bytes from `symbol` to `<symbol>End`. The assembler reads the file, which is far
# quicker than compiling it as an array.
enable_language(ASM)
function(embed_file library symbol file)
    file(CONFIGURE OUTPUT ${GENERATED_DIR}/${library}.s CONTENT [[
    .section .rodata
    .global @symbol@, @symbol@End
    .balign 16
@symbol@:
    .incbin "@file@"
@symbol@End:
    .section .note.GNU-stack, "", %progbits
]] @ONLY)
    set_source_files_properties(${GENERATED_DIR}/${library}.s PROPERTIES OBJECT_DEPENDS ${file})
    add_library(${library} STATIC ${GENERATED_DIR}/${library}.s)
endfunction()

embed_file(resourceBundle brimlakeResourceBundle ${RESOURCE_BUNDLE})
add_dependencies(resourceBundle words)
