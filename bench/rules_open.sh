#!/usr/bin/env bash
# rules_open.sh RULES_OPEN [RUNS]
#
# The rules window's first open (bench/rules_open.cpp) at scale 1 and 2,
# offscreen: the pictures drawn by the program against the reference that
# decodes them from PNG files, as the program used to.  Instructions counted
# by callgrind over the open alone (one run each; skipped without valgrind)
# and wall times (medians of RUNS runs, 7 unless given), as ratios of the
# program to the reference, and the program's scale 2 to its scale 1.
# Prints figures only.
set -euo pipefail
program=$1 runs=${2:-7}
export QT_QPA_PLATFORM=offscreen

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

declare -A ms instructions pixels
for scale in 1 2; do
    for mode in decoded drawn; do
        times=()
        for ((i = 0; i < runs; i++)); do
            out=$(QT_SCALE_FACTOR=$scale "$program" $mode)
            times+=("$(awk '/^open/ {print $2}' <<<"$out")")
            pixels[$mode$scale]=$(awk '/^pixels/ {print $2}' <<<"$out")
        done
        ms[$mode$scale]=$(printf '%s\n' "${times[@]}" | median)
        if command -v valgrind >/dev/null; then
            instructions[$mode$scale]=$(QT_SCALE_FACTOR=$scale valgrind --tool=callgrind --callgrind-out-file=/dev/null \
                --toggle-collect='*OpenRulesFirstTime*' "$program" $mode 2>&1 | awk '/Collected/ {print $4}')
        fi
    done
done

echo "The rules window's first open (offscreen; wall times medians of $runs runs):"
for scale in 1 2; do
    printf '  scale %s  drawn %8.2f ms  decoded (the old way) %8.2f ms  ratio %.2f' \
        $scale "${ms[drawn$scale]}" "${ms[decoded$scale]}" "$(awk "BEGIN {print ${ms[drawn$scale]} / ${ms[decoded$scale]}}")"
    if [ -n "${instructions[drawn$scale]:-}" ]; then
        printf ';  instructions %s against %s, ratio %.2f' "${instructions[drawn$scale]}" "${instructions[decoded$scale]}" \
            "$(awk "BEGIN {print ${instructions[drawn$scale]} / ${instructions[decoded$scale]}}")"
    fi
    printf ';  pixels held %s against %s\n' "${pixels[drawn$scale]}" "${pixels[decoded$scale]}"
done
printf '  drawn, scale 2 against scale 1: wall %.2f' "$(awk "BEGIN {print ${ms[drawn2]} / ${ms[drawn1]}}")"
[ -n "${instructions[drawn1]:-}" ] &&
    printf ', instructions %.2f' "$(awk "BEGIN {print ${instructions[drawn2]} / ${instructions[drawn1]}}")"
printf '\n'
