; The texts that CPack's installer script writes itself, which NSIS's own
; language files leave in English, in each language of the installer.
; windows.cmake puts them in the script in place of CPack's English ones.

; When an earlier version is found in the list of programs.
LangString ZARNU_ALREADY_INSTALLED ${LANG_ENGLISH} \
    "$(^Name) is already installed.$\n$\nDo you want to uninstall the old version before installing the new one?"
LangString ZARNU_ALREADY_INSTALLED ${LANG_GERMAN} \
    "$(^Name) ist bereits installiert.$\n$\nMöchten Sie die alte Version deinstallieren, bevor die neue installiert wird?"
LangString ZARNU_ALREADY_INSTALLED ${LANG_FRENCH} \
    "$(^Name) est déjà installé.$\n$\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"

; When that version's uninstaller could not be started.
LangString ZARNU_UNINSTALL_FAILED ${LANG_ENGLISH} "Uninstall failed."
LangString ZARNU_UNINSTALL_FAILED ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
LangString ZARNU_UNINSTALL_FAILED ${LANG_FRENCH} "La désinstallation a échoué."

; A line of the installation's details ($1: the value's name, $0: its data).
LangString ZARNU_REGISTRY_ENTRY ${LANG_ENGLISH} "Set install registry entry: '$1' to '$0'"
LangString ZARNU_REGISTRY_ENTRY ${LANG_GERMAN} "Registrierungseintrag wird geschrieben: '$1' = '$0'"
LangString ZARNU_REGISTRY_ENTRY ${LANG_FRENCH} "Écriture dans le registre : '$1' = '$0'"

; The uninstaller's entry in the program's Start-menu folder. The uninstaller
; chooses its language afresh (another user's Windows may speak another), so
; it removes the entry under every name.
!define ZARNU_UNINSTALL_LINK_ENGLISH "Uninstall"
!define ZARNU_UNINSTALL_LINK_GERMAN "Deinstallieren"
!define ZARNU_UNINSTALL_LINK_FRENCH "Désinstaller"
LangString ZARNU_UNINSTALL_LINK ${LANG_ENGLISH} "${ZARNU_UNINSTALL_LINK_ENGLISH}"
LangString ZARNU_UNINSTALL_LINK ${LANG_GERMAN} "${ZARNU_UNINSTALL_LINK_GERMAN}"
LangString ZARNU_UNINSTALL_LINK ${LANG_FRENCH} "${ZARNU_UNINSTALL_LINK_FRENCH}"
!macro ZARNU_DELETE_UNINSTALL_LINKS FOLDER
  Delete "${FOLDER}\${ZARNU_UNINSTALL_LINK_ENGLISH}.lnk"
  Delete "${FOLDER}\${ZARNU_UNINSTALL_LINK_GERMAN}.lnk"
  Delete "${FOLDER}\${ZARNU_UNINSTALL_LINK_FRENCH}.lnk"
!macroend
