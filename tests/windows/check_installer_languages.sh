#!/usr/bin/env bash
# The installer speaks the language of Windows' display, as far as the
# program does: German, French, and English for every other (Italian here).
# Under Wine with each language, what the installer writes beyond NSIS's own
# pages, read from Wine's traces of message boxes and of the list of details:
# for an earlier version whose uninstaller is gone, the question whether to
# uninstall it and the message that this failed; then, installing with Return
# alone, its window's caption (NSIS's own), a line of its details and the
# uninstaller's Start-menu entry, which the uninstaller, in English, removes
# with the rest.
# Usage: check_installer_languages.sh WRAPPER ENV_FILE INSTALLER APPLICATION_NAME
set -euo pipefail
readonly wrapper=$1 env_file=$2 installer=$3 name=$4

prefix="installer-languages"
# shellcheck source=installer_session.sh
source "$(dirname "$0")/installer_session.sh"
trace=$(mktemp)
trap 'stop_display; rm -f "$trace"' EXIT

# Wine takes Windows' language from the Unix locale, which must exist: this
# machine may have none but C, so they are made from glibc's definitions.
locales=$ZARNU_WINE_PREFIXES/locales
mkdir -p "$locales"
for locale in de_DE fr_FR it_IT en_US; do
    [ -d "$locales/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8"
done
wine_in() { # LANG, then what wine() runs
    LOCPATH=$locales LANG=$1 wine "${@:2}"
}

# The text of the COUNTth line of the trace that matches PATTERN, once it is
# there, with Wine's escapes of other than ASCII undone; a line break stays "\n".
traced() { # pattern, count
    local line
    for _ in $(seq 1 120); do
        line=$(grep -a -E "$1" "$trace" | sed -n "$2p")
        if [ -n "$line" ]; then
            perl -CS -ne 'if (/L"((?:[^"\\]|\\.)*)"/) {
                my $t = $1; $t =~ s/\\([0-9a-f]{4})/chr hex $1/ge; print $t }' <<<"$line"
            return 0
        fi
        sleep 0.5
    done
}
traces_say() { # pattern, count, text
    local shown
    shown=$(traced "$1" "$2")
    [ "$shown" = "$3" ] || { echo "        shown: ${shown:-nothing}"; return 1; }
}
box_says() { # count, text
    traces_say 'MSGBOX_OnInit' "$1" "$2" && sleep 1
}
window_named() {
    for _ in $(seq 1 120); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.5
    done
    return 1
}
# Ends the installer if a check left it waiting, then waits for Wine to end:
# a program started while wineserver is still going down is killed with it.
end_installer() {
    if kill -0 "$installer_pid" 2>/dev/null; then
        "$wineserver" -k 2>/dev/null || true
    fi
    wait "$installer_pid" || true
    "$wineserver" -w
}
# Return on every page until the installer has ended, within two minutes.
press_return_to_the_end() {
    for _ in $(seq 1 60); do
        kill -0 "$1" 2>/dev/null || return 0
        xdotool key Return
        sleep 2
    done
    return 1
}

uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
folder="C:\\Program Files\\$name"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name"

# Locale, then what the installer shows in it: the question, the failure,
# its caption, the detail line of the first registry value, the
# uninstaller's Start-menu entry.
languages=(
    de_DE "$name ist bereits installiert.\n\nMöchten Sie die alte Version deinstallieren, bevor die neue installiert wird?"
          "Die Deinstallation ist fehlgeschlagen."
          "Installation von $name"
          "Registrierungseintrag wird geschrieben: 'DisplayName' = '$name'"
          "Deinstallieren"
    fr_FR "$name est déjà installé.\n\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"
          "La désinstallation a échoué."
          "Installation de $name"
          "Écriture dans le registre : 'DisplayName' = '$name'"
          "Désinstaller"
    it_IT "$name is already installed.\n\nDo you want to uninstall the old version before installing the new one?"
          "Uninstall failed."
          "$name Setup"
          "Set install registry entry: 'DisplayName' to '$name'"
          "Uninstall"
)
set -- "${languages[@]}"
while [ $# -gt 0 ]; do
    locale=$1 question=$2 failure=$3 caption=$4 detail=$5 link=$6
    shift 6

    # An earlier version in the list of programs, its uninstaller deleted.
    # Yes, uninstall it; then OK, and the installer ends.
    wine reg add "$uninstall_key" /v UninstallString /d "\"$folder\\Uninstall.exe\"" /f >/dev/null
    WINEDEBUG=+msgbox wine_in "$locale.UTF-8" "$installer" 2>"$trace" &
    installer_pid=$!
    check "$locale: the question about the earlier version" box_says 1 "$question" &&
        xdotool key Return
    check "$locale: the message that uninstalling it failed" box_says 2 "$failure" &&
        xdotool key Return
    check "$locale: the installer ends there" timeout 60 tail --pid="$installer_pid" -f /dev/null
    end_installer
    wine reg delete "$uninstall_key" /f >/dev/null

    WINEDEBUG=+listview wine_in "$locale.UTF-8" "$installer" 2>"$trace" &
    installer_pid=$!
    check "$locale: the installer's window: $caption" window_named "$caption"
    check "$locale: Return alone installs" press_return_to_the_end "$installer_pid"
    end_installer
    check "$locale: the registry's line in the details" \
        traces_say "LISTVIEW_InsertItemT.*'DisplayName'" 1 "$detail"
    check "$locale: the uninstaller's Start-menu entry: $link.lnk" test -f "$start_menu/$link.lnk"
    check "$locale: the uninstaller, in English, runs silently" \
        wine_in en_US.UTF-8 --installed "$folder\\Uninstall.exe" /S
    left=$(traces)
    check "$locale: nothing is left after uninstalling${left:+: $left}" test -z "$left"
done

exit "$failed"
