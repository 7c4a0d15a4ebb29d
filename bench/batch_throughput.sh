#!/usr/bin/env bash
# Times "storagecalc batch" on 1,000,000 mixed lines, end to end: process
# start, reading, answering and writing. Prints the best of a few runs and
# fails below the floor of 2 million lines a second.
#   bench/batch_throughput.sh path/to/storagecalc [lines]
set -euo pipefail

storagecalc=${1:?usage: batch_throughput.sh path/to/storagecalc [lines]}
lines=${2:-1000000}
floor=2000000
runs=5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both commands, every channel count, fractional and whole bit rates, and the
# full range of hours and storage, so no answer path is left out.
awk -v n="$lines" 'BEGIN {
    split("2 4 8 12 16", channels, " ")
    for (i = 0; i < n; i++) {
        if (i % 2) printf "storage,%d.%d,%d,%d\n", 1 + i % 4999, i % 10, channels[1 + i % 5], 1 + i % 2000
        else       printf "time,%d,%d,%d\n", 1 + i % 5000, channels[1 + (i / 2) % 5], 1 + (i * 7) % 2000
    }
}' >"$work/in.txt"

best=
for ((run = 0; run < runs; run++)); do
    start=$(date +%s%N)
    "$storagecalc" batch <"$work/in.txt" >"$work/out.txt"
    end=$(date +%s%N)
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done

answered=$(wc -l <"$work/out.txt")
if [ "$answered" -ne "$lines" ] || grep -q '^error' "$work/out.txt"; then
    echo "batch_throughput: expected $lines answers, got $answered (or an error line)" >&2
    exit 1
fi
awk -v ns="$best" -v n="$lines" -v floor="$floor" 'BEGIN {
    rate = n / (ns / 1e9)
    printf "storagecalc batch: %d lines in %.3f s (best of %d), %.0f ns per line, %.2f M lines/s\n", n, ns / 1e9, '"$runs"', ns / n, rate / 1e6
    if (rate < floor) { printf "below the floor of %.1f M lines/s\n", floor / 1e6; exit 1 }
}'
