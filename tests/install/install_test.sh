#!/usr/bin/env bash
# Installs the build into a temporary prefix: the converter lands in bin/ and
# runs from there, its man page in share/man/man1/.
# Arguments: the build folder.
set -euo pipefail
build=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix"
[ -x "$prefix/bin/xml2sti" ] || fail "no bin/xml2sti"
page="$prefix/share/man/man1/xml2sti.1.gz"
[ -f "$page" ] || fail "no share/man/man1/xml2sti.1.gz"
"$prefix/bin/xml2sti" --version | grep -q '^xml2sti [0-9]' || fail "the installed converter gives no version"
# man finds the page by name in the prefix's manual.
MANPATH="$prefix/share/man" MANWIDTH=80 man xml2sti 2>/dev/null | grep -q 'xml2sti /f' ||
  fail "man xml2sti does not show the installed page"
echo "installed into $prefix"
