#pragma once

namespace hub::legacy {

/// Takes the coins of the next free gift out of the profile's coin bags. The first bag ever pays in order; after it
/// the bags, and the rewards in each, are drawn without replacement.
int ChooseCoinReward();

} // namespace hub::legacy
