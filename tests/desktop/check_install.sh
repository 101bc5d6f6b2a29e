#!/usr/bin/env bash
# Installs the build into a scratch prefix as `cmake --install` does, and checks
# what a Linux desktop needs of it: the program, an entry that starts it, the
# icon in every size of the hicolor theme, metainfo for software centres, each
# as the freedesktop validators judge them, and the manual page as man renders it.
# Usage: check_install.sh BUILD_DIR DESKTOP_ID VERSION
set -euo pipefail
readonly build_dir=$1 id=$2 version=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

failed=0
check() { # description, then a command that must succeed
    local description=$1
    shift
    if "$@"; then echo "ok      $description"; else echo "FAILED  $description"; failed=1; fi
}
silent() { # the command succeeds and has nothing to say
    local said
    said=$("$@" 2>&1) || { echo "$said"; return 1; }
    [ -z "$said" ] || { echo "$said"; return 1; }
}
silent_success() { # the command succeeds; what it says matters only if it fails
    local said
    said=$("$@" 2>&1) || { echo "$said"; return 1; }
}
png_size() { # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

check "the program is installed" test -x "$prefix/bin/zarnu-fitting-guide"
plugins=$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zarnu-fitting-guide
check "the print plugin is installed where the program looks for it" \
    test -f "$plugins/zarnu-fitting-guide-print.so"
check "the desktop entry passes desktop-file-validate" silent desktop-file-validate "$desktop"
check "the entry starts the installed program" \
    test -x "$prefix/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
check "the entry names the icon by the desktop ID" grep -qx "Icon=$id" "$desktop"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    check "the ${size}x${size} icon is ${size}x${size}" test "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}"
done
check "the scalable icon is installed" test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"

validated=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) && status=0 || status=$?
echo "$validated" | grep -E '^[EWIP]:' || true
check "the metainfo passes appstreamcli validate --pedantic with nothing to say" \
    test "$status" -eq 0 -a -z "$(echo "$validated" | grep -E '^[EWIP]:')"
check "the metainfo, entry and icons agree (appstreamcli validate-tree)" \
    silent_success appstreamcli validate-tree --no-net "$prefix"
manual=$prefix/share/man/man1/zarnu-fitting-guide.1.gz
# In a locale that always exists: man warns of an ungenerated one in LANG.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null) \
    || warnings="man failed: $warnings"
[ -z "$warnings" ] || echo "$warnings"
check "the manual page renders with no warning" test -z "$warnings"
check "the metainfo lists release $version" grep -q "<release version=\"$version\"" "$metainfo"
check "the metainfo launches the entry" grep -q ">$id.desktop</launchable>" "$metainfo"

exit "$failed"
