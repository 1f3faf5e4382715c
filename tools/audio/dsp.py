"""Signal building blocks. A signal is a numpy array at RATE; stereo has two columns."""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def noise(seconds, seed=0):
    # RandomState's stream is frozen across numpy versions, so a rebuild gives the same files.
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *frequencies):
    """A pitch line through evenly spaced frequencies."""
    return np.exp(curve(seconds, *np.log(frequencies)))


def decay(seconds, time_constant):
    return np.exp(-clock(seconds) / time_constant)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def sine(frequencies):
    return np.sin(phase(frequencies))


def fade(sound, attack=0.001, release=0.02):
    """Brings both ends to silence, so that neither clicks."""
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def _butterworth(sound, cutoff, kind):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, cutoff):
    return _butterworth(sound, cutoff, "lowpass")


def highpass(sound, cutoff):
    return _butterworth(sound, cutoff, "highpass")


def bandpass(sound, low, high):
    return _butterworth(sound, (low, high), "bandpass")


def wind(centres, width, seed=0):
    """A band of noise, `width` hertz wide, whose centre follows a pitch line."""
    band = lowpass(noise(len(centres) / RATE, seed), width / 2)
    return band / band.std() * sine(centres) * 0.5


def layer(*parts):
    """Sums mono (start in seconds, sound) pairs."""
    result = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        first = samples(start)
        result[first:first + len(sound)] += fade(sound, 0.0005, 0.008)
    return result


def reverb(sound, seconds, seed=0):
    """The wet part alone of a wooden hall that falls 60 dB in `seconds`, its treble sooner."""
    grain = noise(seconds, seed)
    body = bandpass(grain, 180, 2500) * decay(seconds, seconds / 6.9)
    air = bandpass(grain, 2500, 7000) * decay(seconds, seconds / 14)
    response = fade(body + 0.5 * air, attack=0.03)
    return signal.fftconvolve(sound, response / np.linalg.norm(response))


def room(sound, seconds, amount):
    return layer((0, sound), (0.01, amount * reverb(sound, seconds)))
