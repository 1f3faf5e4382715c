"""Recipes for the sound effects. Tuned ones keep to D, G and A, which all the music shares."""

import numpy as np

from dsp import bandpass, curve, decay, fade, glide, layer, lowpass, noise, room, sine, wind
from instruments import bell, block, gong, koto, shamisen, taiko
from notation import hertz, run


def swish(seconds, *centres, seed=0):
    """Something quick cutting the air."""
    pitch = glide(seconds, *centres)
    air = wind(pitch, 900, seed) + 0.35 * wind(pitch * 1.9, 2000, seed + 1)
    return air * curve(seconds, 0, 1, 0.55, 0.2, 0) ** 2


def pop(start, end, seconds=0.09):
    return fade(sine(glide(seconds, start, end)) * decay(seconds, seconds / 3.5), 0.002)


def steel(frequency, seconds):
    """The ring of a blade."""
    return sum(bell(frequency * ratio, seconds) for ratio in (1, 1.006, 1.49)) / 3


def scatter(grains, count, seconds, seed):
    """Random picks of `grains`, thinning out and growing quieter."""
    chance = np.random.RandomState(seed)
    places = chance.uniform(size=count) ** 1.5
    return layer(*((place * seconds, (1 - 0.8 * place) * grains[chance.randint(len(grains))])
                   for place in places))


def coin(note, seconds=0.2):
    return layer((0, bell(hertz(note), seconds)), (0, 0.25 * bell(hertz(note) * 1.51, seconds / 2)))


def button():
    return layer((0, block(hertz("G5"))), (0, 0.5 * pop(380, 620, 0.06)))


def hit():
    return layer((0, pop(560, 240, 0.07)), (0, 0.35 * block(hertz("A5"), 0.07)))


def burst():
    """A plump pop and a patter of rice."""
    splat = bandpass(noise(0.12, 7), 500, 2600) * decay(0.12, 0.025)
    rice = scatter([block(pitch, 0.04) for pitch in (1900, 2350, 2900)], 7, 0.16, seed=8)
    return layer((0, pop(260, 900)), (0, 0.6 * pop(200, 90)), (0, 0.7 * splat), (0.04, 0.13 * rice))


def energy_up():
    return layer((0, 0.5 * pop(590, 1175, 0.1)), (0.04, 0.6 * bell(hertz("D6"), 0.2)))


def max_energy():
    charge = wind(glide(0.4, 400, 3200), 500) * curve(0.4, 0, 0.2, 0.5, 0.1)
    return room(layer((0, charge), (0, 0.4 * run(koto, "D4 A4 D5 G5 A5", 0.06, 0.1)),
                      (0.32, 0.8 * taiko()), (0.32, 0.6 * run(bell, "D6 A6 D7", 0.03, 1.0))), 0.7, 0.25)


def level_up():
    return room(layer((0, 0.7 * run(koto, "D5 G5 A5 D6", 0.075, 0.15)),
                      (0.3, 0.5 * run(bell, "G6 A6 D7", 0.06, 0.8))), 0.7, 0.3)


def back_throw():
    return layer((0, swish(0.2, 700, 2400, 1200)), (0.14, swish(0.2, 2400, 1400, 600, seed=2)),
                 (0.04, 0.7 * run(shamisen, "A4 D5", 0.14, 0.2)))


def bomb():
    rumble = lowpass(noise(1.1, 9), 420) * decay(1.1, 0.24)
    crack = bandpass(noise(0.5, 10), 400, 3500) * decay(0.5, 0.07)
    debris = scatter([block(pitch) for pitch in (520, 760, 1130)], 12, 0.6, seed=11)
    blast = layer((0, pop(150, 38, 0.7)), (0, 5 * rumble), (0, 1.2 * crack), (0.15, 0.1 * debris))
    return lowpass(np.tanh(1.4 * blast), 6000)


def freeze():
    gust = wind(glide(1.4, 900, 2600, 1900, 1100), 350) * curve(1.4, 0, 1, 0.7, 0.3, 0)
    ice = scatter([bell(hertz(note), 0.4) for note in ("A6", "D7", "G7", "A7")], 14, 0.9, seed=12)
    return room(layer((0, 0.6 * gust), (0.05, 0.3 * ice)), 0.6, 0.3)


def fire_breath():
    """Catches with a thump and roars on until the power-up's end stops it."""
    seconds = 10
    flicker = lowpass(noise(seconds, 13), 9)
    roar = 2.2 * bandpass(noise(seconds, 14), 90, 520) + 0.3 * bandpass(noise(seconds, 15), 600, 2600)
    flame = fade(roar * (1 + 0.22 * flicker / flicker.std()), 0.15, 2.5)
    sparks = scatter([block(pitch, 0.03) for pitch in (1700, 2500, 3400)], 110, seconds - 1, seed=16)
    return layer((0, swish(0.7, 250, 1200, 500)), (0, 0.7 * pop(140, 60, 0.3)),
                 (0.1, 0.6 * flame), (0.2, 0.18 * sparks))


def invisible():
    shimmer = sine(glide(0.7, 1175, 880, 440)) * (0.6 + 0.4 * sine(glide(0.7, 18, 9)))
    return room(shimmer * curve(0.7, 0, 1, 0.6, 0.25, 0) + 0.4 * swish(0.7, 3000, 900), 0.4, 0.4)


def teleport():
    return room(layer((0, 0.6 * swish(0.25, 600, 3400)), (0.02, 0.7 * pop(390, 1760, 0.2)),
                      (0.15, 0.3 * run(bell, "A6 D7", 0.05, 0.25))), 0.3, 0.3)


def katana_draw():
    scrape = wind(glide(0.3, 2400, 5200), 1400) * curve(0.3, 0, 0.3, 0.6, 0)
    return room(layer((0, scrape), (0, 0.7 * taiko()), (0.22, 0.8 * steel(hertz("D7"), 0.9))), 0.5, 0.2)


def katana_swipe(note):
    pitch = hertz(note)
    cut = swish(0.24, pitch / 3, pitch * 1.2, pitch / 4, seed=int(pitch))
    return layer((0, cut), (0.05, 0.22 * steel(pitch, 0.32)))


def coin_shower():
    coins = [coin(note, 0.25) for note in ("G6", "A6", "D7", "G7")]
    return room(layer((0, coin("D7")), (0.04, 0.8 * scatter(coins, 18, 0.8, seed=17))), 0.3, 0.15)


def coin_bounce():
    bounces = ((0, 1), (0.12, 0.6), (0.2, 0.36), (0.25, 0.2))
    return layer(*((start, level * coin("A6")) for start, level in bounces))


def coin_drop():
    return layer((0, coin("G6", 0.12)), (0.06, 0.45 * coin("G6", 0.12)))


def coin_collect():
    return layer((0, 0.7 * coin("A6", 0.08)), (0.045, coin("D7", 0.17)))


def title_strike():
    return layer((0, taiko()), (0, 0.9 * gong(hertz("D3"), 3.0)))
