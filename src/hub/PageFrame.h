#pragma once

#include "hub/TarnelMainMenu.h"

namespace common {
class CoinCounter;
}

namespace hub {

using common::CoinCounter;

/// Lays over a page what all three have, already wired: the settings button, the coin counter and the tab bar.
CoinCounter& BuildPageFrame(engine::Object& page, TarnelMainMenu::Tab shownTab);

} // namespace hub
