# shellcheck shell=bash
# Shared by the scripts here: a private folder, a display server on a free
# display, waits that poll until a deadline, and everything started stopped
# on exit. Sourced, not run.
lucru=$(mktemp -d)
mkdir -m 0700 "$lucru/run" "$lucru/home"
pornite=()
opreste_tot() {
    local stare=$? p
    if ((stare)); then
        for p in "$lucru"/*.log; do
            [[ -s $p ]] && { echo "${p##*/}:" && cat "$p"; } >&2
        done
    fi
    for p in "${pornite[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pornite[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$lucru"
}
trap opreste_tot EXIT

# asteapta SECONDS COMMAND...: runs COMMAND until it succeeds, for at most
# SECONDS; a COMMAND that answers 99 will never succeed.
asteapta() {
    local limita=$((SECONDS + $1))
    shift
    until "$@"; do
        (($? == 99)) && return 1
        if ((SECONDS >= limita)); then
            echo "gave up waiting for: $*" >&2
            return 1
        fi
        sleep 0.05
    done
}

# porneste_xvfb WxH: sets `display` to a free display that Xvfb serves.
# Not Xvfb -displayfd: while it looks for a free number it may bind, and on
# giving a number up unlinks, the socket files of the displays it tries, so
# tests starting at once may take each other's displays away. A number is
# tried here only where no server has its lock, and Xvfb with a number of its
# own takes the lock before it touches any socket.
porneste_xvfb() {
    local n=$((200 + RANDOM % 3000)) capat pid
    for capat in $((n + 1)) $((n + 2)) $((n + 3)) $((n + 4)) $((n + 5)); do
        [[ -e /tmp/.X$capat-lock || -e /tmp/.X11-unix/X$capat ]] && continue
        # -noreset: else the server starts over as each client leaves (the
        # probe below, a window closed) and refuses the next one meanwhile.
        Xvfb ":$capat" -screen 0 "$1x24" -nolisten tcp -noreset 2>"$lucru/xvfb.log" &
        pid=$!
        pornite+=("$pid")
        # shellcheck disable=SC2034 # read by the scripts that source this
        display=:$capat
        if asteapta 30 raspunde "$pid"; then return 0; fi
        opreste "$pid"
    done
    echo "no free display found" >&2
    return 1
}
# raspunde PID: the display answers, served by PID (gone: another took it).
raspunde() {
    kill -0 "$1" 2>/dev/null || return 99
    xprop -display "$display" -root _NET_WM_NAME >/dev/null 2>&1 && kill -0 "$1" 2>/dev/null
}

# opreste PID: stops one server started here.
opreste() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
