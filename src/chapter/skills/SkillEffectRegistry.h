#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace chapter {

class ISkillEffect;
struct SkillDef;

/// Makes skill effects by their keys.
class SkillEffectRegistry {
public:
    using Factory = std::function<std::unique_ptr<ISkillEffect>()>;

    /// The key that a skill's parameters name; empty for a skill that only changes statistics.
    static std::string KeyOf(const SkillDef& def);

    /// Replaces an earlier factory. An empty key or factory is ignored.
    void Register(std::string_view key, Factory factory);
    /// Null for an unknown key.
    std::unique_ptr<ISkillEffect> Create(std::string_view key) const;
    bool Has(std::string_view key) const { return _factories.contains(key); }

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

} // namespace chapter
