#!/usr/bin/env bash
# Installs the Windows package silently under Wine, as a practice's PC would
# with "installer /S": the program and its DLLs in Program Files, a Start-menu
# entry, an uninstaller in the list of programs. Starts the installed program
# on its own DLLs alone, takes a screenshot of its first window, and
# uninstalls it silently, after which nothing of it may be left.
# Usage: check_installer.sh WRAPPER ENV_FILE INSTALLER APPLICATION_NAME SCREENSHOT_DIR
set -euo pipefail
readonly wrapper=$1 env_file=$2 installer=$3 name=$4 shots=$5

prefix=installer
# shellcheck source=installer_session.sh
source "$(dirname "$0")/installer_session.sh"
trap stop_display EXIT

check "the installer runs silently" wine "$installer" /S
folder="$WINEPREFIX/drive_c/Program Files/$name"
for file in zarnu-fitting-guide.exe Uninstall.exe zarnu-fitting-guide-print.dll \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll \
    fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf \
    translations/qtbase_de.qm translations/qtbase_fr.qm; do
    check "installed: Program Files\\$name\\${file//\//\\}" test -f "$folder/$file"
done
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name/$name.lnk"
check "a Start-menu entry: $name\\$name.lnk" test -f "$shortcut"
uninstall_key="[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\$name]"
check "an uninstaller in the list of programs" grep -qF "$uninstall_key" "$WINEPREFIX/system.reg"
echo "        installed: $(du -sh "$folder" | cut -f1) in $(find "$folder" -type f | wc -l) files"

# The installed program, with no DLL folder given: it must find all it needs
# beside itself. Its first window must appear, and the keyboard alone must
# lead from it to the central fit pictures (the photographs' plugin). Both
# screens are kept.
mkdir -p "$shots"
windows_named() { # caption, count: waits until that many windows show it
    for _ in $(seq 1 120); do
        [ "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)" -ge "$2" ] && return 0
        sleep 0.5
    done
    return 1
}
screenshot() {
    sleep 2
    import -window root "$shots/$1.png"
    echo "        screenshot: $shots/$1.png"
}
keys() { # what a practitioner types, a key or a text at a time
    for key in "$@"; do
        case "$key" in
            +*) xdotool key --delay 100 "${key#+}" ;;
            *) xdotool type --delay 100 -- "$key" ;;
        esac
        sleep 0.5
    done
}
wine --installed "C:\\Program Files\\$name\\zarnu-fitting-guide.exe" &
program=$!
check "the installed program shows its first window" windows_named 'Fitting guide' 1 &&
    screenshot installed-frmPrinc
# Flat and steep K, Ok, Next; power, diameter, edge lift, Next; No.
keys 7.80 +Tab 7.40 +alt+o +alt+n
check "Ok and Next open the central fit window" windows_named 'Assess central fit' 1
keys +Tab -3 +Tab 9.6 +Tab +Down +alt+n +alt+n
check "Next and No open the central fit pictures" windows_named 'Assess central fit' 2 &&
    screenshot installed-frmChoose
"$wineserver" -k 2>/dev/null || true
wait "$program" || true

check "the uninstaller runs silently" wine "C:\\Program Files\\$name\\Uninstall.exe" /S
left=$(traces)
check "nothing is left after uninstalling${left:+: $left}" test -z "$left"

exit "$failed"
