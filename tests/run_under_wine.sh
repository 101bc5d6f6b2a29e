#!/usr/bin/env bash
# Runs one program of the Windows build under Wine (wine64): CTest's emulator
# for the Windows build's tests, and the start of the program for the checks
# of the installer and the screenshot.
#
#   run_under_wine.sh ENV_FILE [OPTIONS] PROGRAM.exe [ARGUMENTS]
#
# ENV_FILE, written by CMake, names the folders with the DLLs, the font folder
# and where the Wine prefixes live. Without options the program runs on Qt's
# offscreen platform with no X server. Options:
#   --display      the Windows platform under an X server of its own (Xvfb)
#   --on-display   the Windows platform on the caller's $DISPLAY
#   --prefix NAME  a Wine prefix of that name rather than the shared one
#   --installed    no DLL folders: an installed program finds its own
# On the Windows platform, one program at a time runs in a prefix, and what
# it leaves running in Wine ends with it.
set -euo pipefail

# shellcheck source=/dev/null
source "$1"
shift
display=0
prefix_name=
installed=0
while [[ ${1:-} == --* ]]; do
    case "$1" in
        --display) display=1 ;;
        --on-display) display=2 ;;
        --prefix) prefix_name=$2; shift ;;
        --installed) installed=1 ;;
        *) echo "run_under_wine.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
readonly program=$1
shift

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

windows_path() { # /a/b -> Z:\a\b, as Wine maps the Unix root to drive Z:
    local path=${1//\//\\}
    echo "Z:$path"
}

# Wine passes no variable that starts with QT_ to the program, and hands on
# WINEQT_x as QT_x.
while read -r name; do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(compgen -e)
# Qt's messages reach standard error under Wine only when asked.
export WINEQT_FORCE_STDERR_LOGGING=1

if [ "$installed" -eq 0 ]; then
    dll_path=
    IFS=: read -r -a dll_dirs <<<"$ZARNU_WINE_DLL_DIRS"
    for dir in "${dll_dirs[@]}"; do
        dll_path+="$(windows_path "$dir");"
    done
    export WINEPATH="$dll_path"
else
    unset WINEPATH
fi
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or Internet Explorer engine: Wine would offer to download them. No
# menu builder: it would copy Start-menu entries into this machine's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [ "$display" -ne 0 ]; then
    export WINEPREFIX=$ZARNU_WINE_PREFIXES/${prefix_name:-display}
else
    export WINEPREFIX=$ZARNU_WINE_PREFIXES/${prefix_name:-offscreen}
    # The offscreen platform finds fonts only in a folder named to it.
    export WINEQT_QPA_FONTDIR
    WINEQT_QPA_FONTDIR=$(windows_path "$ZARNU_WINE_FONT_DIR")
fi

# A prefix is made once, by the first program that needs it.
mkdir -p "$ZARNU_WINE_PREFIXES"
exec {lock_fd}>"$WINEPREFIX.lock"
flock "$lock_fd"
if [ ! -f "$WINEPREFIX/.ready" ]; then
    DISPLAY='' "$wine" wineboot --init >/dev/null 2>&1
    # Wine draws the windows' frames and moves the focus itself, as Windows
    # does, rather than leave both to an X window manager.
    DISPLAY='' "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    "$wineserver" -w
    touch "$WINEPREFIX/.ready"
fi

if [ "$display" -eq 0 ]; then
    flock -u "$lock_fd"
    unset DISPLAY
    exec "$wine" "$program" "$@"
fi

# A display prefix serves one program at a time (the lock stays held). What
# the program started goes on to its end (an uninstaller runs on from a copy
# of itself), within a minute; then Wine ends.
xvfb_pid=
if [ "$display" -eq 1 ]; then
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 10 display_number <&"$display_fd" || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$display_number"
fi
export WINEQT_QPA_PLATFORM=windows
finish() {
    timeout 60 "$wineserver" -w || "$wineserver" -k || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap finish EXIT

status=0
"$wine" "$program" "$@" || status=$?
exit "$status"
