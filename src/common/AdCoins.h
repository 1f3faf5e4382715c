#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace common {

class CoinCounter;

/// Pays for a watched video. The coins are the player's at once; their flight to the counter is only for show.
class AdCoins final : public engine::Component {
public:
    /// The flight is drawn below this component's object.
    explicit AdCoins(CoinCounter& counter) : _counter(counter) {}

    static int Amount();
    /// Tells the player that there is no video to watch.
    static void ShowNoVideo();

    /// `counted` runs when the counter has caught up, unless this is hidden before.
    void Grant(engine::Vec2 start, engine::Callback<> counted = {});

private:
    void OnDisable() override;

    CoinCounter& _counter;
    engine::Ref<engine::Object> _effect;
};

} // namespace common
