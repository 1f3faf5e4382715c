/*
 * Derives a block's health, score, speed and names from the balance and enemy tables. Lookups that
 * find no row fall back to a neutral or first value instead of failing.
 */
#include "battle/blocks/Block.h"

#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockLevel.h"
#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "foundation/utils/StringHelper.h"

namespace battle {

namespace {

constexpr float HealthPerLevel = 3.0f;
/// Waves come much faster in that mode.
constexpr float HealthPerLevelAtSpeedX2 = 0.75f;

/// The last row of the enemy table that names the kind.
const data::Enemy* enemyOf(Block::Type type)
{
    const std::vector<data::Enemy>& enemies = G::DataService().Enemies();
    // Searching from the end makes a later row override an earlier one, in line with
    // `TryTypeFromId`, which keeps its last match.
    const auto found = std::find_if(enemies.rbegin(), enemies.rend(),
                                    [&](const data::Enemy& enemy) { return enemy.EnumName == NameOf(type); });
    return found == enemies.rend() ? nullptr : &*found;
}

} // namespace

int Block::ConfigIndex(Type type)
{
    // The salmon's order of -1 becomes 0, so the result can serve as an index.
    return std::max(0, KindOf(type).Order);
}

const data::BlockData* Block::ConfigDataFor(Type type)
{
    return G::DataService().BlockConfig().Row(KindOf(type).TableName);
}

// Only the given id is trimmed and lowered, so a row whose own id has capitals never matches. Rows
// that name an unknown kind are skipped, and without a match the result is empty.
std::optional<Block::Type> Block::TryTypeFromId(std::string_view id)
{
    const std::string wanted = foundation::StringHelper::ToLower(foundation::StringHelper::Trim(id));
    std::optional<Type> type;
    for (const data::Enemy& enemy : G::DataService().Enemies()) {
        const auto kind = std::ranges::find(BlockKinds(), std::string_view(enemy.EnumName), &BlockKind::Name);
        if (enemy.Id == wanted && kind != BlockKinds().end()) {
            type = kind->Type;
        }
    }
    return type;
}

std::string Block::IdFromType(Type type)
{
    const data::Enemy* enemy = enemyOf(type);
    return enemy ? enemy->Id : std::string(NameOf(type));
}

std::string Block::DisplayNameFromType(Type type)
{
    const data::Enemy* enemy = enemyOf(type);
    return enemy ? enemy->Name : std::string(NameOf(type));
}

float Block::HpMultiply() const
{
    return ConfigData() ? ConfigData()->HpMultiply : 1.0f;
}

int Block::calcHealth(int level)
{
    const bool isSpeedX2 = G::GameDataService().GetGameData().GameMode == data::GameModeABTesting::SpeedX2;
    const float perLevel = isSpeedX2 ? HealthPerLevelAtSpeedX2 : HealthPerLevel;
    // With a `StartBlockHp` of 10, level 4 gives 3 * 4 + 10 - 1 = 21, or 0.75 * 4 + 10 - 1 = 12 in
    // the faster mode.
    return engine::RoundToInt(perLevel * static_cast<float>(level) + G::DataService().BlockConfig().StartBlockHp -
                              1.0f);
}

int Block::levelledScore(int score) const
{
    // Each level adds the base score once more: 10 points stay 10 at level 0 and become 30 at
    // level 2.
    return score + score * BlockLevel::GetCurrentLevel(_type);
}

float Block::calcSpeed() const
{
    return ConfigData() ? ConfigData()->BlockSpeed : G::DataService().BlockConfig().BlockDatas.at(0).BlockSpeed;
}

} // namespace battle
