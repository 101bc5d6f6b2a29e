# What the Windows program needs beside it, and the NSIS installer that puts
# it on a practice's PC (cpack, with Debian's makensis). windeployqt cannot run
# here, so every DLL and plugin is named: the installer test starts the
# installed program, which shows one that is missing.

# The Qt libraries the program and its print plugin link.
set(ZARNU_QT_DLLS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
# The plugins Qt loads at run time, by folder: the Windows platform, the
# native style and the JPEG reader of the photographs. Qt Print Support loads
# none on Windows, and PNG (the icons) is built into Qt Gui.
set(ZARNU_QT_PLUGINS
    platforms Qt6::QWindowsIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin
    imageformats Qt6::QJpegPlugin
)
# MinGW's C++ runtime, which the program and every Qt DLL link.
set(ZARNU_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    list(APPEND ZARNU_MINGW_RUNTIME_DLLS ${path})
endforeach()

set(shipped_dlls)
foreach(target IN LISTS ZARNU_QT_DLLS)
    install(FILES $<TARGET_FILE:${target}> DESTINATION .)
    list(APPEND shipped_dlls $<TARGET_FILE_NAME:${target}>)
endforeach()
foreach(path IN LISTS ZARNU_MINGW_RUNTIME_DLLS)
    install(FILES ${path} DESTINATION .)
    get_filename_component(name ${path} NAME)
    list(APPEND shipped_dlls ${name})
endforeach()
while(ZARNU_QT_PLUGINS)
    list(POP_FRONT ZARNU_QT_PLUGINS folder target)
    install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder})
    list(APPEND shipped_dlls ${folder}/$<TARGET_FILE_NAME:${target}>)
endwhile()
# The face the windows are drawn in (ui/form/form.cpp), from Debian's
# fonts-liberation, in a fonts folder beside the program: beside the built
# program and the window tests too. Separate files, with their licence.
set(face_dir /usr/share/fonts/truetype/liberation)
set(face_files ${face_dir}/LiberationSans-Regular.ttf ${face_dir}/LiberationSans-Bold.ttf)
foreach(folder fonts tests/ui/form/fonts tests/ui/fitting/fonts tests/ui/record/fonts
        tests/ui/prediction/fonts)
    file(COPY ${face_files} DESTINATION ${PROJECT_BINARY_DIR}/${folder})
endforeach()
install(FILES ${face_files} DESTINATION fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION fonts
    RENAME LiberationSans-copyright.txt)
set(ZARNU_WINDOWS_FACE_DIR ${face_dir} PARENT_SCOPE)

# Qt's own texts (the message boxes' buttons, the print dialogs) in the
# program's languages, in a translations folder beside the program, where it
# looks for them on Windows (ui/form/language.cpp): Debian's, as a .qm file is
# the same on every platform. Beside the built program and the window tests too.
set(qt_translations)
foreach(language IN LISTS ZARNU_LANGUAGES)
    list(APPEND qt_translations /usr/share/qt6/translations/qtbase_${language}.qm)
endforeach()
foreach(folder translations tests/ui/form/translations tests/ui/fitting/translations)
    file(COPY ${qt_translations} DESTINATION ${PROJECT_BINARY_DIR}/${folder})
endforeach()
install(FILES ${qt_translations} DESTINATION translations)

# A stripping install (cpack) strips the copied DLLs too: 60 MB become 26.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll ${shipped_dlls})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")

# The installer: a 64-bit one (CPack's default 32-bit installer does not run
# where only 64-bit programs do) into the 64-bit Program Files, for all users,
# with a Start-menu entry and an uninstaller in the list of programs.
set(CPACK_GENERATOR NSIS)
# The values below reach the installer script as written, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VENDOR "${ZARNU_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${ZARNU_APPLICATION_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${ZARNU_APPLICATION_NAME}")
set(CPACK_PACKAGE_FILE_NAME zarnu-fitting-guide-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_EXECUTABLES zarnu-fitting-guide "${ZARNU_APPLICATION_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${ZARNU_APPLICATION_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${ZARNU_APPLICATION_NAME}")
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${ZARNU_ICO})
set(CPACK_NSIS_MUI_UNIICON ${ZARNU_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME zarnu-fitting-guide.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer keeps its folder's Start-menu name under Software\<vendor>\<key>
# and its uninstaller removes only <key>. This runs after that, so the
# emptied vendor key goes too.
set(CPACK_NSIS_DELETE_ICONS_EXTRA
    "DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")

# The installer speaks the program's languages, as Windows' display language
# chooses: NSIS takes the language of that exactly or of its family (German
# for Austria's), and else the first, English. Not NSIS's sixty: an installer
# in Italian would lead to a program in English, and the texts below exist
# only in these. CPack's script, left as it is but for its English texts
# (installer-texts.nsh holds them in every language) and its list of
# languages, is written where cpack looks first.
set(nsis_language_en English)
set(nsis_language_de German)
set(nsis_language_fr French)
set(nsis_languages)
foreach(language en ${ZARNU_LANGUAGES})
    if(NOT nsis_language_${language})
        message(FATAL_ERROR "No NSIS language for ${language}: name it in windows.cmake "
            "and give it the texts of installer-texts.nsh")
    endif()
    list(APPEND nsis_languages ${nsis_language_${language}})
endforeach()
set(installer_texts ${CMAKE_CURRENT_LIST_DIR}/installer-texts.nsh)
file(STRINGS ${installer_texts} text_names REGEX "^LangString ")
list(TRANSFORM text_names REPLACE "^LangString ([A-Z_]+) .*" "\\1")
list(REMOVE_DUPLICATES text_names)
foreach(language IN LISTS nsis_languages)
    string(TOUPPER ${language} id)
    foreach(name IN LISTS text_names)
        file(STRINGS ${installer_texts} found REGEX "^LangString ${name} \\\${LANG_${id}}")
        if(NOT found)
            message(FATAL_ERROR "installer-texts.nsh has no ${name} in ${language}")
        endif()
    endforeach()
endforeach()

set(languages_block)
foreach(language IN LISTS nsis_languages)
    string(APPEND languages_block "  !insertmacro MUI_LANGUAGE \"${language}\"\n")
endforeach()
string(APPEND languages_block "  !include /CHARSET=UTF8 \"${installer_texts}\"\n")
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
# Each English text, with what stands in its place; a CMake whose script
# words them otherwise stops here rather than ship them untranslated.
set(replacements
    "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
    "\"$(ZARNU_ALREADY_INSTALLED)\""
    "\"Uninstall failed.\""
    "\"$(ZARNU_UNINSTALL_FAILED)\""
    "DetailPrint \"Set install registry entry: '$1' to '$0'\""
    "DetailPrint \"$(ZARNU_REGISTRY_ENTRY)\""
    "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\""
    "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(ZARNU_UNINSTALL_LINK).lnk\""
    "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Uninstall.lnk\""
    "!insertmacro ZARNU_DELETE_UNINSTALL_LINKS \"$SMPROGRAMS\\$MUI_TEMP\""
)
while(replacements)
    list(POP_FRONT replacements english translated)
    string(FIND "${template}" "${english}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS.template.in no longer writes ${english}")
    endif()
    string(REPLACE "${english}" "${translated}" template "${template}")
endwhile()
set(all_languages "(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n)+")
if(NOT template MATCHES "${all_languages}")
    message(FATAL_ERROR "CPack's NSIS.template.in no longer lists its languages")
endif()
string(REGEX REPLACE "${all_languages}" "${languages_block}" template "${template}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)

# For the tests under Wine: where the program's DLLs are found before it is installed.
set(runtime_dirs)
foreach(path IN LISTS ZARNU_MINGW_RUNTIME_DLLS)
    get_filename_component(dir ${path} DIRECTORY)
    list(APPEND runtime_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)
set(ZARNU_MINGW_RUNTIME_DIRS ${runtime_dirs} PARENT_SCOPE)
