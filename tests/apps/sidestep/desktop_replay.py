#!/usr/bin/env python3
"""A play in the game's window replayed without a screen. The game plays level 1_0 under Xvfb at
its own pace, every frame as long as the clock says, while the arrow keys arrive through SDL's
event queue as a person's do; F9 saves the play since the level loaded. The headless runner then
replays the saved file and must end on the state hash the window logged when it saved.

  desktop_replay.py GAME RUNNER ARTEFACT_DIR
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

XVFB = Path(__file__).resolve().parent.parent.parent / "run-under-xvfb.sh"
# The level is in play about a second after it loads, and a step with the enemies' turn after it
# takes about two: three steps right along the first level's bottom row, then the save. The
# script's times are frames of 1/60 s, so a slow machine's longer frames only space them wider.
SCRIPT = "1.5:Right,3.9:Right,6.3:Right,9.3:F9"
FRAMES = 580


def fail(message, log=""):
    print(f"desktop replay: {message}", file=sys.stderr)
    if log:
        print(log[-3000:], file=sys.stderr)
    sys.exit(1)


def main():
    game, runner, artefacts = sys.argv[1:4]
    scratch = os.environ.get("SIDESTEP_TEST_TMP", tempfile.gettempdir())
    os.makedirs(scratch, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="desktop-replay-", dir=scratch) as home:
        environment = dict(os.environ, XDG_DATA_HOME=home)
        window = subprocess.run(
            [str(XVFB), game, "--level", "1_0", "--size", "270x480", "--quality", "Low", "--frames", str(FRAMES),
             "--real-time", "--script", SCRIPT],
            env=environment, capture_output=True, text=True, timeout=120)
        log = window.stdout + window.stderr
        if window.returncode != 0:
            fail(f"the window exited with {window.returncode}", log)
        saved = re.search(r"recorder: saved (\S+): scene 1_0, (\d+) frames, \d+ inputs, state hash ([0-9a-f]{16})", log)
        if saved is None:
            fail("the window saved no play", log)
        path, hash = Path(saved.group(1)), saved.group(3)
        if not path.is_file() or not path.is_relative_to(home):
            fail(f"the play was not saved beside the store in {home}: {path}")
        play = json.loads(path.read_text())
        durations = {seconds for seconds, _ in play["steps"]}
        # A window at its own pace measures its frames: a replay on 1/60 s steps would prove nothing.
        if len(durations) < 2:
            fail(f"every frame of the recording lasted the same: {play['steps']}")
        keys = [entry["keyDown"] for entry in play["inputs"] if "keyDown" in entry]
        if keys != ["Right", "Right", "Right"]:
            fail(f"the recording holds the keys {keys}, not the three Right presses")
        os.makedirs(artefacts, exist_ok=True)
        shutil.copy(path, Path(artefacts) / "desktop-replay.json")

        replay = subprocess.run([runner, "script", str(path)], capture_output=True, text=True, timeout=120)
        if replay.returncode != 0:
            fail(f"the runner exited with {replay.returncode}", replay.stdout + replay.stderr)
        line = next((each for each in replay.stdout.splitlines() if "state hash" in each), "")
        if f"state hash {hash}, the recording's" not in line:
            fail(f"the replay ended on another state: {line or 'no hash'}; the window's was {hash}")
        final = json.loads(replay.stdout[replay.stdout.index("\n{"):])
        if final["game"]["agent"]["node"] != [6, 0]:
            fail(f"the replayed agent stands on {final['game']['agent']['node']}, not three nodes right")
        print(f"desktop replay: {saved.group(2)} frames of {len(durations)} durations, "
              f"replayed headless to state hash {hash}")


main()
