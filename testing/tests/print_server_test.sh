#!/usr/bin/env bash
# The print tests' server (testing/cups.sh) end to end: pages a front end could send go
# through CUPS and cups-pdf as a real job, and the PDFs that come out are checked by
# testing/printed_page.py: the good page passes, a smoothed and an off-centre one fail.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../processes.sh
source "$here/../processes.sh"
# shellcheck source=../cups.sh
source "$here/../cups.sh"

work=$(mktemp -d)
cleanup() {
    stop_cups
    rm -rf "$work"
}
trap cleanup EXIT

start_cups "$work" || { [ $? -eq 77 ] && skip "$cups_reason"; fail "$cups_reason"; }
log "CUPS runs at $CUPS_SERVER"
[ "$(cups_job_count)" -eq 0 ] || fail "a new server has jobs: $(lpstat -W all -o)"
/usr/bin/python3 "$here/test_pages.py" "$work"

# print_and_check PDF STATUS WORDS: prints PDF to the default queue and checks the PDF that
# comes out.
print_and_check() {
    local pdf=$1 status=$2 words=$3 printed out rc=0
    lp "$work/$pdf" >/dev/null || fail "lp refused $pdf"
    printed=$(wait_for_printed_pdf "$work" 60) || fail "$pdf was not printed"
    out=$(/usr/bin/python3 "$here/../printed_page.py" "$printed" "$work/picture.png" \
        --orientation landscape) || rc=$?
    if [ "$rc" -ne "$status" ] || ! grep -qF -- "$words" <<<"$out"; then
        fail "$pdf printed as $printed: expected status $status and \"$words\", got status $rc:
$out"
    fi
    log "$pdf: $(grep -E '^(PASS|FAIL)' <<<"$out" | head -n 1)"
}

print_and_check good.pdf 0 "PASS"
print_and_check smoothed.pdf 1 "the picture is smoothed"
print_and_check off_centre.pdf 1 "the picture is not centred"
[ "$(cups_job_count)" -eq 3 ] || fail "3 jobs printed, the server counts $(cups_job_count)"
