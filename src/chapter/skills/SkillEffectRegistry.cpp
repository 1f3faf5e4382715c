/*
 * Derives an effect's key from a skill's parameters and makes the effect from the factory stored
 * under that key.
 */
#include "chapter/skills/SkillEffectRegistry.h"

#include "chapter/draft/SkillDef.h"
#include "chapter/skills/effects/BounceDamageEffect.h"

namespace chapter {

std::string SkillEffectRegistry::KeyOf(const SkillDef& def)
{
    // The order decides: a skill with both parameters goes by `mechanic`. The object and the
    // bounce trigger count only if both are empty.
    for (const char* param : {"mechanic", "ability"}) {
        if (std::string key = def.GetString(param); !key.empty()) {
            return key;
        }
    }
    if (const std::string object = def.GetString("object"); !object.empty()) {
        return "object_" + object;
    }
    return def.HasParam("trigger_at_bounce") ? std::string(BounceDamageEffect::Key) : std::string();
}

void SkillEffectRegistry::Register(std::string_view key, Factory factory)
{
    if (!key.empty() && factory) {
        _factories.insert_or_assign(std::string(key), std::move(factory));
    }
}

std::unique_ptr<ISkillEffect> SkillEffectRegistry::Create(std::string_view key) const
{
    // The map's transparent comparison finds a `string_view` without building a string.
    const auto found = _factories.find(key);
    return found == _factories.end() ? nullptr : found->second();
}

} // namespace chapter
