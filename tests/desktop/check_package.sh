#!/usr/bin/env bash
# Builds the Debian package as a release would (cpack) into a scratch folder and
# checks it as an archive and a fresh machine would meet it: lintian finds no
# error or warning, Depends names the package of every library the program
# links, the program is hardened, and the copyright file, the changelog and the
# metainfo agree on licence, holder, version and date.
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

# The release's own lintian with Debian's own profile, whatever the vendor of this
# machine; it reads only the package and asks nothing of the network.
lintian_output=$(lintian --profile debian --display-info --fail-on error,warning "$deb" 2>&1) \
    && status=0 || status=$?
lintian_output=$(grep -v '^running with root privileges' <<<"$lintian_output" || true)
echo "$(lintian --version): ${lintian_output:-no tags}"
check "lintian finds no error or warning" test "$status" -eq 0

field() { dpkg-deb --field "$deb" "$1"; }
check "Version is $version" test "$(field Version)" = "$version"
check "Section is science" test "$(field Section)" = science
check "a Maintainer is named" test -n "$(field Maintainer)"
check "the Description has a summary and a body" test "$(field Description | wc -l)" -gt 1

root=$out/root
dpkg-deb -x "$deb" "$root"
doc=$root/usr/share/doc/zarnu-fitting-guide
plugins=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/zarnu-fitting-guide
for file in usr/bin/zarnu-fitting-guide \
            usr/share/applications/$id.desktop \
            usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/16x16/apps/$id.png \
            usr/share/icons/hicolor/32x32/apps/$id.png \
            usr/share/icons/hicolor/256x256/apps/$id.png \
            usr/share/man/man1/zarnu-fitting-guide.1.gz \
            "$plugins"/zarnu-fitting-guide-print.so \
            usr/share/doc/zarnu-fitting-guide/copyright \
            usr/share/doc/zarnu-fitting-guide/changelog.gz; do
    check "the package holds /$file" test -f "$root/$file"
done

# Every library that a program or plugin in the package links, found as the
# dynamic linker would, belongs to a package that Depends names. The font is
# loaded by name at run time, so no linker sees it.
echo "Depends: $(field Depends)"
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
mapfile -t elves < <(find "$root" -type f -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print)
check "the package holds a program" test ${#elves[@]} -gt 0
for library in $(for elf in "${elves[@]}"; do
                     readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
                 done | sort -u); do
    owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | sed -n 's/^\([^:,]*\).*: \/.*/\1/p' | head -1)
    check "Depends on ${owner:-the package of $library}, which has $library" \
        grep -qxF "${owner:-?}" <<<"$depends"
done
check "Depends on fonts-liberation" grep -qxF fonts-liberation <<<"$depends"
# Qt's own dialogs speak the program's languages only with Qt's translations.
check "Recommends qt6-translations-l10n" test "$(field Recommends)" = qt6-translations-l10n

for elf in "${elves[@]}"; do
    name=${elf#"$root"}
    dynamic=$(readelf -d "$elf")
    # A plugin is a shared object, position-independent by its nature.
    if [[ $name == */bin/* ]]; then
        check "$name is position-independent" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
    fi
    check "$name binds its symbols at start-up (-z now)" grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic"
    check "$name has read-only relocations (-z relro)" \
        grep -q GNU_RELRO <<<"$(readelf -lW "$elf")"
    check "$name is built with the stack protector" \
        grep -q __stack_chk_fail <<<"$(readelf --dyn-syms -W "$elf")"
done

# The copyright file in the machine-readable format, as Debian's own parser
# reads it, and the metainfo naming the same licence and holder.
copyright=$(/usr/bin/python3 - "$doc/copyright" <<'EOF'
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding='utf-8') as f:
    parsed = Copyright(f, strict=True)
files = parsed.find_files_paragraph('usr/bin/zarnu-fitting-guide')
license = files.license
texts = {paragraph.license.synopsis for paragraph in parsed.all_license_paragraphs()}
if not license.text and license.synopsis not in texts:
    sys.exit(f'no text for the licence {license.synopsis}')
print(license.synopsis)
print(files.copyright)
EOF
) || copyright=
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
tag() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$metainfo"; }
license=$(head -1 <<<"$copyright")
# AppStream 1.0 names the developer in an element of its own, 0.16 in developer_name.
holder=$(tag developer_name)
developer_names='/<developer[ >]/,/<\/developer>/ s:.*<name>\(.*\)</name>.*:\1:p'
[ -n "$holder" ] || holder=$(sed -n "$developer_names" "$metainfo")
check "the copyright file is machine-readable and has its licence's text" test -n "$copyright"
check "its licence, ${license:-none}, is the metainfo's project_license" \
    test -n "$license" -a "$license" = "$(tag project_license)"
check "it names the metainfo's developer, $holder, as the holder" \
    grep -qF -- " $holder" <<<"$(sed 1d <<<"$copyright")"

# The changelog's latest entry is this version, dated as the metainfo's release.
zcat "$doc/changelog.gz" >"$out/changelog"
entry() { dpkg-parsechangelog --file "$out/changelog" --show-field "$1"; }
released=$(sed -n "s:.*<release version=\"$version\" date=\"\([0-9-]*\)\".*:\1:p" "$metainfo")
check "the changelog's latest entry is $version" test "$(entry Version)" = "$version"
check "it is dated ${released:-?}, as the metainfo's release" \
    test "$(date -u -d "@$(entry Timestamp)" +%F)" = "$released"

exit "$failed"
