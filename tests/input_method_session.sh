#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the input-method test on a desktop of its own: Xvfb, a session bus and
# ibus with mozc on in hiragana, with a fresh HOME. Mozc will not run as root,
# so as root the whole desktop runs as nobody (setpriv).
#
#   input_method_session.sh TEST_PROGRAM
#
# Exits 77 (skipped) with the reason when such a desktop cannot start; under
# CI=true that is a failure, with the same reason. Every wait is bounded.
set -uo pipefail

SKIP=77
program=$1

skip() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1 (CI=true: the input method must be reached)"
        exit 1
    fi
    echo "SKIP: $1"
    exit "$SKIP"
}

if [ "${2:-}" != --inside ]; then
    for tool in Xvfb dbus-daemon ibus-daemon ibus xdotool setpriv /usr/lib/ibus-mozc/ibus-engine-mozc \
        /usr/lib/mozc/mozc_server; do
        command -v "$tool" >/dev/null || skip "$tool is missing"
    done
    work=$(mktemp -d) || skip "no temporary folder"
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    # nobody may not reach the build tree (a clone under a folder only its
    # owner can enter): the desktop runs copies of this script and the program.
    # So is a tool the PATH finds there first (a stand-in the build tree made).
    cp "$0" "$work/session.sh" && cp "$program" "$work/program" || skip "cannot copy the test into $work"
    program=$work/program
    mkdir "$work/bin" || skip "cannot make $work/bin"
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
        for tool in Xvfb dbus-daemon ibus-daemon ibus xdotool; do
            found=$(command -v "$tool")
            "${as_user[@]}" test -x "$found" || cp "$found" "$work/bin/" || skip "cannot copy $found into $work"
        done
        chown -R nobody:nogroup "$work"
    fi
    # A clean environment, but the sanitizers' settings (the sanitizer tree).
    keep=()
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS ASAN_SYMBOLIZER_PATH LLVM_SYMBOLIZER_PATH; do
        [ -n "${!name:-}" ] && keep+=("$name=${!name}")
    done
    "${as_user[@]}" env -i PATH="$work/bin:$PATH" HOME="$work/home" TMPDIR="$work" CI="${CI:-}" \
        LANG=C.UTF-8 "${keep[@]}" bash -c 'cd "$1" && exec bash session.sh "$2" --inside "$1"' _ "$work" "$program"
    exit $?
fi

work=$3
mkdir -p "$HOME/.config/mozc" "$work/run" || skip "cannot make the session's folders"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$HOME/.config"
# Mozc on from the start, in hiragana, as a Japanese learner leaves it.
cat >"$HOME/.config/mozc/ibus_config.textproto" <<'EOF'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
EOF

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

Xvfb -displayfd 1 -screen 0 1280x960x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start: $(tail -1 "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>&1) ||
    skip "the session bus did not start: $bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 <<<"$bus")
pids+=("$(sed -n 2p <<<"$bus")")

ibus-daemon --panel=disable --emoji-extension=disable --replace >"$work/ibus.log" 2>&1 &
ibus_pid=$!
pids+=($ibus_pid)
engine=
for _ in $(seq 100); do
    kill -0 "$ibus_pid" 2>/dev/null || break  # the daemon has ended: no engine will come
    # Setting the engine reports failure even when it takes; ask again.
    ibus engine mozc-jp >/dev/null 2>&1
    engine=$(ibus engine 2>/dev/null)
    [ "$engine" = mozc-jp ] && break
    sleep 0.1
done
[ "$engine" = mozc-jp ] || skip "ibus did not take the mozc engine: $(tail -1 "$work/ibus.log")"
# Qt finds the daemon through the file it writes (the test program has a
# HOME of its own, so the file is named).
address_file=$(ls "$XDG_CONFIG_HOME"/ibus/bus/* 2>/dev/null | head -1)
[ -n "$address_file" ] || skip "ibus wrote no address file"
export IBUS_ADDRESS_FILE=$address_file QT_IM_MODULE=ibus QT_QPA_PLATFORM=xcb

"$program"
