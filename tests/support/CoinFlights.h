#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace engine {
class Object;
}

/// Where the words under `screen` stand on its canvas, but for those under an object that `spare` accepts.
std::vector<engine::Rect> WordsOn(const engine::Object& screen,
                                  const std::function<bool(const engine::Object&)>& spare = {});

/// How many coins or bolts flying under `screen` have their centre on one of `words`.
int CoinsOn(const engine::Object& screen, const std::vector<engine::Rect>& words);

/// Coins in the air under `screen`, and how many of them ever stood on the words that it shows at the time.
struct FlightWatch {
    int seen = 0;
    int onWords = 0;

    /// Looks once, and says whether coins are still in the air.
    bool Look(const engine::Object& screen);
};
