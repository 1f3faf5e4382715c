#pragma once

#include "support/BattleTest.h"
#include "support/GameTest.h"

/// The arena of `BattleTest` on the whole game's boot, for the layers that run a battle.
class GameBattleTest : public BattleTest {
protected:
    GameBattleTest() : BattleTest(BootGame) {}
};
