#!/usr/bin/env bash
# Installs the built program with `cmake --install` into a temporary DESTDIR and checks the
# installed copy from another folder: the command line answers without a display, the program
# starts offscreen on a page, the installed data is found (qm_installed_checks, copied into the
# installed bin/), and nothing is written into the installed folders meanwhile.
# Usage: run-installed.sh BUILD_DIR CHECKS_PROGRAM VERSION
set -euo pipefail
build="$1" checks="$2" version="$3"
work="$build/install-test"
rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/dest/usr"
bin="$prefix/bin"
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

id=com.brannoc.Quillmark
for file in bin/quillmark share/quillmark/ref/htmltags.ref share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
    [[ -s "$prefix/$file" ]] || fail "$file is not installed"
done
for size in 48 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [[ "$(identify -format '%wx%h' "$png")" == "${size}x${size}" ]] || fail "$png is not $size px"
done

cp "$checks" "$bin/"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/config" XDG_CACHE_HOME="$HOME/cache" XDG_DATA_HOME="$HOME/data"
snapshot() { (cd "$work/dest" && find . -printf '%p %s %T@\n' | sort); }
snapshot >"$work/before"
cd "$work/elsewhere"

# The command line is answered before any display is opened: the xcb platform without DISPLAY
# would abort the program if it got that far.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
[[ "$("${no_display[@]}" "$bin/quillmark" --version)" == "Quillmark $version" ]] ||
    fail "--version"
"${no_display[@]}" "$bin/quillmark" --help | grep -q '^Usage: quillmark' || fail "--help"
status=0
"${no_display[@]}" "$bin/quillmark" --frobnicate page.html 2>"$work/error" || status=$?
[[ $status -eq 2 ]] || fail "an unknown option ends with status $status, not 2"
grep -q -- "'--frobnicate'" "$work/error" || fail "the error does not name the option"

# The installed program on a page, offscreen: it starts and listens for later copies.
printf '<HTML><BODY>page</BODY></HTML>\r\n' >page.html
QT_QPA_PLATFORM=offscreen "$bin/quillmark" page.html &
program=$!
for _ in $(seq 300); do
    [[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ]] && break
    kill -0 $program 2>/dev/null || fail "the installed program ended at start"
    sleep 0.2
done
[[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ]] || fail "the installed program does not listen"
# With a copy running, --version still prints instead of handing anything over.
[[ "$("$bin/quillmark" --version)" == "Quillmark $version" ]] || fail "--version beside a copy"
kill -0 $program 2>/dev/null || fail "the installed program ended"
kill $program
wait $program || true

QT_QPA_PLATFORM=offscreen "$bin/$(basename "$checks")"

snapshot >"$work/after"
diff "$work/before" "$work/after" || fail "files changed in the installed folders"
echo "installed copy checked in $work"
