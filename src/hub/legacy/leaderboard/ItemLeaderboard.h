#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace services {
struct LeaderboardRow;
}

namespace hub::legacy {

/// One row of the leaderboard, coloured by its rank.
class ItemLeaderboard final : public engine::Component {
public:
    static constexpr float Height = 150.0f;

    struct Layout {
        engine::ui::Image& imgBG;
        engine::ui::Image& imgTop;
        engine::ui::Text& txtRank;
        engine::ui::Text& txtName;
        engine::ui::Text& txtScore;
    };

    /// Makes a row of `object`, at the top of its parent.
    static ItemLeaderboard& Build(engine::Object& object);

    explicit ItemLeaderboard(const Layout& layout) : _layout(layout) {}

    void SetData(const services::LeaderboardRow& data);

private:
    Layout _layout;
};

} // namespace hub::legacy
