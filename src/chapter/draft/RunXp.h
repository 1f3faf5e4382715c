#pragma once

#include "engine/core/Event.h"

namespace chapter {

struct LevelXpConfig;

/// A run's level, and the experience gathered towards the next one.
class RunXp {
public:
    /// Without a configuration the levels need 3, 5, 7, ...
    explicit RunXp(const LevelXpConfig* config = nullptr) : _config(config) {}

    /// Once for every level gained.
    engine::Event<> OnLevelUp;
    /// Once for every gain, after its level-ups.
    engine::Event<> OnChanged;

    void Configure(const LevelXpConfig* config) { _config = config; }
    void AddXp(int amount);

    int Level() const { return _level; }
    int Xp() const { return _xp; }
    int XpToNext() const;
    float Progress() const;

private:
    const LevelXpConfig* _config = nullptr;
    int _level = 1;
    int _xp = 0;
};

} // namespace chapter
