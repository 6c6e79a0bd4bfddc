#!/bin/bash
# The window under Wayland: Debian's weston with its headless backend on a
# private socket, the window on the wayland platform.
# Usage: sub_weston.sh SCREEN_TESTS
set -euo pipefail
teste=$1
# shellcheck source=tests/ecran/servere.sh
. "$(dirname "$0")/servere.sh"

soclu=olmera-$$
XDG_RUNTIME_DIR=$lucru/run HOME=$lucru/home weston --backend=headless-backend.so \
    --socket="$soclu" --width=1280 --height=800 --idle-time=0 --no-config \
    --log="$lucru/weston.log" &
pornite+=($!)
asteapta 30 test -S "$lucru/run/$soclu"
# The headless backend has no input devices, hence no seat, and Qt 6.4's
# Wayland text input then dereferences the seat that is not there (a crash in
# QWaylandInputDevice::textInput on the first key): the compose input
# method, as on X11, is used instead.
if ! env -u DISPLAY WAYLAND_DISPLAY="$soclu" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose \
    HOME="$lucru/home" XDG_RUNTIME_DIR="$lucru/run" DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$teste" wayland; then
    cat "$lucru/weston.log" >&2
    exit 1
fi
