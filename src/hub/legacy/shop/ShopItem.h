#pragma once

#include "data/tables/items/ShopItem.h"
#include "foundation/widgets/XButton.h"

namespace hub::legacy {

/// One pack of the coin shop. The free pack also shows how many videos are left, and counts down the wait that
/// follows the last of them.
class ShopItem final : public engine::Component {
public:
    struct Layout {
        engine::ui::Text& coinText;
        engine::ui::Text& priceText;
        engine::ui::Image& icon;
        foundation::XButton& button;
        engine::Object& countdown;
        engine::ui::Text& countdownText;
        engine::Object& giftNoticeIcon;
        engine::Object& bestValue;
        /// The free pack's, then those of "package2" and up.
        std::vector<engine::Object*> lights;
    };

    /// The space between two packs in the list.
    static constexpr float Gap = 26.0f;

    static void Build(engine::Object& object);
    /// Allows a whole cycle's videos again.
    static void RefillAllowance();

    explicit ShopItem(Layout layout) : _layout(std::move(layout)) {}

    engine::Event<ShopItem&> OnBuy;

    const data::ShopItem& ItemData() const { return _data; }
    void SetItemData(const data::ShopItem& data);
    bool IsFree() const { return _data.Type == data::ProductType::Free; }
    /// Where the pack's picture stands, which its coins fly from.
    engine::Vec2 PicturePosition() const;

    /// Its subscriptions end with the cell.
    void Init();
    void ShowBestValue(bool on);
    void StartCountdown();
    /// After a video: starts the wait if that was the last one allowed.
    void ResetCountdown();

private:
    void FixedUpdate() override;
    void OnAppPause(bool paused) override;

    void updateCoinText();
    void updateCountdownText();
    void updateGiftIcon();
    void calCountdownValue();
    void setWaiting(bool waiting);

    Layout _layout;
    data::ShopItem _data;
    double _currentCountDownValueInSeconds = 0.0;
    bool _isStartCountdown = false;
};

} // namespace hub::legacy
