#!/usr/bin/env python3
"""Balance tables over many seeds of the stall simulator.

usage: balance_tables.py [--days N] [--runs K] [--players casual,attentive,idle] [--out DIR]

Runs `simulate --runs K` once per player (the binary from ODEN_BUILD_DIR or
build/) and prints, per player, the median and the range (min-max) of the day
of the last food, of each guest's first meeting and ending, and of the main
ending, over the seeds that reached it; "n/K" counts the seeds that did.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def parse_summary(path):
    """Milestone name -> day (None when not reached) of one run's summary.txt."""
    section, days, foods = None, {}, {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            line = line.rstrip("\n")
            if not line.startswith("  "):
                section = line.split(":")[0]
                main = re.match(r"main ending: (?:day (\d+)|not reached)", line)
                if main:
                    days["main ending"] = int(main.group(1)) if main.group(1) else None
                stuck = re.match(r"stuck: (?:no progress from day (\d+)|no)", line)
                if stuck:
                    days["stuck from"] = int(stuck.group(1)) if stuck.group(1) else None
                continue
            name, _, when = line.strip().partition(": ")
            day = int(when[4:]) if when.startswith("day ") else None
            if section == "foods unlocked":
                foods[name] = day
            elif section == "guests first met":
                days["met " + name.split(" ", 1)[1]] = day
            elif section == "guest endings":
                days["ending " + name.split(" ", 1)[1]] = day
    days["last food"] = None if None in foods.values() else max(foods.values())
    return days


def cell(values, runs):
    reached = sorted(v for v in values if v is not None)
    if not reached:
        return f"never (0/{runs})"
    text = f"{statistics.median(reached):g} ({reached[0]}-{reached[-1]})"
    return text if len(reached) == runs else f"{text} {len(reached)}/{runs}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--days", type=int, default=60)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--players", default="casual,attentive,idle")
    parser.add_argument("--out", default="/tmp/oden-balance")
    args = parser.parse_args()
    binary = os.path.join(os.environ.get("ODEN_BUILD_DIR", os.path.join(ROOT, "build")), "tools/simulate/simulate")
    players = args.players.split(",")
    tables = {}
    for player in players:
        out = os.path.join(args.out, player)
        subprocess.run([binary, "--days", str(args.days), "--seed", str(args.seed), "--player", player,
                        "--runs", str(args.runs), "--out", out], check=True, stdout=subprocess.DEVNULL)
        tables[player] = [parse_summary(os.path.join(out, f"seed-{args.seed + k}", "summary.txt"))
                          for k in range(args.runs)]
    rows = ["last food"] + [k for k in tables[players[0]][0] if k.startswith("met ")] + \
           [k for k in tables[players[0]][0] if k.startswith("ending ")] + ["main ending", "stuck from"]
    print(f"{args.runs} seeds from {args.seed}, {args.days} days: median (min-max) day, n/{args.runs} when not all reached")
    print("| milestone | " + " | ".join(players) + " |")
    print("|---|" + "---|" * len(players))
    for row in rows:
        print(f"| {row} | " + " | ".join(cell([run.get(row) for run in tables[p]], args.runs) for p in players) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
