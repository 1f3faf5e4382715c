#pragma once

#include "engine/core/Color.h"
#include "foundation/screens/Controller.h"

namespace engine::ui {
class Text;
}
namespace foundation {
class Scroll;
}
namespace common {
class CoinCounter;
}

namespace classic {

class BagList;

/// Presents a gift of coins as a pick among bags. It only shows the amount: its opener has paid it already.
class FreeGift final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        int Coin = 0;
    };

    struct Layout {
        engine::ui::Text& title;
        foundation::Scroll& scroll;
        engine::Object& coinObj;
        engine::ui::Text& coinText;
        engine::Object& description;
        BagList& bagList;
        engine::Object& effectRoot;
        common::CoinCounter& coinPanel;
    };

    explicit FreeGift(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override;
    /// A touch anywhere on the screen.
    void OnPointerDown();

private:
    void onShownReward();
    void say(std::string text);

    Layout _layout;
    engine::Color _colorTitle;
    engine::Ref<engine::Object> _effect;
    int _coin = 0;
    bool _canCollect = false;
};

void BuildFreeGift(engine::Object& root);

} // namespace classic
