#pragma once

namespace battle {

class IBattleObject;
enum class Weapon;

/// Tells the quests of a kill. Call it before the blow lands, while the victim still wears its markers.
void ReportKill(IBattleObject& victim, Weapon weapon);

} // namespace battle
