/*
 * Blinks a rig's colour while a shared list decides which component may do so. Components join the
 * list in `OnStart`, and only the first stays enabled; when one is destroyed, the front of the
 * list is enabled.
 */
#include "player/SkeletonColorBlink.h"

#include "engine/animation/Rig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"

namespace player {

namespace {

struct Blinks {
    std::vector<engine::Ref<SkeletonColorBlink>> instances;
};

auto& instances()
{
    return engine::Shared<Blinks>().instances;
}

} // namespace

// `Update` sets the colour anew on each frame, so the restored one lasts only once this component
// no longer updates.
void SkeletonColorBlink::Restore()
{
    if (_skeletonAnimation) {
        _skeletonAnimation->SetColor(_oldColor);
    }
}

void SkeletonColorBlink::OnStart()
{
    instances().emplace_back(this);
    SetEnabled(instances().size() == 1);
    _skeletonAnimation = GetObject().Find<engine::Rig>();
    if (_skeletonAnimation) {
        _oldColor = _skeletonAnimation->GetColor();
    }
}

void SkeletonColorBlink::Update()
{
    if (_skeletonAnimation) {
        // A triangle wave from 0 to 1 and back. At speed 4, `away` is 0 at 0 s, 1 at 0.25 s and 0
        // again at 0.5 s, so the rig goes from `Color` to transparent and back.
        const float away = 1.0f - std::abs(engine::Repeat(engine::Time::Now() * Speed, 2.0f) - 1.0f);
        _skeletonAnimation->SetColor(engine::Lerp(Color, engine::White.WithAlpha(0.0f), away));
    }
}

void SkeletonColorBlink::OnDestroy()
{
    // Clears out dead references as well, so that the front of the list can be used without a
    // check.
    std::erase_if(instances(), [this](const auto& blink) { return !blink || blink.Get() == this; });
    if (!instances().empty()) {
        instances().front()->SetEnabled(true);
    }
}

} // namespace player
