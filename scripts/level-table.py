#!/usr/bin/env python3
"""Prints the difficulty table of docs/levels.md for the shipped pack, as Markdown.

    ctest --test-dir build -L levels -j 4 | tee ctest-levels.log
    python3 scripts/level-table.py ctest-levels.log > table.md

Per level, from levels/pack.txt, levels/CMakeLists.txt and the solution scripts: the
inventory, the tools the probe proves needed (NEEDS), the key presses of the solution
(every `down` and `key` event), the tools it uses (Space presses), its input span (first
to last event) and the score (presses + 4 x tools + span in seconds). The win is the
seed-1 line of `vamo-levels prove`, run here on game/; the probe time is the CTest time
of probe_CODE in the given log (a dash when the log has none).
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAMES_PER_SECOND = 64.0


def read_pack():
    levels, level = [], None
    with open(os.path.join(ROOT, "levels", "pack.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, _, value = line.partition(" ")
            if key == "level":
                level = {"tools": ""}
                levels.append(level)
            elif level is not None and key in ("code", "stage", "tools"):
                level[key] = value.strip()
    return levels


def read_proofs():
    """code -> (solution path, needed tools) from the vamo_level_proof lines."""
    proofs = {}
    pattern = re.compile(r"vamo_level_proof\((\S+) \$\{solutions\}/(\S+)(.*)\)")
    with open(os.path.join(ROOT, "levels", "CMakeLists.txt"), encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line.strip())
            if m:
                needs = m.group(3).split(" NEEDS ")[1].split() if " NEEDS " in m.group(3) else []
                proofs[m.group(1)] = (os.path.join(ROOT, "levels", "solutions", m.group(2)), needs)
    return proofs


def solution_figures(path):
    frames, presses, tools = [], 0, 0
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) < 2:
                continue
            frames.append(int(words[0]))
            if words[1] in ("down", "key"):
                presses += 1
                if words[1] == "key" and words[2] == "Space":
                    tools += 1
    span = (max(frames) - min(frames)) / FRAMES_PER_SECOND if frames else 0.0
    return presses, tools, span


def probe_times(log_path):
    times = {}
    if log_path:
        with open(log_path, encoding="utf-8") as f:
            for line in f:
                m = re.search(r"probe_(\S+) \.+\s+Passed\s+([0-9.]+) sec", line)
                if m:
                    times[m.group(1)] = float(m.group(2))
    return times


def seed_one_win(code, solution):
    tool = os.path.join(ROOT, "build", "tools", "levels", "vamo-levels")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([tool, "prove", os.path.join(ROOT, "game"), "--code", code, "--solution", solution],
                         capture_output=True, text=True, env=env).stdout
    m = re.search(r"seed 1: won at frame \d+, ([0-9.]+) s after the flow starts", out)
    return m.group(1) if m else "–"


def main():
    log = sys.argv[1] if len(sys.argv) > 1 else None
    proofs, times = read_proofs(), probe_times(log)
    print("| # | code | stage | inventory | needed (probe) | key presses | tools used | input span (s) "
          "| win (s) | probe (s) | score |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for number, level in enumerate(read_pack(), 1):
        code = level["code"]
        solution, needs = proofs[code]
        presses, tools, span = solution_figures(solution)
        probe = "%.2f" % times[code] if code in times else "–"
        print("| %d | %s | %s | %s | %s | %d | %d | %.1f | %s | %s | %.1f |" % (
            number, code, level["stage"], level["tools"] or "–", " ".join(needs) or "–",
            presses, tools, span, seed_one_win(code, solution), probe, presses + 4 * tools + span))


if __name__ == "__main__":
    main()
