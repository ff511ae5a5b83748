#!/usr/bin/env bash
# Checks the man page as built: mandoc and groff find nothing to warn about,
# lexgrog reads its NAME line, it has the sections a user looks for and
# names every switch and the version the converter prints.
# Arguments: the man page (plain or gzipped), the converter.
set -euo pipefail
page=$1 converter=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$page" ] || fail "no man page at $page"

lint=$(mandoc -T lint -W all "$page" 2>&1) || true
[ -z "$lint" ] || fail "mandoc -T lint: $lint"

whatis=$(lexgrog "$page") || fail "lexgrog cannot read the NAME section"
[[ "$whatis" == *'"xml2sti - '* ]] || fail "lexgrog read: $whatis"

# In the C locale groff writes plain ASCII, so the words below match as typed.
export LC_ALL=C MANWIDTH=80
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"
text=$(man -l "$page")

for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
  grep -q "^$section\$" <<<"$text" || fail "no section $section"
done
for word in /f /svg --help -h /? --version SOURCE_DATE_EPOCH "parallel " "File not found: " "Error: "; do
  grep -qF -- "$word" <<<"$text" || fail "the page does not mention $word"
done
version=$("$converter" --version)
grep -qF "$version" <<<"$text" || fail "the page's footer does not carry '$version'"
echo "man page checked: $whatis"
