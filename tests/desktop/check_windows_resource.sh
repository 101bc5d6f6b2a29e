#!/usr/bin/env bash
# Compiles the Windows resource script with MinGW's windres, reads the result
# back, and checks the version record, the icon sizes and the manifest in it,
# so that a broken script shows here rather than only in a Windows build.
# Usage: check_windows_resource.sh RC_FILE APPLICATION_NAME VERSION
set -euo pipefail
readonly rc_file=$1 name=$2 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The script needs no Windows headers, so the host's preprocessor serves.
x86_64-w64-mingw32-windres --preprocessor=cpp -i "$rc_file" -O res -o "$out/app.res"
x86_64-w64-mingw32-windres -J res -i "$out/app.res" -O rc -o "$out/read-back.rc"

failed=0
has() { # description, then the line the compiled resource must hold
    if grep -qF -- "$2" "$out/read-back.rc"; then
        echo "ok      $1"
    else
        echo "FAILED  $1: no $2"
        failed=1
    fi
}
has "FileVersion $version" "VALUE \"FileVersion\", \"$version\""
has "ProductVersion $version" "VALUE \"ProductVersion\", \"$version\""
has "InternalName $name" "VALUE \"InternalName\", \"$name\""
has "ProductName $name" "VALUE \"ProductName\", \"$name\""
# Group icon entries begin with width and height as octal escapes.
has "a 16x16 icon" '"\020\020\000\000"'
has "a 32x32 icon" '"\040\040\000\000"'
# The manifest: the user's own rights, never an administrator's.
has "a manifest" '1 24 /* RT_MANIFEST */'
has "no administrator rights asked" 'requestedExecutionLevel level=""asInvoker""'

exit "$failed"
