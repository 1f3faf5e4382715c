#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <vector>

namespace engine::ui {
class ScrollView;
}

namespace classic {

/// The rewards that a classic run has won, side by side. More than three scroll, with an arrow where there are more.
class RewardRow final : public engine::Component {
public:
    static RewardRow& Build(kit::Parent dialog);

    RewardRow(engine::ui::ScrollView& scroll, engine::Object& arrowLeft, engine::Object& arrowRight)
        : _scroll(scroll), _arrowLeft(arrowLeft), _arrowRight(arrowRight)
    {
    }

    /// Shows the profile's pending rewards. False, and hidden, when there are none.
    bool Fill();

private:
    void Update() override;

    engine::ui::ScrollView& _scroll;
    engine::Object& _arrowLeft;
    engine::Object& _arrowRight;
    std::vector<engine::Object*> _cells;
};

} // namespace classic
