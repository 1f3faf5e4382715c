#pragma once

#include "chapter/draft/SkillConfig.h"

#include <functional>

namespace chapter {

/// What one run has done with one skill.
struct SkillState {
    const SkillDef* Def = nullptr;
    int TimesPicked = 0;
    int TimesShownWarranty = 0;

    bool IsExhausted() const { return RemainingCards() <= 0; }
    int RemainingCards() const { return Def->MaxPicks - TimesPicked; }
    bool IsUnderWarranty(int level) const { return Def->Warranty && Def->Warranty->IsActiveAtLevel(level); }
    bool NeedsWarrantyShow(int level) const
    {
        return IsUnderWarranty(level) && TimesShownWarranty < Def->Warranty->Count;
    }
};

/// A run's deck of skills: it counts the picks, knows what may still be offered, and draws the offers. The catalogue
/// and the configuration must outlive it.
class SkillPool {
public:
    /// Without a configuration the draw is by weight rather than by pool.
    SkillPool(const SkillCatalog& catalog, const SkillConfig* config);

    /// The shurikens' present bounce limit. Skills that need a later bounce are held back.
    std::function<int()> MaxBounceProvider;

    /// Null for an unknown id.
    const SkillState* StateOf(std::string_view id) const;
    int TimesPicked(std::string_view id) const;
    void MarkPicked(const SkillDef& def);
    /// In the catalogue's order, each as often as it was picked.
    std::vector<const SkillDef*> OwnedSkills() const;
    /// At most `count` different skills, those owed by a warranty first.
    std::vector<const SkillDef*> Draw(int count, int level);

private:
    using States = std::vector<SkillState*>;

    void addPool(const std::string& name);
    bool drawsByPool() const { return _config && _config->PoolDrawEnabled; }
    const std::string* poolOf(const SkillState& state) const;
    bool isEligible(const SkillState& state) const;
    SkillState* chooseFromPool(const std::string& name, const States& candidates, const States& offer) const;
    SkillState* chooseForVariety(const States& candidates, const States& offer) const;
    SkillState* chooseByWeight(const States& candidates) const;

    std::vector<SkillState> _states;
    std::map<std::string, size_t, std::less<>> _byId;
    const SkillConfig* _config = nullptr;
    std::map<std::string, std::string> _skillPoolLookup;
    std::vector<std::string> _poolNames;
};

} // namespace chapter
