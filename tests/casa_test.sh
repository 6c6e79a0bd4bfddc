#!/usr/bin/env bash
# The tests' own home (CTest's fixture olmera_casa): before the tests, empties
# it and records what the program could write in the tester's real home; after
# them, checks that nothing there changed.
# Usage: casa_test.sh pregateste|verifica TEST_HOME STATE_FILE
# Runs with the tester's environment (HOME is the real one here, not the tests').
set -uo pipefail
actiune=$1 casa=$2 stare=$3

# The places a save or the toolkit's test mode would write, under HOME and under
# the account's home (used where HOME is unset or empty).
inregistreaza() {
    local acasa
    for acasa in "${HOME:-}" "$(getent passwd "$(id -u)" | cut -d: -f6)"; do
        [[ -n $acasa && -d $acasa ]] || continue
        for loc in .config/olmera .qttest .config/QtProject.conf; do
            [[ -e $acasa/$loc ]] || continue
            find "$acasa/$loc" -printf '%p %y %s %T@ %m\n' 2>/dev/null
        done
    done | sort -u
}

case $actiune in
pregateste)
    rm -rf -- "$casa" && mkdir -p -- "$casa" || exit 1
    inregistreaza >"$stare"
    ;;
verifica)
    [[ -f $stare ]] || { echo "no record of the real home (run with its fixture)"; exit 1; }
    if ! diff -u "$stare" <(inregistreaza); then
        echo "FAIL: the tests changed the tester's home (above: before, after)"
        exit 1
    fi
    echo "the tester's home is as it was before the tests"
    ;;
*)
    echo "usage: $0 pregateste|verifica TEST_HOME STATE_FILE" >&2
    exit 2
    ;;
esac
