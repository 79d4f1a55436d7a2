#!/usr/bin/env python3
"""Checks that README.md describes the options `oden --help` prints.

usage: readme_options.py README.md ODEN

Under the README's heading "## The program", the first code line starting
with "oden " must be the usage line of --help (its lines joined), and the
first column of the table that follows must list the options of --help, in
the same order and with the same arguments. Prints what differs; exit 1 then.
"""

import re
import subprocess
import sys

OPTION = re.compile(r"^\s+(--[a-z-]+(?: \S+)?)\s{2,}\S")


def help_text(oden):
    """The usage line (its lines joined) and the option column of --help."""
    lines = subprocess.run([oden, "--help"], check=True, capture_output=True, text=True).stdout.splitlines()
    options = [m.group(1) for m in map(OPTION.match, lines) if m]
    usage = []
    for line in lines:
        if OPTION.match(line):
            break
        usage.append(line.strip())
    return " ".join(" ".join(usage).split()).removeprefix("usage: "), options


def readme_text(path):
    """The usage line and the option column of the README's section on the program."""
    with open(path, encoding="utf-8") as readme:
        text = readme.read()
    section = text.split("\n## The program\n", 1)[1].split("\n## ", 1)[0]
    usage = next(line for line in section.splitlines() if line.startswith("oden "))
    options = re.findall(r"^\| `(--[^`]+)` \|", section, re.MULTILINE)
    return " ".join(usage.split()), options


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    readme_usage, readme_options = readme_text(sys.argv[1])
    help_usage, help_options = help_text(sys.argv[2])
    ok = True
    if readme_usage != help_usage:
        print(f"usage line differs:\n  README: {readme_usage}\n  --help: {help_usage}")
        ok = False
    if readme_options != help_options:
        print(f"options differ:\n  README: {' '.join(readme_options)}\n  --help: {' '.join(help_options)}")
        ok = False
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
