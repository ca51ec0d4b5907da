#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Times building every verb verbiste knows (build --all) against verbiste's own
# french-conjugator conjugating the same verbs, in one run, and prints a table.
# Usage: bash bench/verbdata.sh [ROUNDS]   (builds the tool first if needed)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-10}
build="$here/build"
tool="$build/tools/ronberika-verbs"
[ -x "$tool" ] || { cmake -S "$here" -B "$build" -G Ninja >/dev/null && cmake --build "$build" --target ronberika-verbs; }
command -v french-conjugator >/dev/null || { echo "french-conjugator (Debian package verbiste) is needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
french-conjugator --all-infinitives >"$work/verbs.txt"

now() { date +%s.%N; }
ours=() theirs=()
for ((i = 0; i < rounds; i++)); do
    # Alternate the order so neither side always runs on a warmer cache.
    for side in $([ $((i % 2)) -eq 0 ] && echo "ours theirs" || echo "theirs ours"); do
        t0=$(now)
        if [ "$side" = ours ]; then
            "$tool" build --all -o "$work/fra_verb.dat" 2>"$work/build.log"
        else
            french-conjugator <"$work/verbs.txt" >"$work/conjugated.txt"
        fi
        t1=$(now)
        took=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
        if [ "$side" = ours ]; then ours+=("$took"); else theirs+=("$took"); fi
    done
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
m_ours=$(median "${ours[@]}")
m_theirs=$(median "${theirs[@]}")
read_verbs=$(wc -l <"$work/verbs.txt")
written=$(( $(stat -c %s "$work/fra_verb.dat") / 1060 ))

echo "$(date -u +%Y-%m-%d), $(nproc) cores, median of $rounds rounds"
echo
echo "| run | verbs | median time (s) | ratio |"
echo "|---|---|---|---|"
printf '| `ronberika-verbs build --all` | %d in, %d written | %.3f | %.2f |\n' "$read_verbs" "$written" "$m_ours" "$(awk -v a="$m_ours" -v b="$m_theirs" 'BEGIN { print a / b }')"
printf '| `french-conjugator`, same verbs | %d | %.3f | 1.00 |\n' "$read_verbs" "$m_theirs"
