#!/usr/bin/env bash
# What the build's include paths cannot check (the rooms' direction they do:
# tests/camere): no toolkit header appears below src/ui, no widget in the
# writing of files (src/ui/salvare), and nothing in src/
# or apps/ reads the environment (the programs depend only on what the user
# types and passes) but the window's start, for the session bus.
# Usage: straturi.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
failures=0

if grep -rnE '^#include <Q' src --include='*.cpp' --include='*.hpp' | grep -v '^src/ui/'; then
    echo "FAIL: a Qt header below src/ui"
    failures=$((failures + 1))
fi

# Writing files has no widgets: it is used where no window exists.
if grep -rnE '^#include <Q(Widget|Dialog|Application|Action|Menu|Label|LineEdit|Abstract)' src/ui/salvare; then
    echo "FAIL: a widget header in src/ui/salvare"
    failures=$((failures + 1))
fi

# The one exception: the window's start looks for a session bus, so that
# libdbus starts none where there is none (see apps/olmera/main.cpp).
if grep -rnE '\b(getenv|secure_getenv|qEnvironmentVariable[A-Za-z]*|qgetenv|environ)\b' src apps |
    grep -vE '^apps/olmera/main\.cpp:[0-9]+:.*"(DBUS_SESSION_BUS_ADDRESS|XDG_RUNTIME_DIR)"'; then
    echo "FAIL: src/ or apps/ reads the environment"
    failures=$((failures + 1))
fi

((failures == 0)) && echo "no Qt below src/ui, no widget in src/ui/salvare; nothing reads the environment"
exit $((failures > 0))
