#!/usr/bin/env bash
# run_fuzz.sh TARGET SEED_CORPUS WORK_DIR SECONDS
# Runs one fuzz target for a bounded time on a fresh copy of its seed corpus. A crash, hang or leak
# fails the case and leaves its input in WORK_DIR/artifacts/, to be kept in the seed corpus.
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp -r "$seeds"/. "$work/corpus/"
cd "$work"
set +e
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" corpus >"$work/fuzz.log" 2>&1
status=$?
set -e
tail -n 40 "$work/fuzz.log"
if [ "$status" -ne 0 ]; then
    echo "finding kept in: $(ls -d "$work"/artifacts/* 2>/dev/null | tr '\n' ' ')"
fi
exit "$status"
