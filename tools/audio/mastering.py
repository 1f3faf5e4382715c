"""Measures clips and brings them to their loudness."""

import numpy as np
from scipy import ndimage, signal

import dsp

CEILING = dsp.gain(-2.5)
SILENCE = dsp.gain(-54)
SOUND_WINDOW = dsp.samples(0.2)
LEAD_IN_SECONDS = 0.004


def loudness(sound):
    """Approximate LUFS: ungated for stereo music, over the loudest window for a mono sound."""
    treble = signal.lfilter(*signal.butter(1, 1900, "highpass", fs=dsp.RATE), sound, axis=0)
    power = dsp.highpass(sound + 0.585 * treble, 50) ** 2
    if sound.ndim == 2:
        mean = power.sum(axis=1).mean()
    else:
        # A mono sound is played on both speakers.
        mean = 2 * signal.fftconvolve(power, np.ones(SOUND_WINDOW)).max() / SOUND_WINDOW
    return dsp.decibels(np.sqrt(mean)) - 0.691


def seam_step(loop):
    """The jump from the last sample to the first, as a multiple of the largest step close by."""
    nearby = max(np.abs(np.diff(part, axis=0)).max() for part in (loop[:64], loop[-64:]))
    return np.abs(loop[0] - loop[-1]).max() / nearby


def master(sound, target):
    if sound.ndim == 1:
        sound = _trim(dsp.highpass(sound, 30))
    return _limit(sound * dsp.gain(target - loudness(sound)))


def _trim(sound):
    audible = np.flatnonzero(np.abs(sound) > SILENCE * np.abs(sound).max())
    # The encoder smears a sharp attack backwards: give that a moment of silence to fall into.
    return dsp.layer((LEAD_IN_SECONDS, dsp.fade(sound[:audible[-1]], 0.0005, 0.02)))


def _limit(sound):
    """Ducks smoothly round the few peaks over the ceiling, wrapping so that loops stay whole."""
    width = dsp.samples(0.01) | 1
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), width, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(allowed, width, mode="wrap")).T
