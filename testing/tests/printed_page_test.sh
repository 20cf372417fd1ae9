#!/usr/bin/env bash
# The printed page's checker (testing/printed_page.py) on pages made to be good and bad in
# each way a front end could print badly: it must pass the good ones and name the fault of
# each bad one.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../processes.sh
source "$here/../processes.sh"

if ! command -v pdftoppm >/dev/null || ! command -v pdfinfo >/dev/null; then
    skip "pdftoppm and pdfinfo are missing (package poppler-utils)"
fi
/usr/bin/python3 -c "import PIL" 2>/dev/null || skip "Python's imaging library is missing"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/test_pages.py" "$work"

# expect PDF REFERENCE STATUS WORDS [OPTION...]: the checker ends with STATUS and says WORDS.
expect() {
    local pdf=$1 reference=$2 status=$3 words=$4 out rc=0
    shift 4
    out=$(/usr/bin/python3 "$here/../printed_page.py" "$work/$pdf" "$work/$reference" "$@") ||
        rc=$?
    if [ "$rc" -ne "$status" ] || ! grep -qF -- "$words" <<<"$out"; then
        fail "$pdf: expected status $status and \"$words\", got status $rc:
$out"
    fi
    log "$pdf: $(grep -E '^(PASS|FAIL|CANNOT)' <<<"$out" | head -n 1)"
}

expect good.pdf picture.png 0 "PASS" --orientation landscape
expect good_portrait.pdf picture.png 0 "PASS" --orientation portrait
expect good.pdf picture.png 1 "printed landscape, not portrait" --orientation portrait
expect interpolated.pdf picture.png 1 "the picture is smoothed"
expect lossy.pdf picture.png 1 "blocks differ from their picture pixel"
expect framed.pdf picture.png 1 "ink beside the picture"
expect captioned.pdf picture.png 1 "is not the picture alone"
expect two_pages.pdf picture.png 1 "the PDF has 2 pages, not one"
expect stamp.pdf picture.png 1 "the picture is small"
expect swapped.pdf picture.png 1 "blocks differ from their picture pixel"
expect flipped.pdf picture.png 1 "blocks differ from their picture pixel"
expect good.pdf white.png 2 "the reference picture is all white"
