/*
 * Draws the skill offers of one run. The constructor gives each skill with an id a state and sorts
 * the skills into named pools. `Draw` then narrows the states to the eligible ones and fills the
 * offer in three passes: owed warranties, one skill per pool, and a weighted fill. `MarkPicked`
 * feeds back into later draws, since picks use up a skill's cards and unlock others that require
 * it.
 */
#include "chapter/draft/SkillPool.h"

#include "foundation/utils/XRandom.h"

#include <algorithm>
#include <iterator>

namespace chapter {

SkillPool::SkillPool(const SkillCatalog& catalog, const SkillConfig* config) : _config(config)
{
    for (const SkillDef& def : catalog.Skills) {
        if (!def.Id.empty()) {
            // An index stays valid while `_states` still grows. After the constructor the vector
            // keeps its size, so pointers to states hold as well.
            _byId[def.Id] = _states.size();
            _states.push_back({.Def = &def});
        }
    }

    // Without configured pools, each category becomes a pool, and Defend skills share the one of
    // Control.
    if (!_config || _config->Pools.empty()) {
        for (const SkillState& state : _states) {
            const std::string_view category = state.Def->CategoryDisplay();
            const bool defends = category == NameOf(SkillCategory::Defend);
            const std::string name(defends ? NameOf(SkillCategory::Control) : category);
            addPool(name);
            _skillPoolLookup[state.Def->Id] = name;
        }
        return;
    }
    for (const SkillPoolDef& pool : _config->Pools) {
        if (pool.Name.empty()) {
            continue;
        }
        addPool(pool.Name);
        for (const std::string& id : pool.Skills) {
            // A skill listed in several pools belongs to the last of them.
            _skillPoolLookup[id] = pool.Name;
        }
    }
}

const SkillState* SkillPool::StateOf(std::string_view id) const
{
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &_states[found->second];
}

int SkillPool::TimesPicked(std::string_view id) const
{
    const SkillState* state = StateOf(id);
    return state ? state->TimesPicked : 0;
}

void SkillPool::MarkPicked(const SkillDef& def)
{
    if (const auto found = _byId.find(def.Id); found != _byId.end()) {
        ++_states[found->second].TimesPicked;
    }
}

std::vector<const SkillDef*> SkillPool::OwnedSkills() const
{
    std::vector<const SkillDef*> owned;
    for (const SkillState& state : _states) {
        owned.insert(owned.end(), static_cast<size_t>(state.TimesPicked), state.Def);
    }
    return owned;
}

std::vector<const SkillDef*> SkillPool::Draw(int count, int level)
{
    States candidates;
    for (SkillState& state : _states) {
        if (isEligible(state)) {
            candidates.push_back(&state);
        }
    }

    States offer;
    const auto hasRoom = [&] { return std::ssize(offer) < count; };
    // Moves a state from the candidates to the offer, which keeps an offer free of repeats. Null,
    // from a pool with nothing to give, is ignored.
    const auto take = [&](SkillState* state) {
        if (state) {
            offer.push_back(state);
            std::erase(candidates, state);
        }
    };

    // Walks a copy, because `take` erases from `candidates` during the loop.
    for (SkillState* state : States(candidates)) {
        if (hasRoom() && state->NeedsWarrantyShow(level)) {
            take(state);
        }
    }
    // Pools are served in the order they were added, so with fewer places than pools the later
    // ones go without.
    for (const std::string& name : _poolNames) {
        if (drawsByPool() && hasRoom()) {
            take(chooseFromPool(name, candidates, offer));
        }
    }
    // Fills the places still open, now even with a second skill of the same pool. The offer stays
    // short when the candidates run out.
    while (hasRoom() && !candidates.empty()) {
        take(drawsByPool() ? chooseByWeight(candidates) : chooseForVariety(candidates, offer));
    }

    std::vector<const SkillDef*> skills;
    for (SkillState* state : offer) {
        // Any showing within the warranty's levels counts, also one that came up by chance. With a
        // count of 2, one lucky offer leaves one more owed.
        state->TimesShownWarranty += state->IsUnderWarranty(level) ? 1 : 0;
        skills.push_back(state->Def);
    }
    return skills;
}

void SkillPool::addPool(const std::string& name)
{
    if (std::ranges::find(_poolNames, name) == _poolNames.end()) {
        _poolNames.push_back(name);
    }
}

const std::string* SkillPool::poolOf(const SkillState& state) const
{
    const auto found = _skillPoolLookup.find(state.Def->Id);
    return found == _skillPoolLookup.end() ? nullptr : &found->second;
}

bool SkillPool::isEligible(const SkillState& state) const
{
    // Under the pool draw a skill that no pool lists is never offered.
    if (state.IsExhausted() || (drawsByPool() && !poolOf(state))) {
        return false;
    }
    const int bounce = state.Def->RequiredBounce();
    // Without a provider the bounce limit is not checked.
    if (MaxBounceProvider && bounce > 0 && MaxBounceProvider() < bounce) {
        return false;
    }
    return std::ranges::all_of(state.Def->Prerequisites, [this](const std::string& id) { return TimesPicked(id) > 0; });
}

/// Nothing when the offer already holds a skill of that pool.
SkillState* SkillPool::chooseFromPool(const std::string& name, const States& candidates, const States& offer) const
{
    // `poolOf` is not null here: this runs only under the pool draw, where `isEligible` has
    // dropped skills without a pool.
    const auto belongs = [&](const SkillState* state) { return *poolOf(*state) == name; };
    if (std::ranges::any_of(offer, belongs)) {
        return nullptr;
    }
    States members;
    std::ranges::copy_if(candidates, std::back_inserter(members), belongs);
    return chooseByWeight(members);
}

/// Draws again, a few times at most, while the category is already in the offer.
SkillState* SkillPool::chooseForVariety(const States& candidates, const States& offer) const
{
    const auto repeatsCategory = [&](const SkillState* pick) {
        return std::ranges::any_of(offer, [&](const SkillState* offered) {
            return offered->Def->CategoryDisplay() == pick->Def->CategoryDisplay();
        });
    };
    // A setting of 0 or less means the default of 3, not no rerolls.
    const bool isSet = _config && _config->VarietyRerolls > 0;
    const int rerolls = isSet ? _config->VarietyRerolls : SkillConfig::DefaultVarietyRerolls;

    SkillState* pick = chooseByWeight(candidates);
    // The limit ends the search when only repeated categories are left, so the last pick may still
    // repeat one.
    for (int reroll = 0; reroll < rerolls && repeatsCategory(pick); ++reroll) {
        pick = chooseByWeight(candidates);
    }
    return pick;
}

/// Each card that a skill has left is one chance. Rarity only counts outside the pool draw.
SkillState* SkillPool::chooseByWeight(const States& candidates) const
{
    if (candidates.empty()) {
        return nullptr;
    }
    const auto weightOf = [this](const SkillState* state) {
        const float rarity = _config && !drawsByPool() ? _config->RarityMultiplier(state->Def->Rarity()) : 1.0f;
        return static_cast<float>(state->RemainingCards()) * rarity;
    };
    float total = 0.0f;
    for (const SkillState* state : candidates) {
        total += weightOf(state);
    }
    // The roll is a point on the line of all weights, and the skill whose stretch covers it wins.
    // With weights 3 and 1 and a random value of 0.8, the roll is 3.2; taking off 3 leaves 0.2, so
    // the second skill is chosen.
    float roll = total * foundation::XRandom::NextFloat();
    for (SkillState* state : candidates) {
        roll -= weightOf(state);
        if (roll <= 0.0f) {
            return state;
        }
    }
    // Rounding can leave a tiny rest above zero after the last weight.
    return candidates.back();
}

} // namespace chapter
