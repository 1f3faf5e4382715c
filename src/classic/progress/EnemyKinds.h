#pragma once

#include "battle/blocks/BlockKinds.h"
#include "data/tables/BlockType.h"
#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace classic {

/// How an enemy of the classic mode is presented outside a run, from its kind's row.
struct EnemyKind {
    /// The kind whose figure and level it shows.
    data::BlockType shown = data::PlainBlockType;

    /// The ending of its "howto_name_" and "howto_des_" texts.
    std::string_view TextKey() const { return battle::KindOf(shown).HowToKey; }
    /// Names both its picture and its rig.
    std::string_view Figure() const { return battle::KindOf(shown).Rig; }
    std::string Idle() const { return std::string(battle::KindOf(shown).AnimPrefix) + "idle"; }
};

/// In the order in which they unlock: the kinds of the guide (`battle::HowToKinds`).
inline const std::vector<EnemyKind>& EnemyKinds()
{
    static const std::vector<EnemyKind> kinds = [] {
        std::vector<EnemyKind> guide;
        for (const data::BlockType type : battle::HowToKinds()) {
            guide.push_back({type});
        }
        return guide;
    }();
    return kinds;
}

/// Turns the picture of a kind that is still locked into a silhouette.
inline constexpr engine::Color LockedEnemyTint = engine::Color::Hex(0x140c18);

} // namespace classic
