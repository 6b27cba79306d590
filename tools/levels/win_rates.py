#!/usr/bin/env python3
"""Prints how often the greedy bot wins shipped levels over the seeds 1 to 10 (fast simulation).

    tools/levels/win_rates.py [--app build/app/kmatchthree] [--jobs 3] [--seeds 10] [--episodes] LEVEL|FIRST-LAST ...

One line per level: "level: wins/seeds", then the moves each won game took and the moves each lost
game made ("-" for a run that stopped). With --episodes, then one line per episode of twenty levels:
"episode E (levels A-B): wins/games = P %", with its first and last five levels apart. Every game runs in
a fresh data folder, so lives spent on lost games never keep a later game from starting.
"""

import argparse
import concurrent.futures
import re
import subprocess
import sys
import tempfile

EPISODE = 20
LINE = re.compile(r"level=(\S+) result=(\S+) moves=(\d+) score=(\d+) stars=(\d+)")


def play(app, level, seed):
    with tempfile.TemporaryDirectory(prefix="kmt-winrate-") as data:
        run = subprocess.run(
            [app, "--headless", "--level", level, "--bot", "greedy", "--seed", str(seed), "--fast",
             "--data-dir", data],
            capture_output=True, text=True, timeout=600)
    for line in reversed(run.stdout.splitlines()):
        found = LINE.search(line)
        if found:
            return found.group(2), int(found.group(3)), int(found.group(4)), int(found.group(5))
    return "stopped", 0, 0, 0


def levels_of(arguments):
    for argument in arguments:
        if "-" in argument:
            first, last = argument.split("-", 1)
            yield from (str(n) for n in range(int(first), int(last) + 1))
        else:
            yield argument


def print_episodes(won, seeds):
    """One line per episode of twenty levels: its rate, and the rates of its first and last five levels."""

    def rate(numbers):
        games = len(numbers) * seeds
        wins = sum(won[str(n)] for n in numbers)
        return f"{wins}/{games} = {100 * wins / games:.0f} %"

    for episode in sorted({(int(level) - 1) // EPISODE for level in won}):
        numbers = [n for n in range(episode * EPISODE + 1, episode * EPISODE + EPISODE + 1) if str(n) in won]
        print(f"episode {episode + 1} (levels {numbers[0]}-{numbers[-1]}): {rate(numbers)}"
              f"  first five {rate(numbers[:5])}  last five {rate(numbers[-5:])}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="build/app/kmatchthree")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--episodes", action="store_true", help="also print the rate of each episode")
    parser.add_argument("levels", nargs="+")
    options = parser.parse_args()
    levels = list(levels_of(options.levels))
    seeds = range(1, options.seeds + 1)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        games = {(level, seed): pool.submit(play, options.app, level, seed) for level in levels for seed in seeds}
        never_won = []
        won = {}
        for level in levels:
            results = [games[(level, seed)].result() for seed in seeds]
            wins = [r for r in results if r[0] == "won"]
            won[level] = len(wins)
            won_moves = " ".join(str(r[1]) for r in wins)
            lost = " ".join(str(r[1]) if r[0] == "failed" else "-" for r in results if r[0] != "won")
            scores = " ".join(str(r[2]) for r in wins)
            print(f"{level}: {len(wins)}/{len(results)}  won in [{won_moves}]  lost [{lost}]  scores [{scores}]",
                  flush=True)
            if not wins:
                never_won.append(level)
    if options.episodes:
        print_episodes(won, len(seeds))
    if never_won:
        print("never won: " + " ".join(never_won))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
