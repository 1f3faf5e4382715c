#!/usr/bin/python3
"""Synthesises the game's sounds and music into resources/audio/, then measures the files.

Needs the Debian packages python3-numpy, python3-scipy and vorbis-tools.
"""

import argparse
import io
import shutil
import subprocess
import sys
import wave
from pathlib import Path

try:
    import numpy as np

    import dsp
    import mastering
    from catalogue import CLIPS
except ModuleNotFoundError as error:
    sys.exit(f"{error}\n\n{__doc__}")

FOLDER = Path(__file__).resolve().parents[2] / "resources" / "audio"
FULL_SCALE = 32767
# Below 6 the encoder blurs the stereo image, which leaves a step at the seam of a loop.
VORBIS_QUALITY = 6

MAX_PEAK_DB = -1.0
MAX_LOUDNESS_ERROR = 1.0
MAX_DC = 0.002
MAX_SEAM_STEP = 1.5
MAX_EDGE = 0.01
MIN_LOOP_SECONDS = 30


def path_of(audio_id):
    return FOLDER / f"{audio_id}.ogg"


def build(audio_id):
    clip = CLIPS[audio_id]
    sound = mastering.master(clip.recipe(), clip.loudness)
    # A fixed stream serial keeps the file's bytes the same from build to build.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={dsp.RATE}",
                    f"--quality={VORBIS_QUALITY}", "--serial=1", f"--output={path_of(audio_id)}", "-"],
                   input=np.round(sound * FULL_SCALE).astype("<i2").tobytes(), check=True)


def decode(audio_id):
    data = subprocess.run(["oggdec", "--quiet", "--output", "-", path_of(audio_id)],
                          stdout=subprocess.PIPE, check=True).stdout
    with wave.open(io.BytesIO(data)) as file:
        frames = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return frames.reshape(-1, file.getnchannels()).squeeze() / FULL_SCALE


def check(audio_id):
    """Prints the measurements of the encoded file and tells whether it is fit to ship."""
    if not path_of(audio_id).exists():
        print(f"{audio_id:22} MISSING")
        return False
    clip = CLIPS[audio_id]
    sound = decode(audio_id)
    seconds = len(sound) / dsp.RATE
    peak = dsp.decibels(np.abs(sound).max())
    loudness = mastering.loudness(sound)
    offset = abs(sound.mean())
    ends = mastering.seam_step(sound) if clip.loops else np.abs(sound[[0, -1]]).max()
    faults = [name for name, found in {
        "CLIPS": peak > MAX_PEAK_DB,
        "LOUDNESS": abs(loudness - clip.loudness) > MAX_LOUDNESS_ERROR,
        "DC": offset > MAX_DC,
        "CLICKS": ends > (MAX_SEAM_STEP if clip.loops else MAX_EDGE),
        "SHORT": clip.loops and seconds < MIN_LOOP_SECONDS,
    }.items() if found]
    print(f"{audio_id:22}{seconds:6.2f} s  peak {peak:5.1f} dB  {loudness:5.1f} LUFS  dc {offset:.4f}  "
          f"{'seam' if clip.loops else 'edge'} {ends:.3f}  {' '.join(faults) or 'ok'}")
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("ids", nargs="*", help="the clips to work on (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the existing files")
    options = parser.parse_args()
    unknown = set(options.ids) - set(CLIPS)
    if unknown:
        parser.error(f"no such clip: {', '.join(sorted(unknown))}")
    if not shutil.which("oggenc"):
        sys.exit(f"No oggenc\n\n{__doc__}")

    passed = True
    for audio_id in options.ids or CLIPS:
        if not options.check:
            FOLDER.mkdir(parents=True, exist_ok=True)
            build(audio_id)
        passed &= check(audio_id)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
