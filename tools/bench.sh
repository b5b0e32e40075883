#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the benchmark programs, runs every one of them with its honest defaults (the cases'
# repetitions interleaved at random, medians of CPU time), and prints one table of the figures
# against their goals. Each program's console output and JSON stay in the folder it names.
#
#   tools/bench.sh [--quick] [BUILD_DIR]     BUILD_DIR defaults to "build"
#
# --quick runs 3 repetitions of every case instead of each program's own number.
set -euo pipefail

usage() {
    sed -n '5,10s/^# \{0,1\}//p' "$0"
}

build=build
quick=0
while (($# > 0)); do
    case "$1" in
    --quick) quick=1 ;;
    -h | --help)
        usage
        exit 0
        ;;
    -*)
        echo "bench.sh: unknown option $1" >&2
        usage >&2
        exit 2
        ;;
    *) build="$1" ;;
    esac
    shift
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    nice cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
case "$type" in
Release | RelWithDebInfo | MinSizeRel) ;;
*) echo "bench.sh: warning: $build is a '${type:-no type}' build; its timings say little" >&2 ;;
esac
if ! grep -q '^VELMORA_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "bench.sh: $build was configured with VELMORA_BENCH off" >&2
    exit 1
fi

programs=()
for source in bench/bench_*.cpp; do
    name="${source##*/}"
    programs+=("${name%.cpp}")
done
results="$(mktemp -d "${TMPDIR:-/tmp}/velmora-bench.XXXXXX")"
echo "bench.sh: building the benchmarks in $build" >&2
if ! nice cmake --build "$build" -j "${BENCH_BUILD_JOBS:-8}" --target "${programs[@]}" bare_qt_program \
    >"$results/build.log" 2>&1; then
    tail -n 40 "$results/build.log" >&2
    exit 1
fi
extra=()
if ((quick)); then
    extra+=(--benchmark_repetitions=3)
fi
failed=0
for program in "${programs[@]}"; do
    echo "bench.sh: running $program" >&2
    if ! nice "$build/bench/$program" --benchmark_out="$results/$program.json" \
        --benchmark_out_format=json "${extra[@]}" >"$results/$program.log" 2>&1; then
        echo "bench.sh: $program failed; see $results/$program.log" >&2
        failed=1
    fi
done

python3 - "$results" <<'PY'
import json
import os
import sys

folder = sys.argv[1]
MICROS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def case(run_name):
    # The function and its arguments, without the suffixes of fixed iterations and timing.
    parts = [p for p in run_name.split("/")
             if ":" not in p and p not in ("manual_time", "real_time", "process_time")]
    return "/".join(parts)


def load(program):
    path = os.path.join(folder, program + ".json")
    try:
        with open(path, encoding="utf-8") as f:
            runs = json.load(f).get("benchmarks", [])
    except (OSError, ValueError):
        return {}
    medians, single = {}, {}
    for run in runs:
        name = case(run.get("run_name", run.get("name", "")))
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                medians[name] = run
        elif "error_occurred" not in run or not run["error_occurred"]:
            single.setdefault(name, run)  # a case run once has no aggregates
    for name, run in single.items():
        medians.setdefault(name, run)
    return medians


data = {}


def field(program, name, key="cpu_time"):
    runs = data.setdefault(program, load(program))
    run = runs.get(name)
    if run is None or key not in run:
        return None
    if key in ("cpu_time", "real_time"):
        return float(run[key]) * MICROS.get(run.get("time_unit", "ns"), 1e-3)
    return float(run[key])


def ratio(a, b):
    return None if a is None or b is None or b <= 0 else a / b


rows = []


def row(name, value, shown, goal="", meets=None):
    if value is None:
        rows.append((name, "no figure", goal or "-", "misses" if goal else "no goal"))
        return
    verdict = "no goal" if meets is None else ("meets" if meets(value) else "misses")
    rows.append((name, shown(value), goal or "-", verdict))


def times(x):
    return f"{x:.2f}x"


def ms(x):
    return f"{x / 1e3:.2f} ms"


def us(x):
    return f"{x:.1f} us"


def span(x):
    return us(x) if x < 1e3 else ms(x)


def several(values, show):
    if any(v is None for v in values):
        return None
    return values, " / ".join(show(v) for v in values)


def row_of_several(name, values, show):
    got = several(values, show)
    row(name, got, lambda g: g[1])


p = "bench_alongcircle"
row("along-circle layout / classic", ratio(field(p, "alongCircle"), field(p, "classic")), times,
    "<= 1.20x", lambda r: r <= 1.2)

p = "bench_atonce"
row_of_several("сразу: field classic / along / drag",
               [field(p, "fieldChange/classic"), field(p, "fieldChange/alongCircle"),
                field(p, "dragStep")], us)

p = "bench_batch"
row("batch PNG seal CPU (--jobs 1)", field(p, "batch/1/1", "cpu_ms_per_seal"),
    lambda x: f"{x:.2f} ms", "<= 6 ms", lambda x: x <= 6)
for arg, ext in (("1", "PNG"), ("0", "BMP")):
    row(f"render process / bare Qt, {ext}",
        ratio(field(p, f"processPerSeal/{arg}", "cpu_ms_per_seal"),
              field(p, f"bareQtProcess/{arg}", "cpu_ms_per_seal")),
        times, "<= 1.15x", lambda r: r <= 1.15)
for arg, ext in (("1", "PNG"), ("0", "BMP")):
    row(f"--jobs 2 / --jobs 1 rate, {ext}",
        ratio(field(p, f"batch/{arg}/2", "items_per_second"),
              field(p, f"batch/{arg}/1", "items_per_second")),
        times, ">= 1.70x", lambda r: r >= 1.7)

p = "bench_checkbatch"
batch, alone = field(p, "checkBatch"), field(p, "checkAlone")
row("check --batch adds per seal", None if batch is None or alone is None else (batch - alone) / 200,
    ms, "<= 10 ms", lambda x: x <= 10e3)

p = "bench_compose"
row("compose+paint laying out / QPainter",
    ratio(field(p, "composeLayingOut"), field(p, "qpainterLayingOut")), times)
row("compose+paint from tables / QPainter",
    ratio(field(p, "composeFromTables"), field(p, "qpainterFromTables")), times)

p = "bench_crowdedcheck"
for size in ("0", "8"):
    row(f"crowded check 20 000 letters/{size}", field(p, f"checkCrowdedGrid/20000/{size}"),
        lambda x: f"{x / 1e6:.2f} s", "<= 3 s", lambda x: x <= 3e6)

p = "bench_effects"
row("blur / plain neighbour pass", ratio(field(p, "BM_BlurSeal"), field(p, "BM_PlainNeighbourPass")),
    times, "<= 4.00x", lambda r: r <= 4)
row("mirror of the seal", field(p, "BM_MirrorSeal"), us)

p = "bench_emblemtrace"
row("load and trace a 1000 px logo", field(p, "loadAndTraceLogo"), ms)

p = "bench_emblemview"
row("view, traced / picture emblem",
    ratio(field(p, "viewWithVectorEmblem"), field(p, "viewWithPictureEmblem")), times)

p = "bench_fit"
row_of_several("fit all, 15 / 45 / 90 letters",
               [field(p, "fitAllOfACompanySeal/15"), field(p, "fitAllOfACompanySeal/45"),
                field(p, "fitAllOfACompanySeal/90")], ms)

p = "bench_preflight"
row_of_several("check: seal / new / same emblem",
               [field(p, "preflightDefaultSeal"), field(p, "preflightSealWithNewEmblem"),
                field(p, "preflightSealWithSameEmblem")], ms)

p = "bench_shapes"
for shape in ("oval", "stamp"):
    for t, what in (("View", "view"), ("TrueSize", "600 dpi")):
        row(f"{shape} {what} / QPainter", ratio(field(p, shape + t), field(p, shape + t + "QPainter")), times,
            "<= 1.50x", lambda x: x <= 1.5)

p = "bench_strokes"
row("company-seal check", field(p, "checkWithStrokes"), ms, "12-17 ms", lambda x: x <= 17e3)
strokes, without = field(p, "checkWithStrokes"), field(p, "checkWithoutStrokes")
row("strokes add to the check", None if strokes is None or without is None else strokes - without, ms)

p = "bench_template"
row_of_several("template read: default / 20 000",
               [field(p, "BM_DefaultTemplate"), field(p, "BM_Template20000Letters")], span)
row("template with emblem / its PNG", ratio(field(p, "BM_WriteWithEmblem"), field(p, "BM_EmblemPngOnly")),
    times)

p = "bench_truesize"
row_of_several("true size image / SVG / PDF vs QPainter",
               [ratio(field(p, "trueSize" + d), field(p, "baseline" + d)) for d in ("Image", "Svg", "Pdf")],
               times)

p = "bench_undo"
row_of_several("undo / redo of a composed step",
               [field(p, "undoComposedStep"), field(p, "redoComposedStep")], us)
row("undo memory a composed step", field(p, "memoryOf1000Steps/1", "KB_per_step"),
    lambda x: f"{x:.1f} KB")

header = ("benchmark", "measured", "goal", "verdict")
widths = [max(len(r[i]) for r in rows + [header]) for i in range(4)]
line = "  ".join("-" * w for w in widths)
print()
print("  ".join(h.ljust(w) for h, w in zip(header, widths)))
print(line)
for r in rows:
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)))
print(f"\nmedians of CPU time; each program's output and JSON: {folder}")
PY
exit "$failed"
