"""One game under hestral-drive, played line by line through a pipe, for the long-running checks in tools/.

The driver reads its script as it goes and answers `dump` on standard output, so a check can look at the screen and
decide what to do next. The game's log goes to a file. The saves that a game left can be read back with `Saves`.
"""

import json
import os
import random
import signal
import subprocess

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
# The enciphered saves, by the names that the game gives them.
PROFILE = "1f0e92198362183612836123873126"
SNAPSHOT = "21381236817jhgjasf12783273213"
PREFERENCES = "preferences.json"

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


class Saves:
    """Reads the saves in a data folder as the game would, under the shipped save key."""

    def __init__(self):
        with open(os.path.join(ROOT, "resources/settings.json")) as settings:
            keys = [line.split('"')[3] for line in settings if '"save_key"' in line]
        if not keys:
            raise SystemExit("no save_key in the shipped settings")
        self.key = keys[0]

    def decipher(self, path):
        """The JSON text of a save file, or None when it cannot be deciphered."""
        with open(path, "rb") as file:
            raw = subprocess.run(["base64", "-d"], input=file.read(), capture_output=True).stdout
        if len(raw) < 32:
            return None
        deciphered = subprocess.run(
            ["openssl", "enc", "-d", "-aes-256-cbc", "-K", self.key.encode().hex(), "-iv", raw[:16].hex()],
            input=raw[16:], capture_output=True)
        return deciphered.stdout.decode(errors="replace") if deciphered.returncode == 0 else None

    def read(self, folder):
        """(the profile as a dict or None, what is wrong with the saves). A file that is not there is no fault."""
        faults = []
        profile = None
        for name, enciphered in ((PROFILE, True), (PROFILE + "_bk", True), (SNAPSHOT, True), (PREFERENCES, False)):
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                continue
            if enciphered:
                text = self.decipher(path)
            else:
                with open(path, errors="replace") as file:
                    text = file.read()
            if text is None:
                faults.append(f"{name} cannot be deciphered")
                continue
            try:
                record = json.loads(text)
            except ValueError as error:
                faults.append(f"{name} is not JSON: {error}")
                continue
            if name == PROFILE:
                profile = record
        return profile, faults


def coin_faults(analytics_path, start, end):
    """Where the coins went down without a purchase: the coins before (None for a new player), the balances that the
    game logged as they changed, and the coins saved at the end, in turn. Only a logged sink, or a paid second chance
    (which logs no amount), may take coins away."""
    faults = []
    known = start
    spent = 0
    if os.path.exists(analytics_path):
        with open(analytics_path, errors="replace") as log:
            for line in log:
                try:
                    event = json.loads(line)
                except ValueError:
                    continue
                parameters = event.get("parameters") or {}
                if event.get("event") == "select_content" and parameters.get("content_type") == "btn_omc_paycoin":
                    spent = float("inf")
                if event.get("event") != "bi_resource_event" or parameters.get("virtual_currency_name") != "coins":
                    continue
                if parameters.get("flow_type") == "sink":
                    spent += parameters.get("value", 0)
                balance = parameters.get("balance")
                if known is not None and balance is not None and balance < known - spent:
                    faults.append(f"the coins went from {known} to {balance} with {spent} spent")
                known, spent = balance, 0
    if known is not None and end is not None and end < known - spent:
        faults.append(f"the coins went from {known} to {end} saved with {spent} spent")
    return faults
