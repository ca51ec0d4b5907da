#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages given as arguments that are not installed yet,
# without the packages they only recommend. Runs apt-get update only when
# something is missing; uses sudo when not root. Says one line; apt's and
# dpkg's own output goes to a log, whose name and last lines are shown when
# the install fails.
set -euo pipefail

missing=()
for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    echo "Needs root or sudo to install: ${missing[*]}" >&2
    exit 1
fi

log_dir="${XDG_CACHE_HOME:-$HOME/.cache}/ronberika"
mkdir -p "$log_dir"
log="$log_dir/apt.log"
if [ ${#missing[@]} -eq 1 ]; then
    echo "Installing 1 package (${missing[0]})…"
else
    echo "Installing ${#missing[@]} packages…"
fi
# apt-get's lock timeout covers dpkg's lock, not the package lists' one that
# an update takes: while another apt (an automatic update, a second set-up
# command) holds that, wait for it, up to ten minutes, instead of failing.
apt_update() {
    local try out
    for try in $(seq 60); do
        if out=$("$@" apt-get -o DPkg::Lock::Timeout=600 update -q 2>&1); then
            echo "$out"
            return 0
        fi
        echo "$out"
        grep -q "Could not get lock" <<<"$out" || return 1
        sleep 10
    done
    return 1
}
{
    echo "== $(date -u '+%F %T') installing: ${missing[*]}"
    apt_update "${sudo[@]}" &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}" &&
        # fontconfig may be set up before the fonts of the same run: bring the
        # system's font cache up to date, or every program would build its own.
        { ! command -v fc-cache >/dev/null || "${sudo[@]}" fc-cache -s -f; }
} >>"$log" 2>&1 </dev/null || {
    rc=$?
    tail -n 20 "$log" >&2
    echo "Installing ${missing[*]} failed ($rc); apt's output is in $log" >&2
    exit 1
}
