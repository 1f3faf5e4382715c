"""Scores of the looping music, each in sections of eight bars."""

from instruments import bass, bell, block, flute, gong, koto, reeds, rim, shaker, shamisen, shime, taiko
from notation import Piece, accompany, hertz

# Root, fifth, octave and two colour notes. The bass plays them an octave lower.
CHORDS = {
    "G": "G3 D4 G4 A4 B4",
    "Em": "E3 B3 E4 G4 B4",
    "C": "C3 G3 C4 E4 G4",
    "Am": "A2 E3 A3 E4 G4",
    "Dsus": "D3 A3 D4 G4 A4",
    "Dm": "D3 A3 D4 F4 A4",
    "F": "F3 C4 F4 G4 A4",
    "Csus": "C3 G3 C4 D4 G4",
    "Bb": "Bb2 F3 Bb3 D4 F4",
    "Gm": "G2 D3 G3 D4 G4",
    "Eb": "Eb3 Bb3 Eb4 G4 Bb4",
    "Asus": "A2 A3 A3 D4 A4",
}
HELD_CHORD = "1+2+3 . . . . . . ."


def tea_garden():
    """The menus: an easy stroll on the bright yo scale. Koto tune, flute answer, then both."""
    tune = """D5 . E5 G5 A5 . G5 E5 | G5 . . E5 D5 . B4 . | E5 . G5 A5 B5 . A5 G5 | A5 . . . . . - - |
              D5 . E5 G5 A5 . B5 D6 | B5 . . A5 G5 . E5 . | D5 . E5 G5 A5 . E5 D5 | G5 . . . . . - -"""
    answer = """B5 . . . . . A5 G5 | E5 . . . G5 . A5 . | B5 . . D6 B5 . A5 G5 | A5 . . . . . - - |
                B5 . . . D6 . E6 . | D6 . B5 . A5 . G5 . | E5 . . G5 A5 . B5 G5 | A5 . . . . . - -"""
    counter = """B4 . . . D5 . . . | B4 . . . G4 . . . | G4 . . . E5 . . . | D5 . - - A5/G5 E5/D5 B4 A4 |
                 B4 . . . D5 . . . | E5 . . . B4 . . . | A4 . . . D5 . . . | B4 . - - D4/E4 G4/A4 B4 ."""
    home = "G Em C Dsus G Em Dsus G"
    away = "Em C G Dsus Em C Am Dsus"

    piece = Piece(tempo=88, bars=24, hall=2.2)
    for bar, chords, figure in ((0, home, "0 . 1 2 - 1 3 ."), (8, away, "0 1 2 3 4 3 2 1"),
                                (16, home, "0 1 2 1 4 2 3 1")):
        piece.play(bar, koto, accompany(figure, chords, CHORDS), 0.3, pan=-0.4)
        piece.play(bar, bass, accompany("0 . . . . 0 1 .", chords, CHORDS), 0.36, octave=-1)
        piece.drum(bar, rim, "....o.......o..o....o.......x..." * 4, 0.45, pan=0.5)
        piece.play(bar, bell, "D7 . . . . . . .", 0.05, pan=0.6)
    piece.play(0, koto, tune, 0.7, pan=0.2)
    piece.play(8, flute, answer, 0.32, pan=0.1)
    piece.play(8, reeds, accompany(HELD_CHORD, f"{away} {home}", CHORDS), 0.06, pan=-0.1)
    piece.play(16, flute, tune, 0.32, pan=0.1)
    piece.play(16, koto, counter, 0.4, pan=0.45)
    piece.drum(8, taiko, "x.........o....." * 16, 0.45)
    piece.drum(16, shaker, "o.x." * 32, 0.26, pan=-0.5)
    return piece.loop()


def _battle_drums(piece, bar, low, high):
    """Seven bars of a groove and a fill."""
    piece.drum(bar, taiko, low * 7 + "X..x..x.x.x.X.xx", 0.55)
    piece.drum(bar, shime, high * 7 + "x.oox.ooxoxoxxXX", 0.45, pan=0.3)
    piece.drum(bar, shaker, "o.xo" * 32, 0.3, pan=-0.5)


def rice_rush():
    """First battle: a festival romp on the min'yo scale. Riff, flute song, drum break, tutti."""
    riff = """D4 D4/D4 F4 G4 A4 . C5 A4 | G4 A4/G4 F4 D4 F4 . D4 - | C4 C4/C4 D4 F4 G4 . A4 G4 |
              F4 G4/F4 D4 C4 D4 . - A3/C4 | D4 D4/D4 F4 G4 A4 . C5 D5 | F5 D5 C5 A4 C5 . A4 - |
              G4 G4/G4 A4 C5 G4 F4 D4 C4 | D4 . A3 C4 D4+A4 . - -"""
    song = """D5 . . F5 . . G5 . | A5 . . . . . G5 A5 | C6 . . A5 G5 . F5 G5 | A5 . . . . . - - |
              D6 . . C6 D6 . F6 . | C6 . . A5 . . G5 F5 | G5 . A5 C6 G5 . F5 C5 | D5 . . . . . - -"""
    call = """A5 G5 F5 D5 F5 . D5 . | - - - - - - - - | G5 F5 D5 C5 D5 . G4 . | - - - - - - - - |
              F5 . D5 F5 G5 . F5 G5 | A5 . G5 A5 C6 . A5 . | G5 . C5/D5 F5/G5 C6 . G5 . |
              D6/C6 A5/G5 F5/D5 C5/A4 G4/F4 D4 - -"""
    reply = "- D5/D5 A5 D5 - G5 A5/G5 D5"
    riff_chords = "Dm Bb Csus Dm Dm F Csus Dm"
    song_chords = "Bb F Csus Dm Bb F Csus Dm"
    break_chords = "Dm Dm Gm Gm Bb F Csus Asus"

    piece = Piece(tempo=132, bars=32)
    for bar, chords in ((0, riff_chords), (8, song_chords), (24, riff_chords)):
        piece.play(bar, bass, accompany("0 . - 0 1 . 2 1", chords, CHORDS), 0.4, octave=-1)
        _battle_drums(piece, bar, "X.....x.x.......", "....X..o....X.o.")
    piece.play(0, shamisen, riff, 0.95, pan=-0.2)
    piece.play(0, koto, accompany("- 2+4 - - - 2+4 - -", riff_chords, CHORDS), 0.16, pan=0.45)

    piece.play(8, flute, song, 0.36, pan=0.1)
    piece.play(8, shamisen, accompany("0 2 1 2/2 0 2 3 2", song_chords, CHORDS), 0.45, pan=-0.4)

    piece.play(16, koto, call, 0.5, pan=0.25)
    for bar in (17, 19):
        piece.play(bar, block, reply, 0.5, pan=-0.35)
    piece.play(16, bass, accompany("0 . . . . . 0 .", break_chords, CHORDS), 0.38, octave=-1)
    piece.play(16, reeds, accompany(HELD_CHORD, break_chords, CHORDS), 0.08)
    _battle_drums(piece, 16, "X...........o...", "........x.......")

    piece.add(0, gong(hertz("D3"), 3.0), 0.2)
    piece.play(24, shamisen, riff, 0.75, pan=-0.3)
    piece.play(24, flute, riff, 0.24, pan=0.15, octave=1)
    piece.play(24, koto, accompany("2 4 3 4 2 4 3 4", riff_chords, CHORDS), 0.16, pan=0.5, octave=1)
    piece.drum(24, rim, "..x...x...x..x.x" * 8, 0.32, pan=-0.6)
    return piece.loop()


def wasabi_chase():
    """Second battle: a night chase on the dark miyako-bushi scale. Koto, flute, shamisen, tutti."""
    tune = """D5 . A4 D5 Eb5 . D5 A4 | G5 . Eb5 D5 A4 . - - | Bb4 . D5 Eb5 G5 . Eb5 D5 | D5 . A4 . . . - - |
              D5 . A4 D5 G5 . A5 Bb5 | A5 . G5 D5 G5 . - - | Bb5 A5 G5 Eb5 G5 Eb5 D5 Eb5 | D5 . . . - - - -"""
    song = """G5 . . . . . A5 Bb5 | A5 . . . D5 . . . | G5 . . Bb5 . . A5 G5 | A5 . . . . . - - |
              Bb5 . . . D6 . . . | Eb6 . . D6 Bb5 . G5 . | Bb5 . A5 G5 Eb5 . G5 Eb5 | D5 . . . . . - -"""
    solo = """D4/D4 D4 A4 D4 Bb4 A4 G4 A4 | D4/D4 D4 A4 D4 G4/A4 G4 Eb4 D4 | G4/G4 G4 D5 G4 Eb5 D5 Bb4 D5 |
              G4/G4 G4 D5 G4 Bb4/D5 Bb4 A4 G4 | Eb4 G4 Bb4 Eb5 D5 Bb4 G4 Bb4 | G4 Bb4 D5 G5 Eb5 D5 Bb4 D5 |
              Eb5/Eb5 Eb5/Eb5 D5/D5 D5/D5 Bb4/Bb4 Bb4/Bb4 G4/G4 G4/G4 | A4 . A4 . A4+D5 . - -"""
    tune_chords = "Dsus Dsus Eb Dsus Dsus Gm Eb Dsus"
    song_chords = "Gm Dsus Eb Dsus Gm Eb Eb Dsus"
    solo_chords = "Dsus Dsus Gm Gm Eb Gm Eb Asus"

    piece = Piece(tempo=144, bars=32)
    for bar, chords in ((0, tune_chords), (8, song_chords), (16, solo_chords), (24, tune_chords)):
        piece.play(bar, bass, accompany("0 . 0 2 - 0 1 0", chords, CHORDS), 0.38, octave=-1)
    for bar in (0, 24):
        piece.play(bar, koto, tune, 0.48, pan=0.25)
        piece.play(bar, shamisen, accompany("0 - 1 2 - 1 2 1", tune_chords, CHORDS), 0.5, pan=-0.4)
        _battle_drums(piece, bar, "X.....x.....x...", "..o.X..o..o.X..o")

    piece.play(8, flute, song, 0.34, pan=0.1)
    piece.play(8, koto, accompany("0 1 2 4 1 2 3 2", song_chords, CHORDS), 0.26, pan=-0.4)
    _battle_drums(piece, 8, "X.........x.....", "........X.....o.")

    piece.play(16, shamisen, solo, 0.85, pan=-0.15)
    piece.drum(16, rim, "x..x..x...x.x..." * 7, 0.4, pan=0.55)
    _battle_drums(piece, 16, "X...x...X...x.o.", "..o...o...o...oo")

    piece.play(24, flute, tune, 0.22, pan=-0.1)
    piece.play(24, reeds, accompany(HELD_CHORD, tune_chords, CHORDS), 0.07)
    return piece.loop()
