#pragma once

#include "data/tables/BlockType.h"
#include "engine/core/Color.h"

namespace classic {

/// How an enemy of the classic mode is presented outside a run.
struct EnemyKind {
    /// The ending of its "howto_name_" and "howto_des_" texts.
    std::string_view textKey;
    /// Names both its picture and its rig.
    std::string_view figure;
    std::string_view idle;
    /// The kind whose level it shows.
    data::BlockType levelOf = data::BlockType::SalmonNigiri;
};

/// In the order in which they unlock.
inline constexpr std::array<EnemyKind, 8> EnemyKinds{{
    {"riceball", "enemies/onigiri_sankaku_bottom_left", "riceball1_idle"},
    {"sushi", "enemies/onigiri", "sushi_idle"},
    {"salmon", "enemies/salmon_nigiri", "salmon_idle"},
    {"sakura", "enemies/negikiri_sakura", "sakura_idle", data::BlockType::NegikiriSakura},
    {"mizumochi", "enemies/mochi_mizu_sakura", "mochi_idle", data::BlockType::MochiMizuSakura},
    {"egg", "enemies/tamago", "egg_idle", data::BlockType::Tamago},
    {"kakigori", "enemies/kakigori", "kakigori_idle", data::BlockType::Kakigori},
    {"gummy_bear", "enemies/gummybear", "gummybear_idle", data::BlockType::Gummybear},
}};

/// Turns the picture of a kind that is still locked into a silhouette.
inline constexpr engine::Color LockedEnemyTint = engine::Color::Hex(0x140c18);

} // namespace classic
