# Shell helpers for the tests: what they say, how they fail or skip, and how they start
# processes, every wait bounded and every process ended by its id. Source it; it defines
# functions only.

# log TEXT: one line of the test's progress.
log() { echo "-- $*"; }

# fail TEXT: says what failed, then what the program under test wrote (the file named by
# $program_log, when it is set and not empty), and ends the test.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${program_log:-}" ] && [ -s "$program_log" ]; then
        sed 's/^/   program: /' "$program_log" >&2
    fi
    exit 1
}

# skip TEXT: the test cannot run here, and says why; ctest reports it as skipped (register
# the test with SKIP_RETURN_CODE 77).
skip() {
    echo "SKIP: $*"
    exit 77
}

# stop PID: ends the process if it still runs (TERM, then KILL after 5 s) and reaps it.
stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# wait_for SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# end_wineserver: ends $WINEPREFIX's wineserver and every Windows process in it.
end_wineserver() {
    timeout 30 wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
}

# start_xvfb DIR: starts an X server of its own (1280x1024x24, no TCP), its log in
# DIR/xvfb.log, sets xvfb_pid and exports DISPLAY for it. Returns 1 with the server's log on
# stderr when it dies or names no display within 20 s.
start_xvfb() {
    local dir=$1 deadline=$((SECONDS + 20))
    # A display named by an earlier server in the same folder must not be taken for this one's.
    rm -f "$dir/display"
    # The server names its display on fd 3 once it accepts connections. -noreset: by default
    # it resets when its last client leaves, and a program started during the reset finds no
    # display (a test that runs the program twice, one after the other, did).
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" \
        2>"$dir/xvfb.log" &
    xvfb_pid=$!
    until [ -s "$dir/display" ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS >= deadline)); then
            echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$dir/display")"
    export DISPLAY
}
