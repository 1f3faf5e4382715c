#pragma once

#include "engine/core/Event.h"

namespace battle {

/// The score that the timed spawners follow. Only a classic run has one.
class IScore {
public:
    virtual int Current() const = 0;

    engine::Event<> OnScoreChange;

protected:
    ~IScore() = default;
};

} // namespace battle
