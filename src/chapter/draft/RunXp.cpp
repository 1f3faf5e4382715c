/*
 * Turns gained experience into levels, carrying the rest over to the next level.
 */
#include "chapter/draft/RunXp.h"

#include "chapter/draft/LevelXpConfig.h"

namespace chapter {

void RunXp::AddXp(int amount)
{
    if (amount <= 0) {
        return;
    }
    _xp += amount;
    // The check for zero keeps a configured need of 0 from looping forever. Unconfigured, 10
    // points at level 1 pay 3 and 5, leaving level 3 with 2.
    while (XpToNext() > 0 && _xp >= XpToNext()) {
        _xp -= XpToNext();
        ++_level;
        OnLevelUp.Raise();
    }
    OnChanged.Raise();
}

int RunXp::XpToNext() const
{
    return _config ? _config->GetXpForLevel(_level) : 2 * _level + 1;
}

float RunXp::Progress() const
{
    return XpToNext() > 0 ? static_cast<float>(_xp) / static_cast<float>(XpToNext()) : 0.0f;
}

} // namespace chapter
