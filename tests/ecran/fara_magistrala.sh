#!/bin/bash
# The window started without a session bus starts none: after it has been
# opened and closed (Ctrl+Q) under Xvfb with an empty home folder, no
# dbus-daemon or dbus-launch of its own runs and no ~/.dbus was written.
# Where a bus exists, the window connects to it and screen readers reach it.
# Usage: fara_magistrala.sh OLMERA
set -euo pipefail
olmera=$1
# shellcheck source=tests/ecran/servere.sh
. "$(dirname "$0")/servere.sh"

porneste_xvfb 1280x800
export DISPLAY=$display
acasa=$lucru/home

# The processes of the bus that carry this run's home folder: the window's own.
ale_ferestrei() {
    local p
    for p in $(pgrep -x dbus-daemon || true) $(pgrep -x dbus-launch || true); do
        if tr "\0" "\n" 2>/dev/null <"/proc/$p/environ" | grep -qx "HOME=$acasa"; then echo "$p"; fi
    done
}
fereastra() { xdotool search --name '^Simulator Olmera$' 2>/dev/null | head -n1; }
are_fereastra() { [[ -n $(fereastra) ]]; }
s_a_inchis() { ! kill -0 "$1" 2>/dev/null; }

# deschide_si_inchide [VAR=VALUE...]: the window opened, then closed by its key.
deschide_si_inchide() {
    env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        HOME="$acasa" XDG_RUNTIME_DIR="$lucru/run" "$@" "$olmera" &
    fereastra_pid=$!
    asteapta 30 are_fereastra
    asteapta 30 legatura_gata
    xdotool windowfocus --sync "$(fereastra)" key ctrl+q
    asteapta 30 s_a_inchis "$fereastra_pid"
    wait "$fereastra_pid"
}

# 1. No bus: none started, nothing written. Without dbus-launch (package
# dbus-x11) libdbus could start none anyway, and this proves less.
command -v dbus-launch >/dev/null || echo "note: dbus-launch is not installed" >&2
# shellcheck disable=SC2317 # called by deschide_si_inchide
legatura_gata() { true; }
deschide_si_inchide
mapfile -t ramase < <(ale_ferestrei)
if ((${#ramase[@]})); then
    echo "left running after the window closed:" >&2
    ps -o pid,args -p "$(IFS=,; echo "${ramase[*]}")" >&2
    kill "${ramase[@]}"
    exit 1
fi
if [[ -e $acasa/.dbus ]]; then
    echo "written under the home folder:" >&2
    find "$acasa/.dbus" >&2
    exit 1
fi

# 2. A bus of its own for this run, with the accessibility bus switched on as
# a screen reader switches it: the window is one of the bus's connections and
# registers with the accessibility registry as "olmera".
mkdir -p "$lucru/bus"
HOME=$lucru/bus XDG_RUNTIME_DIR=$lucru/run \
    dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$lucru/adresa" &>/dev/null &
pornite+=($!)
asteapta 30 test -s "$lucru/adresa"
adresa=$(head -n1 "$lucru/adresa")
magistrala() { dbus-send --bus="$1" --print-reply=literal --dest="$2" "${@:3}"; }
dbus-send --bus="$adresa" --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
accesibilitate=$(magistrala "$adresa" org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
legatura_gata() {
    local nume
    for nume in $(magistrala "$adresa" org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames); do
        [[ $nume == :* ]] || continue
        if magistrala "$adresa" org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$nume" 2>/dev/null |
            grep -qw "$fereastra_pid"; then
            inregistrata
            return
        fi
    done
    return 1
}
# The registry's applications by name.
inregistrata() {
    local app
    for app in $(dbus-send --bus="$accesibilitate" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren |
        sed -n 's/^ *string "\(:[0-9.]*\)"$/\1/p'); do
        if magistrala "$accesibilitate" "$app" /org/a11y/atspi/accessible/root \
            org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name \
            2>/dev/null | grep -qw olmera; then
            return 0
        fi
    done
    return 1
}
deschide_si_inchide DBUS_SESSION_BUS_ADDRESS="$adresa"
echo "no bus: none started, nothing written; a bus: connected, and the window registered for screen readers"
