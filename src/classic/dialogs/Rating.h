#pragma once

#include "foundation/screens/Controller.h"

namespace foundation {
class Scroll;
}

namespace classic {

/// Asks for stars after a good run. Four or five lead to the game's page in the store, fewer to the feedback form.
class Rating final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        /// Runs once, however it ends; after the feedback form if that opens.
        engine::Callback<> OnRatingFinished;
    };

    struct Layout {
        foundation::Scroll& ratingScroll;
        foundation::Scroll& thankYouScroll;
        std::vector<engine::Object*> activeStars;
    };

    explicit Rating(Layout layout) : _layout(std::move(layout)) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnKeyBack() override {}

    void OnUserRateGame(int starLevel);
    void OnNotNow();

private:
    void lightStars(int count);
    void thank();
    void finish();

    Layout _layout;
    engine::Callback<> _onFinished;
    bool _isAnswered = false;
};

void BuildRating(engine::Object& root);

} // namespace classic
