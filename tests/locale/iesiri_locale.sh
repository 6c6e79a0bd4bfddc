#!/usr/bin/env bash
# No output depends on the process's locale: the README's example offer made
# under C, Romanian, German and Turkish locales (LC_ALL and LANG) gives the same
# documents, exports and olmera-replay outputs. The window's are made by
# locale_outputs inside a QApplication, which sets the C library's locale from
# the environment as the window does. Compared byte for byte: the CSVs, the
# copied offer, the window's texts, the replay's text, JSON and CSV, the PDF's
# text (pdftotext) and the workbook's parts (all but its creation time) and
# cells as Gnumeric reads them. The tools that read the files run in one
# locale, so only the files may differ.
# Usage: iesiri_locale.sh LOCALE_OUTPUTS OLMERA_REPLAY
set -uo pipefail
program=$1
replay=$2
locales=(C ro_RO.UTF-8 de_DE.UTF-8 tr_TR.UTF-8)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

disponibile=$(locale -a)
for loc in "${locales[@]}"; do
    # locale -a names them in lower case without the hyphen: ro_RO.utf8
    nume=$(sed -E 's/\.UTF-8$/.utf8/' <<<"$loc")
    if ! grep -qx -- "$nume" <<<"$disponibile"; then
        echo "FAIL: the locale $loc is not installed (locale -a); scripts/setup generates it"
        exit 1
    fi
done
for unealta in pdftotext ssconvert python3; do
    command -v "$unealta" >/dev/null || {
        echo "FAIL: $unealta is not installed"
        exit 1
    }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cititor=(env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=)
script='set vn 3000\nset tbdurcred 12\nselect cbasig 1\ntype tbvp 1000\n'

for loc in "${locales[@]}"; do
    out=$tmp/iesiri/$loc
    casa=$tmp/casa/$loc
    mkdir -p "$out" "$casa"
    # A home of its own: a save writes the settings file there.
    in_locale=(env LC_ALL="$loc" LANG="$loc" LANGUAGE= HOME="$casa" XDG_CONFIG_HOME="$casa/.config"
               QT_QPA_PLATFORM=offscreen)
    "${in_locale[@]}" "$program" "$out" || fail "$loc: locale_outputs failed"
    printf "$script" | "${in_locale[@]}" "$replay" --schedule >"$out/replay.txt" ||
        fail "$loc: olmera-replay --schedule failed"
    printf "$script" | "${in_locale[@]}" "$replay" --json --schedule >"$out/replay.json" ||
        fail "$loc: olmera-replay --json failed"
    printf "$script" | "${in_locale[@]}" "$replay" --format csv >"$out/replay.csv" ||
        fail "$loc: olmera-replay --format csv failed"

    "${cititor[@]}" pdftotext "$out/oferta.pdf" "$out/oferta.pdf.txt" ||
        fail "$loc: pdftotext cannot read the PDF"
    for xlsx in "$out"/*.xlsx; do
        foaie=${xlsx%.xlsx}
        # Shown as an agent sees it (the cells' formats), and the values as stored.
        for forma in preserve raw; do
            "${cititor[@]}" ssconvert -S -T Gnumeric_stf:stf_assistant -O "format=$forma" \
                "$xlsx" "${foaie}_${forma}_%n.csv" >"$tmp/ssconvert.log" 2>&1 ||
                fail "$loc: ssconvert cannot read $xlsx: $(cat "$tmp/ssconvert.log")"
            # Gnumeric reads on past a malformed attribute, saying so.
            if grep -i 'invalid' "$tmp/ssconvert.log"; then
                fail "$loc: Gnumeric finds $xlsx malformed"
            fi
            # The schedule's installment, month by month, reads back as the cents on paper.
            if ! "${cititor[@]}" awk -F, '
                NR == 1 { next }
                $1 == "Total" { exit }
                { luni++; v = $2; gsub(/"/, "", v)
                  if (v !~ /^[0-9]+(\.[0-9]+)?$/ || sprintf("%.2f", v) != "116.07") rau = rau " " $1 ":" v }
                END { if (luni != 12 || rau != "") { print luni " months," rau; exit 1 } }' \
                "${foaie}_${forma}_0.csv"; then
                fail "$loc: $xlsx: the installment does not read back as 116.07 ($forma)"
            fi
        done
        python3 - "$xlsx" "$foaie" <<'PY' || fail "$loc: $xlsx is no zip"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for nume in z.namelist():
        if nume != "docProps/core.xml":  # holds the time it was made
            z.extract(nume, sys.argv[2])
PY
    done
done

referinta=$tmp/iesiri/C
for loc in "${locales[@]:1}"; do
    if ! diff -r -q -x '*.pdf' -x '*.xlsx' "$referinta" "$tmp/iesiri/$loc"; then
        fail "$loc: outputs differ from those under C"
        diff -r -x '*.pdf' -x '*.xlsx' "$referinta" "$tmp/iesiri/$loc" | cut -c1-200 | head -40
    fi
done

((failures == 0)) && echo "the same outputs under ${locales[*]}"
exit $((failures > 0))
