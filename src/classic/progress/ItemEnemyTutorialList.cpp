/*
 * Shows a card for each enemy and refreshes them on every enable. Cards are built when first
 * needed and kept in _listEnemyTutorialCache, so a later enable only rewrites their content.
 */
#include "classic/progress/ItemEnemyTutorialList.h"

#include "classic/progress/EnemyKinds.h"
#include "classic/progress/ItemEnemyTutorial.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "kit/Kit.h"

namespace classic {

namespace {

constexpr int StartingKinds = 2;

} // namespace

ItemEnemyTutorialList& ItemEnemyTutorialList::Build(kit::Parent parent, const kit::Place& place)
{
    return kit::Column(parent, {.gap = 20}, place.Or("EnemyList", {kit::Full, kit::Hug})).Add<ItemEnemyTutorialList>();
}

void ItemEnemyTutorialList::SetDataItemTutorial()
{
    const data::BlockConfig& config = G::DataService().BlockConfig();
    const int unlocked = std::max(G::ProfileService().BlockTypeUnlocked(), 0) + StartingKinds;
    for (int i = 0; i < config.TotalEnemies; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index == _listEnemyTutorialCache.size()) {
            _listEnemyTutorialCache.push_back(&ItemEnemyTutorial::Build(*this));
        }
        ItemEnemyTutorial& card = *_listEnemyTutorialCache[index];
        if (i < unlocked) {
            card.SetDataItemUnlocked(EnemyKinds().at(index));
        } else {
            // The scores are shifted by one against the kinds: with BlockTypeUnlocked at 0, cards
            // 0 and 1 are open and card 2 reads score 1. As unlocked is at least StartingKinds,
            // index - 1 cannot wrap below zero.
            card.SetDataItemLocked(config.ScoreToUnlockNewBlock.at(index - 1), EnemyKinds().at(index));
        }
    }
}

} // namespace classic
