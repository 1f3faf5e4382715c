/*
 * Reads skills from JSON and interprets them on demand. Rarity, category and effect type are kept
 * as raw text and turned into enums at each call, with a default for unknown names, so a misspelt
 * word does not stop a skill from loading. The effect's parameters stay a JSON object, and the
 * typed getters convert them leniently. `Category` and `RequiredBounce` build on those getters.
 */
#include "chapter/draft/SkillDef.h"

#include "chapter/ConfigFile.h"
#include "engine/core/JsonRecord.h"
#include "foundation/utils/StringHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace chapter {

using engine::Json;
using foundation::StringHelper::TryParse;
using namespace std::string_view_literals;

namespace {

// The names in these three arrays stand in the order of their enums, since `NameOf` and `named`
// convert between position and value by a cast.
constexpr std::array RarityNames{"Fine"sv, "Rare"sv, "Epic"sv, "Legendary"sv};
constexpr std::array CategoryNames{"Power"sv, "Control"sv, "Booster"sv, "Defend"sv};
constexpr std::array EffectTypeNames{"AttributeUpgrade"sv, "PowerUpUpgrade"sv, "NewMechanic"sv, "BounceAbility"sv,
                                     "NewObject"sv};

constexpr int FirstWarrantyLevel = 1;
constexpr int LastWarrantyLevel = 99;

// Compares exactly, case included, and gives nothing for an unknown name.
template <class Enum, size_t Count>
std::optional<Enum> named(const std::array<std::string_view, Count>& names, std::string_view name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

} // namespace

std::string_view NameOf(SkillRarity rarity)
{
    return RarityNames.at(static_cast<size_t>(rarity));
}

std::string_view NameOf(SkillCategory category)
{
    return CategoryNames.at(static_cast<size_t>(category));
}

std::string_view NameOf(SkillEffectType type)
{
    return EffectTypeNames.at(static_cast<size_t>(type));
}

int SkillWarranty::LevelMin() const
{
    // Missing bounds leave that side open: an empty range means levels 1 to 99, and [5] means 5 to
    // 99.
    return LevelRange.empty() ? FirstWarrantyLevel : LevelRange[0];
}

int SkillWarranty::LevelMax() const
{
    return LevelRange.size() < 2 ? LastWarrantyLevel : LevelRange[1];
}

void SkillWarranty::Members(engine::JsonMembers& json)
{
    json("count", Count);
    json("level_range", LevelRange);
}

SkillRarity SkillDef::Rarity() const
{
    return named<SkillRarity>(RarityNames, RarityRaw).value_or(SkillRarity::Fine);
}

SkillCategory SkillDef::Category() const
{
    // A category that is empty or unknown falls through to the effect.
    if (const auto category = named<SkillCategory>(CategoryNames, CategoryRaw)) {
        return *category;
    }
    switch (EffectType()) {
    case SkillEffectType::PowerUpUpgrade:
        return SkillCategory::Booster;
    case SkillEffectType::NewObject:
        return SkillCategory::Control;
    case SkillEffectType::NewMechanic: {
        const std::string mechanic = GetString("mechanic");
        const bool hinders = mechanic == "stun_on_hit" || mechanic == "pushback_on_hit";
        return hinders ? SkillCategory::Control : SkillCategory::Power;
    }
    default:
        return SkillCategory::Power;
    }
}

std::string_view SkillDef::CategoryDisplay() const
{
    // Text that is no known category is still shown as written, although `Category` then goes by
    // the effect. The view may point into `CategoryRaw`, so it must not outlive the skill.
    return CategoryRaw.empty() ? NameOf(Category()) : CategoryRaw;
}

SkillEffectType SkillDef::EffectType() const
{
    return named<SkillEffectType>(EffectTypeNames, EffectTypeRaw).value_or(SkillEffectType::AttributeUpgrade);
}

int SkillDef::RequiredBounce() const
{
    // `trigger_at_bounce` wins when positive. With 0 there and `every_bounce` at 3, the result is
    // 3.
    const int trigger = GetInt("trigger_at_bounce", 0);
    return trigger > 0 ? trigger : GetInt("every_bounce", 0);
}

float SkillDef::GetFloat(std::string_view key, float fallback) const
{
    const Json* value = EffectParams.Find(key);
    if (value && value->IsNumber()) {
        return value->AsFloat();
    }
    // A number written as text, such as "1.5", counts too. A missing key or text that does not
    // parse gives the fallback.
    return TryParse<float>(GetString(key)).value_or(fallback);
}

int SkillDef::GetInt(std::string_view key, int fallback) const
{
    const Json* value = EffectParams.Find(key);
    if (value && value->IsNumber()) {
        const double number = value->AsDouble();
        // The range is checked first because casting a double that does not fit an int is
        // undefined. The cast drops the fraction, so 2.9 becomes 2.
        return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : fallback;
    }
    return TryParse<int>(GetString(key)).value_or(fallback);
}

std::string SkillDef::GetString(std::string_view key, std::string_view fallback) const
{
    const Json* value = EffectParams.Find(key);
    // An explicit null counts as missing here, although `HasParam` reports it as present.
    if (!value || value->IsNull()) {
        return std::string(fallback);
    }
    if (value->IsBool()) {
        return value->AsBool() ? "True" : "False";
    }
    // Numbers, arrays and objects come back as their JSON text.
    return value->IsString() ? value->AsString() : value->Dump();
}

void SkillDef::Members(engine::JsonMembers& json)
{
    json("id", Id);
    json("name", Name);
    json("description", Description);
    json("icon_path", IconPath);
    json("rarity", RarityRaw);
    json("category", CategoryRaw);
    json("max_picks", MaxPicks);
    json("prerequisites", Prerequisites);
    json("warranty", Warranty);
    json("effect_type", EffectTypeRaw);
    json("effect_params", EffectParams);
}

const SkillDef* SkillCatalog::Find(std::string_view id) const
{
    // The first match wins. The pointer leads into `Skills` and dies when that vector grows or is
    // replaced.
    const auto found = std::ranges::find(Skills, id, &SkillDef::Id);
    return found == Skills.end() ? nullptr : &*found;
}

void SkillCatalog::Members(engine::JsonMembers& json)
{
    ListWithGaps(json, "skills", Skills);
}

} // namespace chapter
