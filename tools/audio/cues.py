"""Scores of the music that plays once, timed to what is on screen."""

import effects
from instruments import bass, bell, block, flute, gong, koto, reeds, shaker, shamisen, shime, taiko
from notation import Piece, hertz, run


def battle_call():
    """Opens a run. Its last chord is dying away when the battle loop enters, at three seconds."""
    piece = Piece(tempo=132, bars=2)
    piece.play(0, shamisen, """D4+A4 . D4+A4 C5 D5/C5 A4/G4 F4/G4 A4/C5 |
                               D5/D5 D5/D5 D4+A4+D5 . . . . .""", 0.7, pan=-0.1)
    piece.play(1, bass, "- - D2 . . . - -", 0.5)
    piece.drum(0, taiko, "X...x..........." "x.x.X", 0.6)
    piece.drum(0, shime, "........o.o.ooxx" "xxxX", 0.28, pan=0.3)
    return piece.once(3.5)


def last_chance():
    """A heartbeat and a clock under the four seconds in which a revival is offered."""
    piece = Piece(tempo=120, bars=3)
    piece.drum(0, taiko, "X.o.....X.o....." "X.o.X.o.X.x.X.xx" "X", 0.6)
    piece.play(0, block, "D6 - A5 - D6 - A5 - | D6 A5 D6 A5 D6 A5 D6/A5 D6/A5", 0.3, pan=0.4)
    piece.play(0, shamisen, """D4 D4 D4 D4 Eb4 Eb4 Eb4 Eb4 |
                               G4/G4 G4/G4 A4/A4 A4/A4 Bb4/Bb4 Bb4/Bb4 D5/D5 D5/D5 |
                               A4+Eb5 . . . - - - -""", 0.45, pan=-0.3)
    piece.play(0, reeds, "D3+A3 . . . . . . . | Eb3+Bb3 . . . . . . .", 0.14)
    return piece.once(5.0)


def defeat():
    """A falling sigh that settles on a temple bell."""
    piece = Piece(tempo=112, bars=2, hall=2.2)
    piece.play(0, flute, "A5 . G5 Eb5 D5 . Bb4 A4 | D4 . . . . - - -", 0.36)
    piece.play(0, koto, "G3+D4+Bb4 . . . Eb3+Bb3+G4 . . . | D3+A3+D4 . . . . . - -", 0.3, pan=-0.3)
    piece.drum(0, taiko, "X..............o" "x", 0.5)
    piece.add(2.15, gong(hertz("D3"), 2.6), 0.4, pan=0.2)
    return piece.once(4.8, release=1.0)


def story():
    """The intro, at two seconds a bar."""
    piece = Piece(tempo=120, bars=7, hall=2.0)

    # 0-4 s: night over the dojo.
    piece.play(0, reeds, "D3+A3+D4 . . . . . . . | . . . . . . - -", 0.06)
    piece.play(0, koto, "D3 A3 D4 . A4 . F4 . | Bb2 F3 D4 . G4 . - -", 0.2, pan=-0.4)
    piece.play(0, flute, "- A4 D5 . . F5 G5 . | A5 . . G5/F5 D5 . . -", 0.22, pan=0.1)
    piece.add(0.3, run(bell, "D7 A6 G7", 0.2, 1.5), 0.03, pan=0.6)

    # 4-8 s: the sushi blink awake and creep closer.
    for index, seconds in enumerate((4.0, 4.5, 5.0, 5.25, 5.5)):
        piece.add(seconds, effects.pop(260 + 50 * index, 800 + 140 * index), 0.45, pan=0.5 * (-1) ** index)
    piece.play(2, bass, "D2 - A2 - Eb2 - A2 - | D2 D2 Eb2 Eb2 G2 G2 A2 A2", 0.5)
    piece.play(2, shamisen, """- D4 - Eb4 - D4 A4/Bb4 A4 |
                               D4 Eb4 G4 A4 Bb4/Bb4 Bb4/Bb4 D5/D5 Eb5/Eb5""", 0.5, pan=-0.25)
    piece.drum(3, taiko, "o...o...x...x.x.", 0.55)
    piece.drum(3, shime, "........ooooxxxX", 0.25, pan=0.3)

    # 8-11 s: the ninja leaps in and throws.
    piece.add(7.85, effects.swish(0.5, 500, 2600, 900), 0.4, pan=-0.3)
    piece.play(4, shamisen, "D4 D4/D4 F4 G4 A4 . C5 A4 | G4/A4 C5/A4 C5/C5 - - - - -", 0.65, pan=-0.2)
    piece.play(4, flute, "D5 . F5 G5 A5 . C6 A5 | G5 A5 C6 - - - - -", 0.3, pan=0.15)
    piece.play(4, bass, "D2 . - D2 F2 . F2 F2 | C2 C2 C3 - - - - -", 0.55)
    piece.drum(4, taiko, "X.....x.X...x..." "X.x.xx", 0.65)
    piece.drum(4, shaker, "o.xo" * 5, 0.16, pan=-0.5)
    for seconds, note in ((9.0, "A6"), (9.5, "D7"), (10.0, "G7")):
        piece.add(seconds, effects.katana_swipe(note), 0.3, pan=0.4)

    # 11 s: the title.
    piece.add(10.7, run(koto, "D4 F4 G4 A4 C5 D5 G5 A5", 0.037, 0.1), 0.2, pan=0.3)
    piece.add(11.0, effects.title_strike(), 0.7)
    piece.play(5.5, shamisen, "D4+A4+D5 . . . . . - -", 0.5, pan=-0.2)
    piece.play(5.5, flute, "D6 . . . . . - -", 0.26, pan=0.15)
    piece.play(5.5, bass, "D2 . . . . . - -", 0.45)
    return piece.once(13.0, release=0.8)
