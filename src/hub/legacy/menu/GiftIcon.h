#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <string>

namespace engine {
class Rig;
}

namespace hub::legacy {

/// The badge that tells whether a video may be watched for a free gift: "gift" when one may, "wait" while the pause
/// after the last one runs, and nothing ("no") without a connection.
class GiftIcon final : public engine::Component {
public:
    static constexpr std::string_view RigName = "ui/gift_badge";

    static GiftIcon& Build(kit::Parent parent, const kit::Place& place = {});
    explicit GiftIcon(engine::Rig& skeletonAnimation) : _skeletonAnimation(skeletonAnimation) {}

    void Init();
    const std::string& CurrentType() const { return _currentType; }

private:
    void Update() override;
    void updateType();

    engine::Rig& _skeletonAnimation;
    double _currentCountDownValueInSeconds = 0.0;
    bool _isStartCountdown = false;
    std::string _currentType;
};

} // namespace hub::legacy
