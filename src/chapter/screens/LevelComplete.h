#pragma once

#include "foundation/screens/Controller.h"

namespace engine::ui {
class Text;
}
namespace foundation {
class XButton;
}

namespace chapter {

/// The older popup for a won chapter. Its record also serves `TarnelChapterComplete`.
class LevelComplete final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        int ChapterId = 0;
        int LevelIndex = 0;
        bool HasNext = false;
        /// The run has paid these coins already.
        int CoinReward = 0;
        engine::Callback<> OnNext;
        engine::Callback<> OnHome;
    };

    struct Layout {
        engine::ui::Text& title;
        engine::ui::Text& description;
        foundation::XButton& x3;
        foundation::XButton& home;
        foundation::XButton& next;
    };

    explicit LevelComplete(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override;

private:
    void grantX3(bool earned);

    Layout _layout;
    std::shared_ptr<Data> _data;
    bool _x3Claimed = false;
};

void BuildLevelComplete(engine::Object& root);

} // namespace chapter
