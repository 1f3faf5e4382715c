#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>
#include <string_view>

namespace player {

/// What a chapter run's skills have added to the power-up items. The items read "bomb" / "aoe_percent",
/// "double_throw" / "duration" and "freeze" / "duration".
class PowerUpStats {
public:
    engine::Event<> OnChanged;

    /// Ignored when either name is empty.
    void Add(std::string_view powerup, std::string_view attribute, float amount);
    float Get(std::string_view powerup, std::string_view attribute) const;
    /// The base value plus the bonus.
    float Apply(std::string_view powerup, std::string_view attribute, float baseValue) const;
    void Reset();

private:
    std::map<std::string, float> _bonus;
};

} // namespace player
