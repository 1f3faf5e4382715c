#pragma once

#include "foundation/C.h"
#include "platform/Preferences.h"

namespace hub::legacy {

/// The lesson that lasts from the first completed quest until its reward is claimed.
class FirstClaim {
public:
    static bool IsPending() { return platform::Preferences::GetInt(C::PlayerPrefKeys::FirstQuestComplete) == Pending; }
    static void Finish() { platform::Preferences::SetInt(C::PlayerPrefKeys::FirstQuestComplete, Done); }

private:
    static constexpr int Pending = 1;
    static constexpr int Done = 2;
};

} // namespace hub::legacy
