#!/usr/bin/env bash
# Builds the Debian package from a build tree into a private directory and
# checks it as a distribution's reviewer would, then what a workstation gets
# from it: the exact file list, the control fields, lintian, the AppStream
# metadata, the desktop entry, the icons, the changelog and copyright file,
# the man pages, the binaries' hardening, and the packaged programs themselves.
# Usage: smoke_test.sh CPACK BUILD_DIR SOURCE_DIR VERSION
# Exit status: 0 passed, 1 failed, 77 skipped (not a Debian system).
set -uo pipefail

cpack=$1 build=$2 source=$3 version=$4
id=org.example.olmera

if ! command -v dpkg-deb >/dev/null; then
    echo "skipped: dpkg-deb is not available"
    exit 77
fi

# The checkers are part of the test: a missing one must not pass silently.
missing=()
for tool in lintian:lintian appstreamcli:appstream desktop-file-validate:desktop-file-utils \
    rsvg-convert:librsvg2-bin identify:imagemagick compare:imagemagick \
    hardening-check:devscripts dpkg-parsechangelog:dpkg-dev groff:groff; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool%%:*} (package ${tool#*:})")
done
if ((${#missing[@]})); then
    printf 'FAIL: missing %s\n' "${missing[@]}"
    echo "scripts/setup installs them"
    exit 1
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A private directory: several runs (ctest -j, other developers) never meet.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/olmera-package.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FAIL: cpack could not build the package (dpkg-shlibdeps comes with dpkg-dev)"
    exit 1
fi
deb="$tmp/out/olmera_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    cat "$tmp/cpack.log"
    echo "FAIL: no $deb"
    exit 1
fi

# 1. Exactly these files, so nothing else (libraries, tests) slips in.
icons=""
for n in 16 32 48 64 128 256; do
    icons+="./usr/share/icons/hicolor/${n}x$n/apps/olmera.png"$'\n'
done
expected=$(sort <<EOF
./usr/bin/olmera
./usr/bin/olmera-replay
./usr/share/applications/$id.desktop
./usr/share/doc/olmera/changelog.Debian.gz
./usr/share/doc/olmera/changelog.gz
./usr/share/doc/olmera/copyright
${icons}./usr/share/icons/hicolor/scalable/apps/olmera.svg
./usr/share/man/man1/olmera-replay.1.gz
./usr/share/man/man1/olmera.1.gz
./usr/share/metainfo/$id.metainfo.xml
EOF
)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if [ "$actual" != "$expected" ]; then
    fail "the package's files differ from the expected list"
    diff <(echo "$expected") <(echo "$actual")
fi

# 2. Control fields: computed library dependencies plus the run-time ones.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = olmera ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[[ $(field Section) =~ ^(misc|utils)$ ]] || fail "Section is '$(field Section)'"
depends=$(field Depends)
for d in libc6 libqt6widgets6 libqt6gui6 qt6-qpa-plugins fonts-liberation; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
done
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$(field Recommends)" \
    || fail "Recommends lacks qt6-wayland: $(field Recommends)"

# 3. lintian, at every level. A tag may stay only in the package's overrides
#    file, only if it is pedantic or informational, and only with a reason.
#    The verdict is read from the report: with overrides shown, lintian's own
#    --fail-on would count the overridden tags too. (Its complaint about
#    running as root goes to standard error.)
report=$(lintian --display-info --display-experimental --pedantic --show-overrides \
    --fail-on none "$deb" 2>"$tmp/lintian.err")
status=$?
tags=$(grep -v '^[ON]: ' <<<"$report")  # O: overridden, N: the override's reason
if ((status)) || [ -n "$tags" ]; then
    fail "lintian (exit status $status) reports:"
    echo "$tags"
    cat "$tmp/lintian.err"
fi
for tag in $(awk '$1 == "O:" {print $3}' <<<"$report" | sort -u); do
    visibility=$(lintian-explain-tags "$tag" | sed -n 's/^N: *Visibility: //p')
    [[ $visibility =~ ^(info|pedantic)$ ]] || fail "lintian tag $tag ($visibility) is overridden"
done

# 4. The files themselves, as unpacked from the package.
root=$tmp/root
dpkg-deb -x "$deb" "$root" || exit 1

overrides=$root/usr/share/lintian/overrides/olmera
if [ -f "$overrides" ]; then
    awk '!/^#/ && NF && prev !~ /^#/ {print "no reason given for: " $0; bad = 1}
         {prev = $0} END {exit bad}' "$overrides" || fail "lintian overrides without a reason"
fi

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
grep -qx 'Exec=olmera' "$desktop" || fail "Exec is not olmera"
grep -qx 'Icon=olmera' "$desktop" || fail "Icon is not olmera"
for word in credit rata DAE loan installment; do
    grep -Eq "^Keywords=(.*;)?$word;" "$desktop" || fail "Keywords lack '$word'"
done

metainfo=$root/usr/share/metainfo/$id.metainfo.xml
if ! appstreamcli validate --no-net --pedantic "$metainfo" >"$tmp/appstream.log" 2>&1; then
    fail "appstreamcli validate refuses the metadata:"
    cat "$tmp/appstream.log"
fi
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch $id.desktop"
latest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$latest" = "$version" ] || fail "the metadata's latest release is '$latest', not $version"

# The icons: each size is the committed image (those the window is built
# with among them) and has its size; the SVG renders, and at 256 pixels it is
# the 256-pixel image (up to antialiasing).
for n in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${n}x$n/apps/olmera.png
    cmp -s "$source/src/ui/images/icoana$n.png" "$png" \
        || fail "the ${n}px icon is not src/ui/images/icoana$n.png"
    size=$(identify -format '%wx%h' "$png" 2>&1)
    [ "$size" = "${n}x$n" ] || fail "the ${n}px icon measures $size"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/olmera.svg
cmp -s "$source/src/ui/images/icoana.svg" "$svg" || fail "the scalable icon is not src/ui/images/icoana.svg"
if rsvg-convert -w 256 -h 256 "$svg" -o "$tmp/svg256.png"; then
    # RMSE from 0 to 1; the two renderers' antialiasing differs by under 0.01.
    rmse=$(compare -metric RMSE "$tmp/svg256.png" \
        "$root/usr/share/icons/hicolor/256x256/apps/olmera.png" null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p')
    awk -v e="$rmse" 'BEGIN {exit !(e != "" && e < 0.03)}' \
        || fail "the SVG icon does not look like the 256px one (RMSE '$rmse')"
else
    fail "rsvg-convert cannot render the SVG icon"
fi

# The changelogs: the Debian one names this version first, the upstream one
# is written from it.
doc=$root/usr/share/doc/olmera
zcat "$doc/changelog.Debian.gz" >"$tmp/changelog" || fail "changelog.Debian.gz is not gzip"
latest=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version 2>&1)
[ "$latest" = "$version" ] || fail "the changelog's latest version is '$latest', not $version"
first=$(zcat "$doc/changelog.gz" | head -1)
[[ $first == "Olmera Simulator $version ("* ]] || fail "the upstream changelog starts with '$first'"

# The copyright file carries LICENSE's holder and text (its last paragraph,
# indented, with a period for an empty line).
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
grep -qx "Copyright: $holder" "$doc/copyright" || fail "the copyright file does not name '$holder'"
if ! diff <(sed '1,/^Copyright (c)/d' "$source/LICENSE" | sed '1{/^$/d}' | sed 's/^$/./; s/^/ /') \
    <(tac "$doc/copyright" | sed '/^License: Expat$/q' | tac | tail -n +2) >"$tmp/licence.diff"; then
    fail "the copyright file's licence text differs from LICENSE:"
    cat "$tmp/licence.diff"
fi

for page in olmera olmera-replay; do
    f=$root/usr/share/man/man1/$page.1.gz
    warnings=$( (zcat "$f" | groff -man -Tutf8 -ww -z) 2>&1)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
    zcat "$f" | head -1 | grep -q "\"olmera $version\"" || fail "man page $page is not for $version"
done

# 5. The binaries are hardened as Debian's flags ask (control-flow protection
#    is not among Debian 12's flags).
hardening-check --nocfprotection "$root/usr/bin/olmera" "$root/usr/bin/olmera-replay" \
    >"$tmp/hardening.log" 2>&1 || {
    fail "hardening-check:"
    cat "$tmp/hardening.log"
}

# 6. The packaged programs: the window answers --version with no display at all.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/olmera" --version 2>&1)
[ "$out" = "olmera $version" ] || fail "olmera --version says '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/olmera" --help 2>&1)
grep -q "MIT licence" <<<"$out" || fail "olmera --help does not name the licence"
out=$("$root/usr/bin/olmera-replay" --version 2>&1)
[ "$out" = "olmera-replay $version" ] || fail "olmera-replay --version says '$out'"

# The README's example: income 3000, 12 months, standard insurance, goods typed.
json=$(printf 'set vn 3000\nset tbdurcred 12\nselect cbasig 1\ntype tbvp 1000\n' \
    | "$root/usr/bin/olmera-replay" --json) || fail "olmera-replay failed on the example"
check() {  # control name, shown text (a text box's text or a label's caption)
    local shown=${2//./\\.}
    grep -Eq "\"$1\":\\{[^}]*\"(text|caption)\":\"$shown\"" <<<"$json" \
        || fail "$1 does not show '$2': $(grep -Eo "\"$1\":\\{[^}]*\\}" <<<"$json")"
}
check tbdob ' 16.70%'
check lbcomisgest '22.00'
check lbrata '116.07'
check tbratakelm '116.07'
check lbasig '4.84'
check bnr '3.87  %'
check tbsumacc '9851.28'
check lbdobaferenta '392.79'
check lbdae '80.28 %'

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package $(basename "$deb") passed: files, control fields, lintian, AppStream, desktop entry," \
    "icons, changelogs, copyright, man pages, hardening, programs"
