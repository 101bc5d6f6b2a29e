# Sourced by the installer checks once they have read their arguments (wrapper,
# env_file, installer) and named their Wine prefix in `prefix`: the installer
# must be built; wine() runs under the tests' settings in that prefix, made
# afresh where an earlier, broken run left something of the program in it;
# and every program started shares one X server of the check's own, which
# the caller's EXIT trap stops with `stop_display`.

if [ ! -f "$installer" ]; then
    echo "FAILED  no installer at $installer: build it with scripts/build-windows (cpack)"
    exit 1
fi
# shellcheck source=/dev/null
source "$env_file"
export WINEPREFIX=$ZARNU_WINE_PREFIXES/$prefix
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
wine() { "$wrapper" "$env_file" --on-display --prefix "$prefix" "$@"; }

# shellcheck source=verdicts.sh
source "$(dirname "${BASH_SOURCE[0]}")/verdicts.sh"

# Whatever of the program the prefix holds: files and folders by name, and
# registry keys and values (written to the .reg files once Wine has ended).
traces() {
    find "$WINEPREFIX/drive_c" -iname '*zarnu*' -printf '%P\n' 2>/dev/null
    grep -ih 'zarnu' "$WINEPREFIX"/*.reg 2>/dev/null || true
}
if [ -d "$WINEPREFIX" ] && [ -n "$(traces)" ]; then
    rm -rf "$WINEPREFIX"
fi

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
stop_display() { kill "$xvfb_pid" 2>/dev/null || true; }
read -r -t 10 display_number <&"$display_fd" || { stop_display; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display_number"
