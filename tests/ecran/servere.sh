# shellcheck shell=bash
# Shared by the scripts here: a private folder, a display server on a free
# display, waits that poll until a deadline, and everything started stopped
# on exit. Sourced, not run.
lucru=$(mktemp -d)
mkdir -m 0700 "$lucru/run" "$lucru/home"
pornite=()
opreste_tot() {
    local p
    for p in "${pornite[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pornite[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$lucru"
}
trap opreste_tot EXIT

# asteapta SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
asteapta() {
    local limita=$((SECONDS + $1))
    shift
    until "$@"; do
        if ((SECONDS >= limita)); then
            echo "gave up waiting for: $*" >&2
            return 1
        fi
        sleep 0.05
    done
}

# porneste_xvfb WxH: sets `display` to a free display that Xvfb serves.
porneste_xvfb() {
    rm -f "$lucru/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$lucru/display" 2>"$lucru/xvfb.log" &
    pornite+=($!)
    asteapta 30 test -s "$lucru/display"
    # shellcheck disable=SC2034 # read by the scripts that source this
    display=":$(head -n1 "$lucru/display")"
}

# opreste PID: stops one server started here.
opreste() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
