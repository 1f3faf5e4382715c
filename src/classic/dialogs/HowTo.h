#pragma once

#include "foundation/screens/Controller.h"

namespace engine::ui {
class ScrollView;
}

namespace classic {

/// The how-to-play pages, in one scrolling list that ends with the enemies.
class HowTo final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        bool HaveShowEnemies = false;
    };

    HowTo(engine::ui::ScrollView& scroll, engine::Object& fadeTop, engine::Object& fadeBottom);

    void OnActive(const foundation::DataPtr& data) override;
    /// Shows a fade at each end beyond which there is more to read.
    void OnValueChangeScrollView(engine::Vec2 position);

private:
    engine::ui::ScrollView& _scroll;
    engine::Object& _fadeTop;
    engine::Object& _fadeBottom;
};

void BuildHowTo(engine::Object& root);

} // namespace classic
