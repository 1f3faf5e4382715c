#include "battle/blocks/Block.h"

#include "data/saves/GameDataService.h"
#include "data/tables/DataService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/BlockLevel.h"
#include "foundation/utils/StringHelper.h"

namespace battle {

namespace {

constexpr float HealthPerLevel = 3.0f;
/// Waves come much faster in that mode.
constexpr float HealthPerLevelAtSpeedX2 = 0.75f;

std::string_view enumName(Block::Type type)
{
    return data::BlockTypeNames.at(static_cast<std::size_t>(type));
}

/// The last row of the enemy table that names the kind.
const data::Enemy* enemyOf(Block::Type type)
{
    const std::vector<data::Enemy>& enemies = G::DataService().Enemies();
    const auto found = std::find_if(enemies.rbegin(), enemies.rend(),
                                    [&](const data::Enemy& enemy) { return enemy.EnumName == enumName(type); });
    return found == enemies.rend() ? nullptr : &*found;
}

std::string_view orderName(Block::Type type)
{
    namespace Name = C::GameConfig::BlockName;
    using enum Block::Type;
    switch (type) {
    case SalmonNigiri:
        return Name::SalmonNigiri;
    case Onigiri:
        return Name::Onigiri;
    case OnigiriSankakuBottomLeft:
    case OnigiriSankakuTopLeft:
    case OnigiriSankakuTopRight:
    case OnigiriSankakuBottomRight:
        return Name::OnigiriSankaku;
    case MochiMizuSakura:
        return Name::MochiMizuSakura;
    case NegikiriSakura:
        return Name::NegikiriSakura;
    case Tamago:
        return Name::Tamago;
    case Kakigori:
        return Name::Kakigori;
    case Gummybear:
        return Name::Gummybear;
    case Uni:
        return Name::Uni;
    case SalmonEggNigiri:
        return Name::SalmonEggNigiri;
    case SalmonEgg:
        return Name::SalmonEgg;
    case TakoNigiri:
        return Name::TakoNigiri;
    case ZigZagSushi:
        return Name::ZigZagSushi;
    case LaserSushi:
        return Name::LaserSushi;
    case CaptainSushi:
        return Name::CaptainSushi;
    case ShieldSushi:
        return Name::ShieldSushi;
    case DashingRiceball:
        return Name::DashingRiceball;
    }
    return {};
}

} // namespace

int Block::ConfigIndex(Type type)
{
    return std::max(0, C::GameConfig::BlockOrderIndex(orderName(type)));
}

const data::BlockData* Block::ConfigDataFor(Type type)
{
    const std::vector<data::BlockData>& rows = G::DataService().BlockConfig().BlockDatas;
    if (type == Type::SalmonNigiri) {
        return rows.empty() ? nullptr : &rows.back();
    }
    const auto index = static_cast<std::size_t>(ConfigIndex(type));
    return index < rows.size() ? &rows[index] : nullptr;
}

std::optional<Block::Type> Block::TryTypeFromId(std::string_view id)
{
    const std::string wanted = foundation::StringHelper::ToLower(foundation::StringHelper::Trim(id));
    std::optional<Type> type;
    for (const data::Enemy& enemy : G::DataService().Enemies()) {
        const auto name = std::ranges::find(data::BlockTypeNames, enemy.EnumName);
        if (enemy.Id == wanted && name != data::BlockTypeNames.end()) {
            type = static_cast<Type>(name - data::BlockTypeNames.begin());
        }
    }
    return type;
}

std::string Block::IdFromType(Type type)
{
    const data::Enemy* enemy = enemyOf(type);
    return enemy ? enemy->Id : std::string(enumName(type));
}

std::string Block::DisplayNameFromType(Type type)
{
    const data::Enemy* enemy = enemyOf(type);
    return enemy ? enemy->Name : std::string(enumName(type));
}

float Block::HpMultiply() const
{
    return ConfigData() ? ConfigData()->HpMultiply : 1.0f;
}

int Block::calcHealth(int level)
{
    const bool isSpeedX2 = G::GameDataService().GetGameData().GameMode == data::GameModeABTesting::SpeedX2;
    const float perLevel = isSpeedX2 ? HealthPerLevelAtSpeedX2 : HealthPerLevel;
    return engine::RoundToInt(perLevel * static_cast<float>(level) + G::DataService().BlockConfig().StartBlockHp -
                              1.0f);
}

int Block::levelledScore(int score) const
{
    return score + score * foundation::BlockLevel::GetCurrentLevel(_type);
}

float Block::calcSpeed() const
{
    return ConfigData() ? ConfigData()->BlockSpeed : G::DataService().BlockConfig().BlockDatas.at(0).BlockSpeed;
}

} // namespace battle
