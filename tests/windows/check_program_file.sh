#!/usr/bin/env bash
# Reads the built Windows program back as Windows shows it: the version
# record (file and product version, internal name) and the icon sizes, taken
# out with icoutils' wrestool and icotool; the manifest that lets it run with
# the user's own rights; and that it is a GUI program, with no console window.
# Usage: check_program_file.sh PROGRAM.exe APPLICATION_NAME VERSION
set -euo pipefail
readonly exe=$1 name=$2 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# shellcheck source=verdicts.sh
source "$(dirname "$0")/verdicts.sh"

# The version record (resource type 16). Its strings are UTF-16, each name
# followed by its value; the fixed part holds the numbers Explorer sorts by.
wrestool -x --raw --type=16 "$exe" >"$out/version.bin"
strings -n 3 -e l "$out/version.bin" >"$out/version.txt"
value() { awk -v key="$1" 'found { print; exit } $0 == key { found = 1 }' "$out/version.txt"; }
for key in FileVersion ProductVersion; do
    check "$key \"$(value $key)\", expected \"$version\"" [ "$(value $key)" = "$version" ]
done
for key in InternalName ProductName FileDescription; do
    check "$key \"$(value $key)\", expected \"$name\"" [ "$(value $key)" = "$name" ]
done
check "OriginalFilename \"$(value OriginalFilename)\"" \
    [ "$(value OriginalFilename)" = "$(basename "$exe")" ]
fixed=$(python3 - "$out/version.bin" <<'EOF'
import struct, sys
data = open(sys.argv[1], 'rb').read()
at = data.index(struct.pack('<I', 0xFEEF04BD))
file_ms, file_ls, product_ms, product_ls = struct.unpack_from('<4I', data, at + 8)
dotted = lambda ms, ls: f'{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}'
print(dotted(file_ms, file_ls), dotted(product_ms, product_ls))
EOF
)
major=${version%%.*}
minor=$((10#${version#*.}))
check "fixed file and product version $fixed" [ "$fixed" = "$major.$minor.0.0 $major.$minor.0.0" ]

# The icon group (resource type 14), rebuilt into an .ico file.
wrestool -x --type=14 "$exe" >"$out/icon.ico"
sizes=$(icotool -l "$out/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' \
    | sort -un | paste -sd' ')
for size in 16x16 32x32; do
    check "a $size icon (the icon has $sizes)" grep -qw "$size" <<<"$sizes"
done

# The manifest (resource type 24): the user's own rights, no administrator's.
wrestool -x --raw --type=24 "$exe" >"$out/manifest.xml"
check "the manifest asks for no administrator rights" \
    grep -q 'requestedExecutionLevel level="asInvoker"' "$out/manifest.xml"

x86_64-w64-mingw32-objdump -p "$exe" >"$out/headers.txt"
check "a Windows GUI program, with no console window" \
    grep -Eq '^Subsystem[[:space:]]+0+2[[:space:]]' "$out/headers.txt"

exit "$failed"
