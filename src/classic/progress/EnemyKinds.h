#pragma once

#include "battle/blocks/BlockKinds.h"
#include "data/tables/BlockType.h"
#include "engine/core/Color.h"

#include <string>

namespace classic {

/// How an enemy of the classic mode is presented outside a run.
struct EnemyKind {
    /// The ending of its "howto_name_" and "howto_des_" texts.
    std::string_view textKey;
    /// The kind whose figure it shows.
    data::BlockType shown = data::BlockType::Onigiri;
    /// The kind whose level it shows.
    data::BlockType levelOf = data::BlockType::SalmonNigiri;

    /// Names both its picture and its rig.
    std::string_view Figure() const { return battle::KindOf(shown).Rig; }
    std::string Idle() const { return std::string(battle::KindOf(shown).AnimPrefix) + "idle"; }
};

/// In the order in which they unlock.
inline constexpr std::array<EnemyKind, 8> EnemyKinds{{
    {"riceball", data::BlockType::OnigiriSankakuBottomLeft},
    {"sushi", data::BlockType::Onigiri},
    {"salmon", data::BlockType::SalmonNigiri},
    {"sakura", data::BlockType::NegikiriSakura, data::BlockType::NegikiriSakura},
    {"mizumochi", data::BlockType::MochiMizuSakura, data::BlockType::MochiMizuSakura},
    {"egg", data::BlockType::Tamago, data::BlockType::Tamago},
    {"kakigori", data::BlockType::Kakigori, data::BlockType::Kakigori},
    {"gummy_bear", data::BlockType::Gummybear, data::BlockType::Gummybear},
}};

/// Turns the picture of a kind that is still locked into a silhouette.
inline constexpr engine::Color LockedEnemyTint = engine::Color::Hex(0x140c18);

} // namespace classic
