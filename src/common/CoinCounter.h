#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "foundation/events/MessageBus.h"
#include "kit/Place.h"

namespace engine::ui {
class Text;
}

namespace common {

/// The coin pill of the menus. It follows the profile, unless it is being held back for coins that are still in the
/// air.
class CoinCounter final : public engine::Component, public foundation::Subscriber {
public:
    /// In the top right corner.
    static CoinCounter& Build(kit::Parent canvas);

    CoinCounter(engine::ui::Text& text, engine::Object& icon) : _text(text), _icon(icon) {}

    /// Where coins fly to.
    engine::Vec2 Target() const;
    /// Keeps the number as it is until `CountUp` has ended, or the counter is hidden.
    void Hold() { _animatingCoinText = true; }
    /// The same, showing `coins` meanwhile.
    void HoldAt(int coins);
    /// Swells and counts to the profile's balance, on real time.
    void CountUp(engine::Callback<> then);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const foundation::Event& event) override;

    void refreshCoin();
    void show(int coins);

    engine::ui::Text& _text;
    engine::Object& _icon;
    int _shown = 0;
    bool _animatingCoinText = false;
};

} // namespace common
