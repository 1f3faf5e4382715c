"""Scores as text, and the stereo piece they are played into.

A line is bars of eight quavers between "|". A quaver is a note ("D4", "Eb5"), a chord ("D4+A4"),
a hold (".") or a rest ("-"); "A4/C5" divides it evenly. A drum line has one character a
semiquaver: "X" accented, "x" plain, "o" soft, "." silent.
"""

import numpy as np

import dsp

BEATS_PER_BAR = 4
QUAVERS_PER_BAR = 8
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUM_STROKES = {"X": 1.0, "x": 0.65, "o": 0.35}
STRUM_SECONDS = 0.012
TAIL_SECONDS = 8


def hertz(name):
    semitone = SEMITONES[name[0]] - name.count("b") + 12 * (int(name[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def parse(line):
    """The line's notes as [start, length, chord], timed in quavers."""
    notes = []
    for bar, text in enumerate(line.split("|")):
        quavers = text.split()
        if len(quavers) != QUAVERS_PER_BAR:
            raise ValueError(f"not {QUAVERS_PER_BAR} quavers in the bar '{text}'")
        for index, quaver in enumerate(quavers, start=bar * QUAVERS_PER_BAR):
            parts = quaver.split("/")
            for offset, part in enumerate(parts):
                if part == ".":
                    notes[-1][1] += 1 / len(parts)
                else:
                    notes.append([index + offset / len(parts), 1 / len(parts), part])
    return [note for note in notes if note[2] != "-"]


def accompany(figure, progression, voicings):
    """A line that repeats a one-bar figure, its digits picking notes from each bar's chord."""
    def bar(chord):
        notes = voicings[chord].split()
        return "".join(notes[int(mark)] if mark.isdigit() else mark for mark in figure)

    return " | ".join(bar(chord) for chord in progression.split())


def run(instrument, names, gap, seconds):
    """Notes one after another, `gap` seconds apart, as one mono sound."""
    return dsp.layer(*((index * gap, instrument(hertz(name), seconds))
                       for index, name in enumerate(names.split())))


class Piece:
    """A stereo recording that players add to, bar by bar."""

    def __init__(self, tempo, bars, hall=1.6):
        self._bar_seconds = BEATS_PER_BAR * 60 / tempo
        self._length = dsp.samples(bars * self._bar_seconds)
        self._hall = hall
        self._dry = np.zeros((self._length + dsp.samples(TAIL_SECONDS), 2))
        self._touch = np.random.RandomState(tempo)

    def add(self, seconds, sound, level, pan=0.0):
        first = dsp.samples(seconds)
        angle = (pan + 1) * np.pi / 4
        self._dry[first:first + len(sound)] += level * np.outer(sound, (np.cos(angle), np.sin(angle)))

    def play(self, bar, instrument, line, level, pan=0.0, octave=0):
        quaver = self._bar_seconds / QUAVERS_PER_BAR
        for start, length, chord in parse(line):
            accent = 1.0 if start % 2 == 0 else 0.85
            for string, name in enumerate(chord.split("+")):
                sound = instrument(hertz(name) * 2**octave, round(length * quaver, 3))
                seconds = bar * self._bar_seconds + start * quaver + string * STRUM_SECONDS
                self._perform(seconds, sound, level * accent, pan)

    def drum(self, bar, instrument, line, level, pan=0.0):
        step = self._bar_seconds / (2 * QUAVERS_PER_BAR)
        for index, stroke in enumerate(line):
            if stroke != ".":
                seconds = bar * self._bar_seconds + index * step
                self._perform(seconds, instrument(), level * DRUM_STROKES[stroke], pan)

    def once(self, seconds, release=0.6):
        """The piece, dying away at `seconds`."""
        return dsp.fade(self._mixdown()[:dsp.samples(seconds)], release=release)

    def loop(self):
        """The piece with whatever rings past its last bar folded onto its first."""
        mix = self._mixdown()
        tail = mix[self._length:]
        mix[:len(tail)] += tail
        return mix[:self._length]

    def _perform(self, seconds, sound, level, pan):
        # No two strokes of a real player are alike.
        late = self._touch.uniform(0.003, 0.009)
        self.add(seconds + late, sound, level * self._touch.uniform(0.88, 1.0), pan)

    def _mixdown(self):
        centre = self._dry.mean(axis=1)
        wet = np.column_stack([dsp.reverb(centre, self._hall, side)[:len(centre)] for side in (1, 2)])
        return dsp.highpass(self._dry + 0.28 * wet, 38)
