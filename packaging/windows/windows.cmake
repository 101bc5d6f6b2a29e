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

# For the tests under Wine: where the program's DLLs are found before it is installed.
set(runtime_dirs)
foreach(path IN LISTS ZARNU_MINGW_RUNTIME_DLLS)
    get_filename_component(dir ${path} DIRECTORY)
    list(APPEND runtime_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)
set(ZARNU_MINGW_RUNTIME_DIRS ${runtime_dirs} PARENT_SCOPE)
