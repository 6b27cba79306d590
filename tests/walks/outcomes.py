#!/usr/bin/env python3
"""Prints how the walks' bots end each level when a walk reaches it, so that choosing a walk's level is a lookup.

    tests/walks/outcomes.py [--app build-test/app/kmatchthree] [--content-dir build-test/content] [--jobs 3]
                            [--bots greedy,first,random] [--seeds 1] LEVEL|FIRST-LAST ...

Each level and bot is one headless walk from a fresh install, the way the level walks reach a level: level 1
won by the greedy bot, then "progress N-1:3" from its next entry panel, the lobby's daily reward and season
pass answered as they open, the level started from the lobby and played by the bot. Every continue offer
is answered as paid_continues.walk answers it, with 5000 coins given first: the free continue, an
advert's move, five moves for coins, an advert's move, five moves for coins, then giving up. One line per
game: "LEVEL BOT: " (the random bot with its seed after the first, "random 2", up to --seeds), then the end
of each run of the bot: "continue" for each offer, then "won stars=S moves=M score=P" or "failed" ("refused" after
the sixth offer; "broke: WHY" when the walk stopped, "timed out" after --timeout seconds).
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import tempfile

RESULT = re.compile(r"level=\S+ result=(\S+) moves=(\d+) score=(\d+) stars=(\d+)")
OFFER = re.compile(r"level=\S+ continue offered")
FAILED = re.compile(r"walk line \d+ failed: (.*)")
# The answers to the continue offers, in order, and the frames each gets to take effect.
ANSWERS = ["Coin", "Advert", "Coin", "Advert", "Coin"]
# The day's reward opens with the ninth level won and the season pass with the tenth: the lobby shows
# them, the pass with its how-to popup, and the level walks answer them as clear_episode_two.walk does.
DAILY_LEVEL = 9
PASS_LEVEL = 10


def walk_steps(level, bot):
    """The steps that reach the level as the level walks do, then the bot's runs with their answers."""
    steps = ["wait page Field"]
    if level > 1:
        steps += ["play greedy", "expect result won", "wait page LevelComplete", "tap Next",
                  "wait page LevelSelected"]
        if level > 2:
            steps += [f"progress {level - 1}:3", "tap Close", "wait page Lobby"]
            if level - 1 >= DAILY_LEVEL:
                steps += ["tap Button", "tap Claim"]
            if level - 1 >= PASS_LEVEL:
                steps += ["wait page ZirelPass", "tap Close", "frames 30", "tap Close", "frames 120", "tap Close",
                          "wait page Lobby"]
            steps += ["tap StartLevel", "wait page LevelSelected"]
        steps += [f"expect entry {level}", "tap Play", "wait page Field"]
    steps += ["give Coin 5000", f"play {bot}"]
    for answer in ANSWERS:
        steps += ["expect page LevelContinue", f"tap {answer}", "wait page Field", f"play {bot}"]
    steps += ["expect page LevelContinue", "tap Refuse", "wait page LevelFailed"]
    return steps


def play(app, content, level, bot, timeout):
    with tempfile.TemporaryDirectory(prefix="kmt-outcomes-") as folder:
        walk = os.path.join(folder, "level.walk")
        with open(walk, "w", encoding="utf-8") as file:
            file.write("\n".join(walk_steps(level, bot)) + "\n")
        environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        try:
            run = subprocess.run(
                [app, "--walk", walk, "--content-dir", content, "--data-dir", os.path.join(folder, "data"), "--size",
                 "540x960"], capture_output=True, text=True, timeout=timeout, env=environment)
        except subprocess.TimeoutExpired:
            return "timed out"
    runs = []
    # The first result of a later level's walk is level 1's, played to get there.
    lines = run.stdout.splitlines()
    skip = 1 if level > 1 else 0
    for line in lines:
        if OFFER.search(line):
            runs.append("continue")
        elif found := RESULT.search(line):
            if skip:
                skip -= 1
                continue
            outcome, moves, score, stars = found.groups()
            runs.append(f"won stars={stars} moves={moves} score={score}" if outcome == "won" else outcome)
    broke = FAILED.search(run.stderr)
    if run.returncode == 0:
        runs.append("refused")
    elif broke and not (runs and runs[-1] != "continue" and "expect page LevelContinue" in broke.group(1)):
        runs.append("broke: " + broke.group(1))
    return ", ".join(runs)


def levels_of(arguments):
    for argument in arguments:
        if "-" in argument:
            first, last = argument.split("-", 1)
            yield from range(int(first), int(last) + 1)
        else:
            yield int(argument)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="build-test/app/kmatchthree")
    parser.add_argument("--content-dir", default="build-test/content")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--bots", default="greedy,first,random")
    parser.add_argument("--seeds", type=int, default=1, help="the random bot plays with each seed from 1 to this")
    parser.add_argument("--timeout", type=int, default=300, help="seconds a game's walk may take")
    parser.add_argument("levels", nargs="+")
    options = parser.parse_args()
    bots = []
    for bot in options.bots.split(","):
        bots += [bot] if bot != "random" else ["random"] + [f"random {seed}" for seed in range(2, options.seeds + 1)]
    games = [(level, bot) for level in levels_of(options.levels) for bot in bots]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        runs = {game: pool.submit(play, options.app, options.content_dir, *game, options.timeout) for game in games}
        for level, bot in games:
            print(f"{level} {bot}: {runs[(level, bot)].result()}", flush=True)


if __name__ == "__main__":
    main()
