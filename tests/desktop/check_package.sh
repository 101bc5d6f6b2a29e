#!/usr/bin/env bash
# Builds the Debian package as a release would (cpack) into a scratch folder and
# checks that apt can install it on a fresh machine: the fields apt and dpkg
# read, dependencies that dpkg-shlibdeps found, and the files a desktop needs.
# Usage: check_package.sh BUILD_DIR DESKTOP_ID VERSION
set -euo pipefail
readonly build_dir=$1 id=$2 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null

failed=0
check() { # description, then a command that must succeed
    local description=$1
    shift
    if "$@"; then echo "ok      $description"; else echo "FAILED  $description"; failed=1; fi
}

arch=$(dpkg --print-architecture)
deb=$out/zarnu-fitting-guide_${version}_$arch.deb
check "cpack wrote $(basename "$deb")" test -f "$deb"
[ -f "$deb" ] || exit 1

field() { dpkg-deb --field "$deb" "$1"; }
check "Version is $version" test "$(field Version)" = "$version"
check "Section is science" test "$(field Section)" = science
check "a Maintainer is named" test -n "$(field Maintainer)"
check "the Description has a summary and a body" test "$(field Description | wc -l)" -gt 1
echo "Depends: $(field Depends)"
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
               fonts-liberation; do
    check "Depends on $package" grep -qxF "$package" <<<"$depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for file in ./usr/bin/zarnu-fitting-guide \
            ./usr/lib/zarnu-fitting-guide/zarnu-fitting-guide-print.so \
            ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/$id.png \
            ./usr/share/icons/hicolor/32x32/apps/$id.png \
            ./usr/share/icons/hicolor/256x256/apps/$id.png; do
    check "the package holds $file" grep -qxF "$file" <<<"$contents"
done

exit "$failed"
