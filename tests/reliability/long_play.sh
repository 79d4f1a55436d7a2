#!/bin/sh
# A seeded month of play through the stall simulator (catch-ups, drags, menus,
# stocking, rewards; saves through the writer thread). Fails on an exit other
# than 0, a sanitizer report, or a log line of the game naming an error. With
# ODEN_SOAK set, four seeds instead of one.
#
#   long_play.sh SIMULATE OUT_DIR
set -eu
simulate=$1
out=$2
seeds=1
if [ -n "${ODEN_SOAK:-}" ] && [ "${ODEN_SOAK}" != 0 ]; then seeds="1 2 3 4"; fi
rm -rf "$out"
mkdir -p "$out"
for seed in $seeds; do
  run="$out/seed-$seed"
  if ! "$simulate" --days 30 --seed "$seed" --player casual --out "$run" > "$run.log" 2>&1; then
    echo "seed $seed: the simulator failed"; tail -n 50 "$run.log"; exit 1
  fi
  if grep -E "ERROR: AddressSanitizer|runtime error:|WARNING: ThreadSanitizer|ERROR: LeakSanitizer" "$run.log"; then
    echo "seed $seed: a sanitizer report"; exit 1
  fi
  if ! grep -q "log lines naming an error or exception: 0" "$run/summary.txt"; then
    echo "seed $seed: the game logged errors"; cat "$run/summary.txt"; exit 1
  fi
  echo "seed $seed: 30 days played, no report"
done
