#!/usr/bin/env bash
# Builds the Debian package and checks it as a user would meet it: desktop entry and AppStream
# metadata valid, lintian without errors, every file in place, manuals and icons sound, and the
# unpacked game running under Xvfb with its pictures on screen.
#
# Usage: tools/check-package.sh [BUILD_DIR]   (default: build, already configured)
# Needs dpkg-dev, lintian, desktop-file-utils, appstream, librsvg2-bin, man-db and what
# tools/e2e.sh needs. Exit 0 when every check passes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build}")
app_id=org.dravento.plumbrix_puzzle
work=$(mktemp -d "${TMPDIR:-/tmp}/plumbrix-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-package: FAIL: $*" >&2
    exit 1
}
step() { echo "check-package: [${SECONDS}s] $*"; }

for tool in dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli rsvg-convert \
    identify compare man; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (run scripts/setup.sh)"
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no configured build in $build"

step "building the package"
cmake --build "$build" --target package >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "the package was not built"
}
deb="$build/plumbrix-puzzle_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"
echo "check-package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

step "unpacking and listing"
root="$work/root"
dpkg -x "$deb" "$root"
expected="usr/games/plumbrix-puzzle
usr/games/plumbrix-solutions
usr/share/applications/plumbrix-puzzle.desktop
usr/share/doc/plumbrix-puzzle/changelog.gz
usr/share/doc/plumbrix-puzzle/copyright
usr/share/man/man6/plumbrix-puzzle.6.gz
usr/share/man/man6/plumbrix-solutions.6.gz
usr/share/metainfo/$app_id.metainfo.xml
usr/share/icons/hicolor/scalable/apps/plumbrix-puzzle.svg"
sizes="16 32 48 64 128 256 512"
for size in $sizes; do
    expected+=$'\n'"usr/share/icons/hicolor/${size}x$size/apps/plumbrix-puzzle.png"
done
diff <(sort <<<"$expected") <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
    fail "the package's files differ from the list above (< missing, > unexpected)"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
    fail "Depends lacks what dpkg-shlibdeps finds: $depends"

step "desktop entry and AppStream metadata"
desktop-file-validate "$root/usr/share/applications/plumbrix-puzzle.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream releases lack version $version"

step "lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

step "icons"
for size in $sizes; do
    got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/plumbrix-puzzle.png")
    [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon is $got"
done
# The scalable icon, drawn from the same shapes, must look like the 256-pixel one.
rsvg-convert -w 256 -h 256 -o "$work/svg.png" \
    "$root/usr/share/icons/hicolor/scalable/apps/plumbrix-puzzle.svg" || fail "the SVG icon does not render"
rmse=$(compare -metric RMSE "$work/svg.png" \
    "$root/usr/share/icons/hicolor/256x256/apps/plumbrix-puzzle.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/') || true
awk -v e="$rmse" 'BEGIN { exit !(e != "" && e < 0.02) }' ||
    fail "the SVG icon differs from the 256-pixel icon (RMSE $rmse)"

step "programs and manuals"
game="$root/usr/games/plumbrix-puzzle"
solutions="$root/usr/games/plumbrix-solutions"
# No display at all: --version must not need one.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" --version)" = \
    "plumbrix-puzzle $version" ] || fail "plumbrix-puzzle --version"
[ "$("$solutions" --version)" = "plumbrix-solutions $version" ] || fail "plumbrix-solutions --version"
for page in plumbrix-puzzle plumbrix-solutions; do
    file="$root/usr/share/man/man6/$page.6.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 \
        >/dev/null) || fail "man cannot show $page(6)"
    [ -z "$warnings" ] || fail "$page(6) has troff warnings: $warnings"
    zgrep -q "^\.TH .*$version" "$file" || fail "$page(6) does not name version $version"
done
example=$("$solutions" --help | sed -n '/^  Example:$/{n;s/^ *//;p}')
[ -n "$example" ] || fail "plumbrix-solutions --help shows no example record"
zcat "$root/usr/share/man/man6/plumbrix-solutions.6.gz" | sed 's/\\-/-/g' | grep -qxF "$example" ||
    fail "plumbrix-solutions(6) lacks the example record of --help"

step "the unpacked game under Xvfb"
PLUMBRIX_BIN="$game" PLUMBRIX_E2E_START_ONLY=1 "$here/e2e.sh" "$build/package-screenshot.png" ||
    fail "the unpacked game did not play"

step "passed"
