#!/usr/bin/env bash
# Builds the Debian package from a build tree into a private directory and
# checks what a workstation would get from it: the exact file list, the
# control fields, the desktop entry, and the packaged programs themselves.
# Usage: smoke_test.sh CPACK BUILD_DIR SOURCE_DIR VERSION
# Exit status: 0 passed, 1 failed, 77 skipped (not a Debian system).
set -uo pipefail

cpack=$1 build=$2 source=$3 version=$4

if ! command -v dpkg-deb >/dev/null; then
    echo "skipped: dpkg-deb is not available"
    exit 77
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
#    The man pages may be compressed or not, depending on gzip at build time.
expected="./usr/bin/olmera
./usr/bin/olmera-replay
./usr/share/applications/olmera.desktop
./usr/share/icons/hicolor/16x16/apps/olmera.png
./usr/share/icons/hicolor/32x32/apps/olmera.png
./usr/share/icons/hicolor/48x48/apps/olmera.png
./usr/share/man/man1/olmera-replay.1
./usr/share/man/man1/olmera.1"
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's/\.gz$//' | sort)
if [ "$actual" != "$expected" ]; then
    fail "the package's files differ from the expected list"
    diff <(echo "$expected") <(echo "$actual")
fi

# 2. Control fields: computed library dependencies plus the two run-time ones.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = olmera ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for d in libc6 libqt6widgets6 libqt6gui6 qt6-qpa-plugins fonts-liberation; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# 3. The files themselves, as unpacked from the package.
root=$tmp/root
dpkg-deb -x "$deb" "$root" || exit 1

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/olmera.desktop" \
        || fail "desktop-file-validate refuses the desktop entry"
else
    fail "desktop-file-validate is missing (package desktop-file-utils)"
fi
grep -qx 'Exec=olmera' "$root/usr/share/applications/olmera.desktop" || fail "Exec is not olmera"
grep -qx 'Icon=olmera' "$root/usr/share/applications/olmera.desktop" || fail "Icon is not olmera"

for n in 16 32 48; do
    cmp -s "$source/src/ui/images/icoana$n.png" "$root/usr/share/icons/hicolor/${n}x$n/apps/olmera.png" \
        || fail "the ${n}px icon is not the window's icon"
done

if command -v groff >/dev/null; then
    for page in olmera olmera-replay; do
        f=$(ls "$root/usr/share/man/man1/$page.1"*)
        warnings=$( (zcat -f "$f" | groff -man -Tutf8 -ww -z) 2>&1)
        [ -z "$warnings" ] || fail "man page $page: $warnings"
    done
fi

# 4. The packaged programs: the window answers --version with no display at all.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/olmera" --version 2>&1)
[ "$out" = "olmera $version" ] || fail "olmera --version says '$out'"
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
echo "package $(basename "$deb") passed: files, control fields, desktop entry, icons, man pages, programs"
