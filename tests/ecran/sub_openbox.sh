#!/bin/bash
# The schedule window under a real window manager: for each screen a laptop
# or a desktop has, Xvfb on a free display with openbox, the window where
# openbox opens it (centred) and moved to the screen's right edge.
# Usage: sub_openbox.sh SCREEN_TESTS [FOLDER]: screenshots of the 1280×800
# and 1366×768 screens into FOLDER.
set -euo pipefail
teste=$1
capturi=${2:-}
# shellcheck source=tests/ecran/servere.sh
. "$(dirname "$0")/servere.sh"

are_wm() {
    [[ $(xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>&1) == *'window id'* ]]
}

for ecran in 1024x768 1280x800 1366x768 1920x1080; do
    porneste_xvfb "$ecran"
    xvfb=${pornite[-1]}
    HOME=$lucru/home DISPLAY=$display openbox --sm-disable 2>"$lucru/openbox.log" &
    pornite+=($!)
    openbox=$!
    asteapta 30 are_wm
    for unde in centrat dreapta; do
        echo "== $ecran, main window $unde"
        mediu=(DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$lucru/home"
            XDG_RUNTIME_DIR="$lucru/run" DBUS_SESSION_BUS_ADDRESS=disabled:)
        [[ $unde == dreapta ]] && mediu+=(OLMERA_TEST_LA_DREAPTA=1)
        if [[ -n $capturi && ($ecran == 1280x800 || $ecran == 1366x768) ]]; then
            mkdir -p "$capturi"
            mediu+=(OLMERA_TEST_CAPTURA="$capturi/grafic-$ecran-$unde.png")
        fi
        env -u WAYLAND_DISPLAY "${mediu[@]}" "$teste" real_window_manager
    done
    opreste "$openbox"
    opreste "$xvfb"
done
