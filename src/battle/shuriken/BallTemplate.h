#pragma once

#include "foundation/pools/Template.h"

#include <string_view>

namespace battle {

inline constexpr float BallRadius = 0.4f;
inline constexpr const char* CritBallPicture = "shuriken_bomb";

/// The pooled template of a shuriken of the table, with its picture and trail. `Arena::CreateBall` clones it.
foundation::Template BallTemplate(std::string_view shurikenId);
void PreloadBalls();

} // namespace battle
