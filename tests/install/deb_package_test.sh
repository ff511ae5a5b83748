#!/usr/bin/env bash
# Builds the Debian package with scripts/package, unpacks it into a temporary
# root and checks that its converter converts the example as the build's
# does, and that the package depends on the package of every library the
# converter loads (for a converter linked whole from static libraries: on the
# C library release it was linked with).
# Arguments: the source folder, the package's build folder, the build's
# converter, the example soil database writer.
set -euo pipefail
source_dir=$(realpath "$1") package_build=$2 converter=$(realpath "$3") make_database=$(realpath "$4")

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$("$source_dir/scripts/package" "$package_build" | tail -n 1)
[ -f "$deb" ] || fail "scripts/package made no .deb ($deb)"
echo "package: $deb"

root="$work/root"
dpkg-deb -x "$deb" "$root"
unpacked="$root/usr/bin/xml2sti"
[ -x "$unpacked" ] || fail "the package holds no usr/bin/xml2sti"
[ -f "$root/usr/share/man/man1/xml2sti.1.gz" ] || fail "the package holds no man page"

# The package's version is the converter's.
info=$(dpkg-deb --info "$deb")
echo "$info"
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = xml2sti ] || fail "the package is not named xml2sti"
[ "xml2sti $(field Version)" = "$("$unpacked" --version)" ] ||
  fail "package version $(field Version) is not the converter's ($("$unpacked" --version))"

# Every library the converter needs comes from a package it depends on.
depends=$(field Depends)
[ -n "$depends" ] || fail "the package names no dependencies"
owner() {  # the package that installed a library (merged /usr: try both spellings)
  local path=$1 alternative
  alternative=$([[ $path == /usr/* ]] && echo "${path#/usr}" || echo "/usr$path")
  { dpkg -S "$path" 2>/dev/null || dpkg -S "$alternative" 2>/dev/null ||
      dpkg -S "$(realpath "$path")" 2>/dev/null; } | head -n 1 | cut -d: -f1
}
needed=$(readelf -d "$unpacked" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if [ -z "$needed" ]; then
  # Linked whole from static libraries: its C library still loads the
  # character set converters of the libc6 package it was linked with.
  readelf -l "$unpacked" | grep -q INTERP && fail "the converter needs no shared library?"
  grep -Eq "(^|, )libc6 \(>= [0-9.]+\), libc6 \(<< [0-9.]+\)" <<<"$depends" ||
    fail "Depends ($depends) does not pin the libc6 release a static converter was linked with"
  echo "statically linked; $depends"
fi
for library in $needed; do
  # "libx.so.1 => /path/libx.so.1 (...)", or for the loader "/path/ld-linux.so.2 (...)"
  path=$(ldd "$unpacked" | awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3 }
                                                   $1 ~ "/" lib "$" { print $1 }')
  [ -n "$path" ] || fail "$library is not found on this machine"
  package=$(owner "$path")
  [ -n "$package" ] || fail "no package owns $path"
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" ||
    fail "Depends ($depends) lacks $package, which provides $library"
  echo "$library: $package"
done

# The unpacked converter converts the example as the build's converter does;
# both run in one folder so that any path they write is the same.
export SOURCE_DATE_EPOCH=1700000000
run="$work/run"
mkdir -p "$run/out"
cp "$source_dir/examples/example.xml" "$run/"
"$make_database" "$run/example.mdb"
(cd "$run" && "$converter" /f example.xml /svg) || fail "the build's converter failed"
mv "$run/out" "$work/expected"
mkdir "$run/out"
(cd "$run" && "$unpacked" /f example.xml /svg) || fail "the packaged converter failed"
for file in example.sti example.svg; do
  cmp "$run/out/$file" "$work/expected/$file" || fail "the packaged converter's $file differs"
done
echo "the packaged converter writes the build's example.sti and example.svg"

# A failure unwinds through the static converter as through any other: one
# "Error:" line and exit code 3, for a document that is no XML and for an
# output folder that is missing (thrown when the whole model is built).
failing="$work/failing"
mkdir -p "$failing"
cp "$run/example.xml" "$run/example.mdb" "$failing/"
printf '<a' >"$failing/broken.xml"
for document in broken.xml example.xml; do
  status=0
  said=$(cd "$failing" && "$unpacked" /f "$document") || status=$?
  [ "$status" -eq 3 ] || fail "the packaged converter ended with $status for $document"
  [[ $said == "Error: "* ]] || fail "the packaged converter said \"$said\" for $document"
done
echo "the packaged converter refuses what fails with its message and exit code 3"
