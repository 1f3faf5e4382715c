#pragma once

#include "data/saves/GameData.h"

namespace battle {
class BattleField;
}

namespace classic {

/// The blocks on the field, as a run's snapshot holds them.
std::vector<data::GameData::Block> RecordsOf(const battle::BattleField& field);

} // namespace classic
