"""Every clip the game ships: its audio id, its recipe and how loud it is."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

import cues
import effects
import loops

# Loudness in LUFS: of the whole piece for music, of the loudest fifth of a second for sounds.
MUSIC = -21
BIG = -16
PLAIN = -20
SOFT = -24
CONSTANT = -28


@dataclass(frozen=True)
class Clip:
    recipe: Callable
    loudness: float
    loops: bool = False


CLIPS = {
    "dravik_story": Clip(loops.tea_garden, MUSIC, loops=True),
    "gamplay_background_1": Clip(loops.rice_rush, MUSIC, loops=True),
    "gamplay_background_2": Clip(loops.wasabi_chase, MUSIC, loops=True),
    "shamisen_intro": Clip(cues.battle_call, MUSIC),
    "omc": Clip(cues.last_chance, MUSIC),
    "sound_game_over": Clip(cues.defeat, MUSIC),
    "story_theme": Clip(cues.story, MUSIC),
    "sound_button_clicked": Clip(effects.button, SOFT),
    "hitting_block": Clip(effects.hit, CONSTANT),
    "sound_destroy_block": Clip(effects.burst, SOFT),
    "energy_up": Clip(effects.energy_up, CONSTANT),
    "max_energy": Clip(effects.max_energy, BIG),
    "level_up": Clip(effects.level_up, BIG),
    "back_throw": Clip(effects.back_throw, PLAIN),
    "bomb": Clip(effects.bomb, BIG),
    "freeze": Clip(effects.freeze, PLAIN),
    "fire_breath": Clip(effects.fire_breath, PLAIN),
    "invisible": Clip(effects.invisible, SOFT),
    "teleport": Clip(effects.teleport, SOFT),
    "katana_sword_attack": Clip(effects.katana_draw, BIG),
    "katana_swipe_1": Clip(partial(effects.katana_swipe, "D7"), PLAIN),
    "katana_swipe_2": Clip(partial(effects.katana_swipe, "A6"), PLAIN),
    "katana_swipe_3": Clip(partial(effects.katana_swipe, "G7"), PLAIN),
    "coin_drop_1": Clip(effects.coin_shower, PLAIN),
    "coin_drop_2": Clip(effects.coin_bounce, SOFT),
    "coin_drop_4": Clip(effects.coin_drop, CONSTANT),
    "coin_collect": Clip(effects.coin_collect, CONSTANT),
}
