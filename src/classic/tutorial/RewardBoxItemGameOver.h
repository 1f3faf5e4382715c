#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace foundation {
class XImage;
class XText;
} // namespace foundation

namespace classic {

/// One cell of the game-over screen's row of rewards: a picture in a glow, and below it the amount if it is gold.
class RewardBoxItemGameOver final : public engine::Component {
public:
    static RewardBoxItemGameOver& Build(engine::Object& parent);

    RewardBoxItemGameOver(foundation::XImage& reward, foundation::XText& gold, engine::Object& effect);

    /// Empties the cell and moves it to the end of the row.
    void NoReward();
    void SetImgReward(std::string_view path, int gold, float scale);

private:
    foundation::XImage& _imgReward;
    foundation::XText& _txtGold;
    engine::Object& _effect;
};

} // namespace classic
