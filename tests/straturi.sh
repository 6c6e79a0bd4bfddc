#!/usr/bin/env bash
# The rooms of src/ point one way: each includes only from the rooms below it,
# no toolkit header appears below src/ui, and nothing in src/ or apps/ reads
# the environment (the programs depend only on what the user types and passes)
# but the window's start, for the session bus.
# Usage: straturi.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
failures=0

# room: the rooms it may include from (its own included)
declare -A permise=(
    [numeric]="numeric"
    [formulas]="numeric formulas"
    [rates]="numeric formulas rates"
    [window]="numeric window"
    [core]="numeric formulas rates core window"
    [prezentare]="numeric formulas rates core prezentare"
    [document]="numeric formulas rates core prezentare document"
    [replay]="numeric formulas rates core window prezentare document replay"
    [ui]="numeric formulas rates core window prezentare document replay ui"
)
for camera in "${!permise[@]}"; do
    while IFS=: read -r fisier _ inclus; do
        tinta=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$inclus")
        if ! grep -qw -- "$tinta" <<<"${permise[$camera]}"; then
            echo "FAIL: $fisier includes from src/$tinta: $inclus"
            failures=$((failures + 1))
        fi
    done < <(grep -rnE '^#include "[^/"]+/' "src/$camera")
done

if grep -rnE '^#include <Q' src --include='*.cpp' --include='*.hpp' | grep -v '^src/ui/'; then
    echo "FAIL: a Qt header below src/ui"
    failures=$((failures + 1))
fi

# The one exception: the window's start looks for a session bus, so that
# libdbus starts none where there is none (see apps/olmera/main.cpp).
if grep -rnE '\b(getenv|secure_getenv|qEnvironmentVariable[A-Za-z]*|qgetenv|environ)\b' src apps |
    grep -vE '^apps/olmera/main\.cpp:[0-9]+:.*"(DBUS_SESSION_BUS_ADDRESS|XDG_RUNTIME_DIR)"'; then
    echo "FAIL: src/ or apps/ reads the environment"
    failures=$((failures + 1))
fi

((failures == 0)) && echo "the rooms point one way; nothing reads the environment"
exit $((failures > 0))
