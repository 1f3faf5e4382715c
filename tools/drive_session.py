"""One game under hestral-drive, played line by line through a pipe, for the long-running checks in tools/.

The driver reads its script as it goes and answers `dump` on standard output, so a check can look at the screen and
decide what to do next. The game's log goes to a file.
"""

import json
import os
import random
import signal
import subprocess

# What leads back towards the menu, most wanted first. "Pause" opens the way out of a run.
HOMEWARD = ["Home", "Close", "No thanks", "No", "Continue", "Tap to continue", "Claim", "OK", "Skip", "Yes", "Pause"]
MENU = "TarnelMainMenu"


class Session:
    def __init__(self, driver, folder, log_path, seed=1, screen=None, nice=True):
        command = [driver, "--data-dir", folder, "--seed", str(seed)]
        if screen:
            command += ["--screen", screen]
        command.append("-")
        self.log_path = log_path
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(
            command,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self.log,
            text=True,
            bufsize=1,
            preexec_fn=(lambda: os.nice(10)) if nice else None,
        )

    def send(self, *lines):
        for line in lines:
            self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def dump(self):
        """The screen as the driver sees it, or None once the driver has stopped."""
        try:
            self.send("dump")
        except (BrokenPipeError, OSError):
            return None
        line = self.process.stdout.readline()
        return json.loads(line) if line else None

    def find_menu(self, steps=60, seed=1):
        """Looks for the way to the menu as a player would: the back key and the homeward controls in turn, and on a
        screen that holds it for long, any control. Returns the way taken, and whether it got there."""
        rng = random.Random(seed)
        way = []
        tries = {}
        for step in range(steps):
            screen = self.dump()
            if screen is None:
                return way, False
            if screen["screens"][-1:] == [MENU]:
                return way, True
            top = screen["screens"][-1] if screen["screens"] else "-"
            tried = tries[top] = tries.get(top, 0) + 1
            captions = sorted({c["caption"] or c["name"] for c in screen["controls"]})
            wanted = [caption for caption in HOMEWARD if caption in captions]
            if tried % 4 == 0 or not captions:
                action = "key back"
            elif tried > 8:
                action = f'tap "{rng.choice(captions)}"'
            elif wanted:
                action = f'tap "{wanted[(tried - 1) % len(wanted)]}"'
            else:
                action = f'tap "{rng.choice(captions)}"'
            way.append(f"{top}: {action}")
            self.send(action, "wait 1.5")
        return way, False

    def rss_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def finish(self, timeout=600):
        """Ends the script, which quits the game; returns the driver's exit status."""
        try:
            self.process.stdin.close()
        except (BrokenPipeError, OSError):
            pass
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = self.process.wait()
        self.log.close()
        return status

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.log.close()


def log_faults(log_path):
    """The lines of a game log that tell of a fault: errors, sanitizer reports and the driver's own failure."""
    starts = ("error:", "critical:", "hestral-drive:", "==")
    markers = ("AddressSanitizer", "LeakSanitizer", "runtime error:")
    with open(log_path, errors="replace") as log:
        return [line.rstrip() for line in log if line.startswith(starts) or any(m in line for m in markers)]
