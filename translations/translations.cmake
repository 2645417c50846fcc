# The game's texts in the languages it ships, included by the ui library's
# CMakeLists.txt. Each talvo_<language>.ts is compiled by lrelease into a .qm
# catalogue, and the catalogues are compiled into the ui library as the
# resources :/translations/talvo_<language>.qm (TALVO_TRANSLATIONS_RESOURCE is
# the source file to add to it), so an installed game needs no file of its own
# for them. English is the source language and has no catalogue.
#
# `cmake --build <build> --target update_translations` runs lupdate over the
# sources: new and changed texts enter the .ts files unfinished, texts no
# longer used leave them. The tests check that this changes nothing and that
# every text is translated.
find_package(Qt6 REQUIRED COMPONENTS Core)
set(qt_tool_hints ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(TALVO_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_tool_hints} REQUIRED)
find_program(TALVO_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_tool_hints} REQUIRED)

# The shipped languages, and the only list of them: the game's language
# choice, the tests and the catalogues all come from it. A language is named
# as its catalogue is, talvo_<language>.ts: a language code ("de"), with the
# country where the translation is that country's form ("pt_BR").
set(TALVO_LANGUAGES de fr es it pt_BR nl pl ru ja zh_CN)
# Writes a Qt resource collection file: each of FILES (full paths) under
# PREFIX by its file name. The language tests use it too.
function(talvo_write_resource_list qrc prefix)
    set(entries "")
    foreach(file IN LISTS ARGN)
        get_filename_component(name ${file} NAME)
        string(APPEND entries "    <file alias=\"${name}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${qrc} CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
  <qresource prefix=\"${prefix}\">
${entries}  </qresource>
</RCC>
")
endfunction()

set(ts_files)
set(qm_files)
foreach(language IN LISTS TALVO_LANGUAGES)
    set(ts ${CMAKE_CURRENT_LIST_DIR}/talvo_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/talvo_${language}.qm)
    add_custom_command(
        OUTPUT ${qm}
        COMMAND ${TALVO_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${language} translation"
        VERBATIM)
    list(APPEND ts_files ${ts})
    list(APPEND qm_files ${qm})
endforeach()
set(TALVO_TS_FILES ${ts_files} CACHE INTERNAL "The translation sources, one per shipped language")

# The same list for the program, as ui/shipped_languages.h.
list(LENGTH TALVO_LANGUAGES TALVO_LANGUAGE_COUNT)
list(JOIN TALVO_LANGUAGES "\", \"" TALVO_LANGUAGE_NAMES)
set(TALVO_LANGUAGE_NAMES "\"${TALVO_LANGUAGE_NAMES}\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/shipped_languages.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/shipped_languages.h @ONLY)

set(qrc ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
talvo_write_resource_list(${qrc} /translations ${qm_files})
set(TALVO_TRANSLATIONS_RESOURCE ${CMAKE_CURRENT_BINARY_DIR}/qrc_translations.cpp)
add_custom_command(
    OUTPUT ${TALVO_TRANSLATIONS_RESOURCE}
    COMMAND Qt6::rcc --name translations --output ${TALVO_TRANSLATIONS_RESOURCE} ${qrc}
    DEPENDS ${qrc} ${qm_files}
    COMMENT "Compiling the translations into a resource"
    VERBATIM)

# What lupdate reads: every folder whose code shows a text, and the two names
# under which the rules mark their texts (TranslatedText as QCoreApplication's
# translate, TALVO_TEXT as QT_TRANSLATE_NOOP); the include path lets it find
# the classes whose tr() gives the context. Locations are left out, so that
# moving code does not change the .ts files.
set(TALVO_LUPDATE_ARGUMENTS
    -silent -locations none -no-obsolete
    -tr-function-alias translate+=TranslatedText,QT_TRANSLATE_NOOP+=TALVO_TEXT
    -extensions cpp,h -I ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/core ${PROJECT_SOURCE_DIR}/platform
    ${PROJECT_SOURCE_DIR}/ui
    CACHE INTERNAL "lupdate's arguments, before -ts")
add_custom_target(update_translations
    COMMAND ${TALVO_LUPDATE} ${TALVO_LUPDATE_ARGUMENTS} -ts ${ts_files}
    COMMENT "Updating the translation sources"
    VERBATIM)
