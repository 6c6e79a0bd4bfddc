#!/usr/bin/env python3
"""Sorts the differences between two sets of olmera-replay outputs (the
before/ and after/ folders scripts/golden compare --keep leaves) into raw
doubles that changed (the state, the offer and schedule numbers) and texts
that changed (titles, messages, captions, box texts, cycles, exit codes and
anything else). Lists every changed double with its distance in ulps.

Usage: diferente.py BEFORE_DIR AFTER_DIR
Exit status 0 when no text differs (raw doubles may), 1 otherwise.
"""
import collections
import json
import math
import os
import re
import struct
import sys


def ulps(a, b):
    def ordonat(x):
        n = struct.unpack("<q", struct.pack("<d", x))[0]
        return n if n >= 0 else -(n & 0x7FFFFFFFFFFFFFFF)
    return abs(ordonat(a) - ordonat(b))


def compara(a, b, cale, dubluri, texte):
    if isinstance(a, float) and isinstance(b, float):
        if a != b and not (math.isnan(a) and math.isnan(b)):
            dubluri.append((cale, a, b))
    elif isinstance(a, dict) and isinstance(b, dict):
        for k in list(a) + [k for k in b if k not in a]:
            if k not in b:
                texte.append((f"{cale}.{k}", a[k], "(gone)"))
            elif k not in a:
                texte.append((f"{cale}.{k}", "(new)", b[k]))
            else:
                compara(a[k], b[k], f"{cale}.{k}", dubluri, texte)
    elif isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        for i, (x, y) in enumerate(zip(a, b)):
            compara(x, y, f"{cale}[{i}]", dubluri, texte)
    elif a != b or type(a) is not type(b):
        texte.append((cale, a, b))


def citeste(linie):
    try:
        return json.loads(linie)
    except ValueError:
        return linie


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    inainte, dupa = sys.argv[1:]
    fisiere = sorted(f for f in os.listdir(inainte) if f.endswith(".jsonl"))
    dubluri, texte = [], []
    fisiere_cu_dubluri = set()
    for f in fisiere:
        with open(os.path.join(inainte, f)) as x, open(os.path.join(dupa, f)) as y:
            a, b = x.read().splitlines(), y.read().splitlines()
        nume = f[: -len(".jsonl")]
        if len(a) != len(b):
            texte.append((nume, f"{len(a)} lines", f"{len(b)} lines"))
            continue
        for i, (la, lb) in enumerate(zip(a, b)):
            if la == lb:
                continue
            d = []
            compara(citeste(la), citeste(lb), f"{nume}:{i + 1}", d, texte)
            dubluri += d
            if d:
                fisiere_cu_dubluri.add(nume)
    print(f"{len(fisiere)} outputs; {len(texte)} text differences; "
          f"{len(dubluri)} raw doubles differ, in {len(fisiere_cu_dubluri)} outputs")
    # By field, so a field that came or went shows once, not once per line.
    campuri = collections.Counter(re.sub(r"^[^.]*\.|\[\d+\]", "", c) for c, _, _ in texte)
    for camp, n in campuri.most_common():
        print(f"  text   {camp or '(line)'}: {n} differences")
    for cale, a, b in texte[:10]:
        print(f"  text   {cale}: {a!r} -> {b!r}"[:300])
    for cale, a, b in dubluri:
        print(f"  double {cale}: {a!r} -> {b!r} ({ulps(a, b)} ulp)")
    sys.exit(1 if texte else 0)


if __name__ == "__main__":
    main()
