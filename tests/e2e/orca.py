#!/usr/bin/python3
"""Probe: presses keys and prints what Orca says after each (temporary, grows into the run)."""
import subprocess
import sys
import time


class Ear:
    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.pending = ""

    def read(self):
        out = []
        data = self.file.read()
        if data:
            self.pending += data
            *lines, self.pending = self.pending.split("\n")
            for line in lines:
                stamp, _, text = line.partition("\t")
                out.append((float(stamp), text.strip()))
        return out

    def listen(self, quiet=0.8, longest=4.0):
        start = time.time()
        heard = []
        last = start
        while True:
            new = self.read()
            if new:
                heard += new
                last = time.time()
            now = time.time()
            if now - last >= quiet and (heard or now - start >= quiet):
                return heard
            if now - start >= longest:
                return heard
            time.sleep(0.02)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def main():
    ear = Ear(sys.argv[1])
    keys = sys.argv[3].split() if len(sys.argv) > 3 else []
    end = time.time() + 30
    ids = []
    while time.time() < end and not ids:
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Cellwick$"],
                             capture_output=True, text=True).stdout.split()
        time.sleep(0.2)
    time.sleep(1)
    xdotool("windowfocus", "--sync", ids[0])
    for stamp, text in ear.listen(quiet=1.5):
        print(f"  start: {text!r}")
    for key in keys:
        if key.startswith("sleep"):
            time.sleep(float(key[5:]))
            continue
        t0 = time.time()
        xdotool("key", key)
        heard = ear.listen()
        print(f"{key}: " + " | ".join(f"{s - t0:.2f} {t!r}" for s, t in heard), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
