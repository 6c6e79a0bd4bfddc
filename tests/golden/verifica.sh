#!/usr/bin/env bash
# Replays the kept regression cases and compares what olmera-replay prints
# (--json --schedule, and its exit status) with the outputs recorded for them.
# Usage: verifica.sh REPLAY CASES OUTPUTS.gz            compare
#        verifica.sh REPLAY CASES --write OUTPUTS.gz    record
# CASES holds the scripts one after another, each opened by a line "#== NAME".
set -euo pipefail
export LC_ALL=C
replay=$1 cases=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/olmera-cases.XXXXXX")
trap 'rm -rf "$work"' EXIT

awk -v d="$work" '/^#== / { f = d "/" $2 ".script"; printf "" > f; next } { print > f }' "$cases"
for f in "$work"/*.script; do
    echo "#== $(basename "$f" .script)"
    "$replay" --json --schedule "$f" 2>&1 && echo "exit 0" || echo "exit $?"
done >"$work/actual"

if [ "${3:-}" = --write ]; then
    gzip -9 -n <"$work/actual" >"$4"
    exit 0
fi
gzip -dc "$3" >"$work/expected"
if cmp -s "$work/expected" "$work/actual"; then
    echo "$(grep -c '^#== ' "$work/actual") cases: every output as recorded"
    exit 0
fi
# Name the first case that differs and show where, lines cut short.
diff "$work/expected" "$work/actual" | head -n 6 | cut -c 1-300
line=$(cmp "$work/expected" "$work/actual" | sed -n 's/.* line \([0-9]*\).*/\1/p')
echo "first difference in case $(head -n "${line:-1}" "$work/expected" | grep '^#== ' | tail -n 1)"
exit 1
