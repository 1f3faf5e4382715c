"""The band. Pitched instruments take (frequency, seconds held); drums take nothing.

Notes are cached and shared: never change a returned array in place.
"""

from functools import lru_cache

import numpy as np

from dsp import bandpass, clock, curve, decay, fade, layer, lowpass, noise, phase, sine

HIGHEST_PARTIAL = 9000


def _string(frequency, seconds, ring, pluck_point, rolloff, stretch):
    """A stiff string: it starts sharp by `stretch`, and its high partials die first."""
    time = clock(seconds)
    angle = phase(frequency * (1 + stretch * np.exp(-time / 0.03)))
    result = np.zeros_like(time)
    for number in range(1, min(28, int(HIGHEST_PARTIAL / frequency)) + 1):
        strength = np.sin(np.pi * number * pluck_point) / number**rolloff
        damping = (1 + 0.4 * (number - 1) * (frequency / 300) ** 0.5) / ring
        stiffness = np.sqrt(1 + 0.00006 * number**2)
        result += strength * np.exp(-time * damping) * np.sin(angle * number * stiffness)
    return result / np.abs(result).max()


def _modes(frequency, seconds, modes):
    """A struck body, from (frequency ratio, strength, decay time) triples."""
    time = clock(seconds)
    return sum(strength * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-time / ring)
               for ratio, strength, ring in modes if frequency * ratio < 14000)


def _tap(low, high, ring, seed):
    """The noise of a stick, pick or nail."""
    return bandpass(noise(ring * 7, seed), low, high) * decay(ring * 7, ring)


@lru_cache(maxsize=None)
def koto(frequency, seconds):
    string = _string(frequency, seconds + 0.7, 0.7, pluck_point=0.17, rolloff=1.25, stretch=0.004)
    return fade(layer((0, string), (0, 0.2 * _tap(1500, 4500, 0.004, 1))), 0.002, 0.5)


@lru_cache(maxsize=None)
def shamisen(frequency, seconds):
    """Bright and dry, with the buzz of the neck and the slap of the plectrum on the skin."""
    string = _string(frequency, seconds + 0.16, 0.36, pluck_point=0.09, rolloff=0.85, stretch=0.016)
    buzz = bandpass(np.tanh(4 * string), 1800, 4200)
    return fade(layer((0, string + 0.3 * buzz), (0, 0.7 * _tap(400, 2600, 0.008, 2))), 0.001, 0.14)


@lru_cache(maxsize=None)
def bass(frequency, seconds):
    string = _string(frequency, seconds + 0.08, 0.7, pluck_point=0.22, rolloff=1.3, stretch=0.006)
    return fade(lowpass(string, 1100), 0.004, 0.09)


@lru_cache(maxsize=None)
def flute(frequency, seconds):
    """Bamboo flute: scoops up to the note on a puff of breath, then warms into vibrato."""
    length = seconds + 0.06
    time = clock(length)
    vibrato = np.sin(2 * np.pi * 5.2 * time) * np.clip((time - 0.22) / 0.5, 0, 1)
    angle = phase(frequency * (1 - 0.03 * np.exp(-time / 0.035) + 0.007 * vibrato))
    tone = sum(strength * np.sin(number * angle)
               for number, strength in enumerate((1, 0.24, 0.16, 0.04, 0.02), start=1))
    air = noise(length, int(frequency))
    breath = 0.9 * lowpass(air, 220) * np.sin(angle) + 0.07 * bandpass(air, 1500, 5500)
    blown = tone * (1 + 0.1 * vibrato) + breath * (1 + 2.5 * np.exp(-time / 0.06))
    return fade(0.7 * blown * curve(length, 0.85, 1, 0.95, 0.7), 0.04, 0.09)


@lru_cache(maxsize=None)
def reeds(frequency, seconds):
    """A soft mouth organ for held harmony."""
    angle = 2 * np.pi * frequency * clock(seconds + 0.5)
    tone = sum(np.sin(angle * number * detune + number) * weight / number**1.7
               for number in range(1, 7) for detune, weight in ((1, 0.5), (1.003, 0.2)))
    return fade(tone, 0.5, 0.7)


@lru_cache(maxsize=None)
def bell(frequency, seconds):
    modes = ((1, 0.8, seconds / 4), (2.76, 0.22, seconds / 9), (5.4, 0.07, seconds / 18))
    return fade(_modes(frequency, seconds, modes), release=seconds / 3)


@lru_cache(maxsize=None)
def block(frequency, seconds=0.12):
    body = _modes(frequency, seconds, ((1, 0.8, 0.02), (1.58, 0.25, 0.011), (2.9, 0.15, 0.006)))
    return fade(layer((0, body), (0, 0.2 * _tap(1200, 4000, 0.002, 3))), 0.0006)


@lru_cache(maxsize=None)
def gong(frequency, seconds):
    ratios = (1, 1.007, 1.5, 2.01, 2.74, 3.02, 4.1, 5.43, 6.8, 8.9)
    modes = [(ratio, 0.3 / ratio**0.7, seconds / (3 + ratio / 2)) for ratio in ratios]
    return fade(_modes(frequency, seconds, modes), 0.006, seconds / 3)


def _drum(frequency, ring, slap):
    length = ring * 6
    pitch = frequency * (1 + 0.7 * decay(length, 0.018))
    skin = sum(strength * sine(pitch * ratio) * decay(length, ring / ratio)
               for ratio, strength in ((1, 0.7), (1.59, 0.35), (2.14, 0.28), (2.92, 0.16)))
    return fade(layer((0, skin), (0, slap)), release=ring)


@lru_cache(maxsize=None)
def taiko():
    return _drum(73.4, 0.17, 1.3 * _tap(200, 1400, 0.015, 4))


@lru_cache(maxsize=None)
def shime():
    """The small, tight drum."""
    return _drum(294, 0.04, 0.7 * _tap(900, 4500, 0.012, 5))


def rim():
    return block(1175)


@lru_cache(maxsize=None)
def shaker():
    return fade(_tap(4500, 9000, 0.018, 6), attack=0.008)
