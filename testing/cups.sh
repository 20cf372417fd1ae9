# shellcheck shell=bash disable=SC2034 # (the callers read the cups_ variables set here)
# A print server of the test's own: CUPS with one PDF queue, its configuration, spool, logs
# and printed PDFs all in the test's folder, so printing end to end touches nothing of the
# machine's own printers, nor anyone's home. Source it after processes.sh; it defines
# functions only.
#
#   start_cups DIR
#       Starts cupsd (as root) with everything in DIR/cups, adds the queue "pdf" (a cups-pdf
#       virtual printer, A4 by default, no margins) as the server's default, and exports
#       CUPS_SERVER so clients (lp, Qt's print support, Wine) use this server alone. Sets
#       cups_pid and cups_dir. Makes DIR traversable by others (a+x), since the filters run
#       as the user lp. Returns 0 when the queue accepts jobs; 77 when printing cannot run
#       here (not root, a package missing, cupsd refused to start); 1 when something else
#       failed. Either way $cups_reason says why, for `skip` or `fail`. Call it in the test's
#       own shell (not in $(...)), since it sets variables:
#           start_cups "$work" || { [ $? -eq 77 ] && skip "$cups_reason"; fail "$cups_reason"; }
#   stop_cups
#       Ends the server started by start_cups, by its id (also safe when none was started).
#   wait_for_printed_pdf DIR SECONDS
#       Waits until the server has finished every job it got and a PDF it has not yet
#       reported is in DIR/printed, and prints that PDF's path. Returns 1 with the reason on
#       stderr when none comes within SECONDS, a job failed, or more than one new PDF came.
#       Each call reports the next PDF, so a test may print several times.
#   cups_job_count
#       Prints how many jobs the server has been given so far, finished or not (a cancelled
#       print dialog must leave it at 0).
#
# Where the PDFs land: DIR/printed/, one file per job, named by cups-pdf after the job's
# title and number ("...-job_1.pdf"), owned by the job's user with mode 0600. Each is the
# page as the printer got it: the job's paper (A4 portrait unless the job asks for another;
# the queue's PPD has no margins), so a landscape job comes out as a portrait page with the
# picture turned a quarter, which printed_page.py takes as landscape.
#
# Clients reach the queue through CUPS_SERVER: Qt's print support lists it as its default
# printer "pdf"; Wine, in a prefix made while the server runs, as its default printer
# ("pdf,wineps.drv,CUPS:pdf"). The server runs until stop_cups; end it in the test's
# cleanup.

# start_cups DIR: see above.
start_cups() {
    local dir=$1
    cups_pid=""
    cups_dir=$dir/cups
    cups_reason=""
    if [ "$(id -u)" -ne 0 ]; then
        cups_reason="the print server needs root (cupsd runs its filters as the user lp)"
        return 77
    fi
    local tool
    for tool in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lp /usr/bin/lpstat \
        /usr/lib/cups/backend/cups-pdf /usr/bin/gs /usr/bin/pdftoppm /usr/bin/pdfinfo \
        /usr/sbin/runuser; do
        if [ ! -x "$tool" ]; then
            cups_reason="$tool is missing (scripts/setup test installs the print server)"
            return 77
        fi
    done
    cups_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    if [ ! -r "$cups_ppd" ]; then
        cups_reason="$cups_ppd is missing (package printer-driver-cups-pdf)"
        return 77
    fi
    # Configuration files take a path as one word, and a socket's path has at most 107 bytes.
    case $cups_dir in *[[:space:]]*)
        cups_reason="the test's folder has a space in its path: $dir"
        return 1
        ;;
    esac
    if [ ${#cups_dir} -gt 90 ]; then
        cups_reason="the test's folder's path is too long for a socket: $dir"
        return 1
    fi

    mkdir -p "$cups_dir"/{spool,state,cache,tmp,log,ppd,cups-pdf-spool} "$dir/printed"
    chmod a+x "$dir"
    chmod 0755 "$cups_dir"
    # The filters (run as lp) write their temporary files here.
    chmod 1777 "$cups_dir/tmp"
    if ! runuser -u lp -- test -w "$cups_dir/tmp" 2>/dev/null; then
        cups_reason="the print filters' user lp cannot reach $cups_dir (make it under /tmp)"
        return 1
    fi

    cat >"$cups_dir/cups-files.conf" <<EOF
ServerRoot $cups_dir
RequestRoot $cups_dir/spool
StateDir $cups_dir/state
CacheDir $cups_dir/cache
TempDir $cups_dir/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
Printcap $cups_dir/printcap
User lp
Group lp
SystemGroup root
FileDevice No
EOF
    # Only the socket; nothing shared or looked for on the network; a failing job is
    # aborted (and shows as such) rather than stopping the queue.
    cat >"$cups_dir/cupsd.conf" <<EOF
Listen $cups_dir/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel debug
MaxLogSize 0
ErrorPolicy abort-job
PreserveJobHistory Yes
PreserveJobFiles No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # cups-pdf reads its settings from /etc/cups alone (the file named after its device URI).
    # cupsd, and so the backend, runs in a mount namespace of its own where /etc/cups is a
    # folder of the test's; where no namespace may be made, the file is written into the
    # real /etc/cups under a name of this run's own and removed again by stop_cups.
    cups_queue_settings=butterflies-test-$$-$RANDOM
    mkdir -p "$cups_dir/etc"
    cat >"$cups_dir/etc/cups-pdf-$cups_queue_settings.conf" <<EOF
Out $dir/printed
AnonDirName $dir/printed
Spool $cups_dir/cups-pdf-spool
GSTmp $cups_dir/tmp
Log $cups_dir/log
Grp lp
LogType 7
EOF
    cups_system_settings=""
    local -a namespace=()
    if unshare -m mount --bind "$cups_dir/etc" /etc/cups 2>/dev/null; then
        # shellcheck disable=SC2016 # (expanded by that sh)
        namespace=(unshare -m sh -c 'mount --bind "$0" /etc/cups && exec "$@"' "$cups_dir/etc")
    else
        cups_system_settings=/etc/cups/cups-pdf-$cups_queue_settings.conf
        cp "$cups_dir/etc/cups-pdf-$cups_queue_settings.conf" "$cups_system_settings"
    fi

    export CUPS_SERVER=$cups_dir/cups.sock
    "${namespace[@]}" cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" \
        >"$cups_dir/log/cupsd.out" 2>&1 &
    cups_pid=$!
    if ! wait_for 20 _cups_answers || ! kill -0 "$cups_pid" 2>/dev/null; then
        cups_reason="cupsd did not start here: $(_cups_log_tail)"
        stop_cups
        return 77
    fi
    if ! lpadmin -p pdf -E -v "cups-pdf:/$cups_queue_settings" -P "$cups_ppd" \
        >"$cups_dir/log/lpadmin.out" 2>&1 ||
        ! lpadmin -d pdf >>"$cups_dir/log/lpadmin.out" 2>&1; then
        cups_reason="adding the PDF queue failed: $(cat "$cups_dir/log/lpadmin.out")"
        cups_reason+=" $(_cups_log_tail)"
        stop_cups
        return 1
    fi
    if ! wait_for 20 _cups_queue_ready; then
        cups_reason="the PDF queue does not accept jobs: $(lpstat -p pdf -a pdf 2>&1)"
        cups_reason+=" $(_cups_log_tail)"
        stop_cups
        return 1
    fi
}

# stop_cups: ends the server started by start_cups.
stop_cups() {
    stop "${cups_pid:-}"
    cups_pid=""
    if [ -n "${cups_system_settings:-}" ]; then
        rm -f "$cups_system_settings"
        cups_system_settings=""
    fi
}

# wait_for_printed_pdf DIR SECONDS: see above.
wait_for_printed_pdf() {
    local dir=$1 seconds=$2 deadline=$((SECONDS + $2)) reported=$1/printed/.reported
    touch "$reported"
    local new failed
    while :; do
        failed=$(_cups_failed_jobs)
        if [ -n "$failed" ]; then
            echo "a print job failed: $failed $(_cups_log_tail)" >&2
            return 1
        fi
        if [ -z "$(lpstat -o 2>/dev/null)" ]; then
            new=$(_cups_new_pdfs "$dir")
            if [ -n "$new" ]; then
                if [ "$(wc -l <<<"$new")" -gt 1 ]; then
                    echo "more than one PDF was printed: $(tr '\n' ' ' <<<"$new")" >&2
                    return 1
                fi
                echo "$new" >>"$reported"
                echo "$new"
                return 0
            fi
        fi
        if ((SECONDS >= deadline)); then
            echo "no PDF was printed within $seconds s (jobs:" \
                "$(lpstat -W all -o 2>&1 | tr '\n' ' ')) $(_cups_log_tail)" >&2
            return 1
        fi
        sleep 0.1
    done
}

# cups_job_count: see above.
cups_job_count() {
    lpstat -W all -o 2>/dev/null | wc -l
}

# Succeeds once the server answers, or once it has ended (the caller tells which).
_cups_answers() {
    kill -0 "$cups_pid" 2>/dev/null || return 0
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1
}

_cups_queue_ready() {
    lpstat -a pdf 2>/dev/null | grep -q "accepting requests"
}

# The finished PDFs not reported yet, oldest first, one a line.
_cups_new_pdfs() {
    local file
    find "$1/printed" -name '*.pdf' -type f -printf '%T@ %p\n' | sort -n | cut -d' ' -f2- |
        while IFS= read -r file; do
            grep -qxF "$file" "$1/printed/.reported" || echo "$file"
        done
}

# Jobs that ended without printing, as "id: reason" words on one line.
_cups_failed_jobs() {
    grep -hoE '\[Job [0-9]+\] (Job stopped|Aborting job|Job aborted).*' \
        "$cups_dir/log/error_log" 2>/dev/null | tr '\n' ' '
}

# The server's last complaints, for a reason.
_cups_log_tail() {
    {
        cat "$cups_dir/log/cupsd.out" 2>/dev/null
        grep -hE '^[EW] ' "$cups_dir/log/error_log" 2>/dev/null
    } | tail -n 8 | tr '\n' ' '
}
