#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonMembers;
}

namespace chapter {

enum class SkillRarity { Fine, Rare, Epic, Legendary };
enum class SkillCategory { Power, Control, Booster, Defend };
enum class SkillEffectType { AttributeUpgrade, PowerUpUpgrade, NewMechanic, BounceAbility, NewObject };

std::string_view NameOf(SkillRarity rarity);
std::string_view NameOf(SkillCategory category);
std::string_view NameOf(SkillEffectType type);

/// The promise that a skill is offered `Count` times between two levels of a run.
struct SkillWarranty {
    int Count = 0;
    std::vector<int> LevelRange;

    int LevelMin() const;
    int LevelMax() const;
    bool IsActiveAtLevel(int level) const { return LevelMin() <= level && level <= LevelMax(); }

    void Members(engine::JsonMembers& json);
};

/// One skill of the catalogue: what its card shows, when it may be offered, and the parameters of its effect.
struct SkillDef {
    std::string Id;
    std::string Name;
    std::string Description;
    /// The name of a picture.
    std::string IconPath;
    std::string RarityRaw = "Fine";
    std::string CategoryRaw;
    int MaxPicks = 1;
    /// Ids that must each have been picked before this one is offered.
    std::vector<std::string> Prerequisites;
    std::optional<SkillWarranty> Warranty;
    std::string EffectTypeRaw = "AttributeUpgrade";
    /// A free-form object, read through `GetFloat`, `GetInt` and `GetString`.
    engine::Json EffectParams;

    SkillRarity Rarity() const;
    /// Follows from the effect when the text names no category.
    SkillCategory Category() const;
    std::string_view CategoryDisplay() const;
    SkillEffectType EffectType() const;
    /// The bounce that a shuriken must be able to reach for the skill to do anything; 0 for none.
    int RequiredBounce() const;

    /// Whatever its value, null included.
    bool HasParam(std::string_view key) const { return EffectParams.Find(key) != nullptr; }
    float GetFloat(std::string_view key, float fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void Members(engine::JsonMembers& json);
};

/// Every skill of the chapter mode.
struct SkillCatalog {
    std::vector<SkillDef> Skills;

    /// Null when no skill has that id.
    const SkillDef* Find(std::string_view id) const;

    void Members(engine::JsonMembers& json);
};

} // namespace chapter
