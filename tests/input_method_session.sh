#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the input-method test on a desktop of its own: Xvfb, a session bus and
# an input method (ibus, or fcitx5 as Debian's Japanese desktop installs it)
# with mozc on in hiragana, with a fresh HOME. Mozc will not run as root, so
# as root the whole desktop runs as nobody (setpriv).
#
#   input_method_session.sh ibus|fcitx5 TEST_PROGRAM
#
# Exits 77 (skipped) with the reason when such a desktop cannot start; under
# CI=true that is a failure, with the same reason. Every wait is bounded.
set -uo pipefail

SKIP=77
im=${1:-}
program=${2:-}

skip() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: $1 (CI=true: the input method must be reached)"
        exit 1
    fi
    echo "SKIP: $1"
    exit "$SKIP"
}

case $im in
    ibus) daemons=(ibus-daemon ibus) parts=(/usr/lib/ibus-mozc/ibus-engine-mozc) ;;
    # Mozc's module for fcitx5 and the plug-in Qt 6 talks to fcitx5 through.
    fcitx5) daemons=(fcitx5 dbus-send) parts=(/usr/lib/*/fcitx5/fcitx5-mozc.so
        /usr/lib/*/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so) ;;
    *) echo "usage: $0 ibus|fcitx5 TEST_PROGRAM" >&2; exit 2 ;;
esac

if [ "${3:-}" != --inside ]; then
    for tool in Xvfb dbus-daemon "${daemons[@]}" xdotool setpriv /usr/lib/mozc/mozc_server; do
        command -v "$tool" >/dev/null || skip "$tool is missing"
    done
    for part in "${parts[@]}"; do
        [ -e "$part" ] || skip "$part is missing"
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
        for tool in Xvfb dbus-daemon "${daemons[@]}" xdotool; do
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
        LANG=C.UTF-8 "${keep[@]}" bash -c 'cd "$1" && exec bash session.sh "$2" "$3" --inside "$1"' _ \
        "$work" "$im" "$program"
    exit $?
fi

work=$4
mkdir -p "$HOME/.config/mozc" "$HOME/.config/fcitx5" "$work/run" || skip "cannot make the session's folders"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$HOME/.config"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    # Mozc's server leaves its parent and outlives the desktop: this
    # session's own is the one with this session's HOME.
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/} pid=${pid%/environ}
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == mozc_* ]] &&
            grep -qzx "HOME=$HOME" "$environ" 2>/dev/null && kill "$pid" 2>/dev/null
    done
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

# Mozc on from the start, in hiragana, as a Japanese learner leaves it.
start_ibus() {
    cat >"$HOME/.config/mozc/ibus_config.textproto" <<'END'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
END
    ibus-daemon --panel=disable --emoji-extension=disable --replace >"$work/ibus.log" 2>&1 &
    local daemon=$! engine=
    pids+=($daemon)
    for _ in $(seq 100); do
        kill -0 "$daemon" 2>/dev/null || break  # the daemon has ended: no engine will come
        # Setting the engine reports failure even when it takes; ask again.
        ibus engine mozc-jp >/dev/null 2>&1
        engine=$(ibus engine 2>/dev/null)
        [ "$engine" = mozc-jp ] && break
        sleep 0.1
    done
    [ "$engine" = mozc-jp ] || skip "ibus did not take the mozc engine: $(tail -1 "$work/ibus.log")"
    # Qt finds the daemon through the file it writes (the test program has a
    # HOME of its own, so the file is named).
    local address_file
    address_file=$(ls "$XDG_CONFIG_HOME"/ibus/bus/* 2>/dev/null | head -1)
    [ -n "$address_file" ] || skip "ibus wrote no address file"
    export IBUS_ADDRESS_FILE=$address_file QT_IM_MODULE=ibus
}

# The group a Japanese desktop sets up: the US keyboard, then mozc, and every
# new input context active, that is on mozc.
start_fcitx5() {
    cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'END'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
END
    cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'END'
[Behavior]
ActiveByDefault=True
END
    fcitx5 --replace >"$work/fcitx5.log" 2>&1 &
    local daemon=$! group=
    pids+=($daemon)
    for _ in $(seq 100); do
        kill -0 "$daemon" 2>/dev/null || break
        # Asked before the name is ours, the bus would start a fcitx5 of its
        # own (D-Bus activation), not the one started here.
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q 'boolean true'; then
            group=$(dbus-send --session --print-reply --dest=org.fcitx.Fcitx5 /controller \
                org.fcitx.Fcitx.Controller1.InputMethodGroupInfo string:Default 2>/dev/null)
            [[ $group == *'"mozc"'* ]] && break
        fi
        sleep 0.1
    done
    [[ $group == *'"mozc"'* ]] || skip "fcitx5 did not start with mozc: $(tail -1 "$work/fcitx5.log")"
    export QT_IM_MODULE=fcitx
}

"start_$im"
QT_QPA_PLATFORM=xcb "$program"
