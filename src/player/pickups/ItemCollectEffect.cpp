/*
 * Shows the collected value as text and lifts it frame by frame until its time is up.
 */
#include "player/pickups/ItemCollectEffect.h"

#include "engine/core/Time.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace player {

namespace {
constexpr float LifeSeconds = 0.5f;
constexpr engine::Vec2 Velocity{0.0f, 1.0f};
} // namespace

void ItemCollectEffect::Init(int value)
{
    _text.SetText(fmt::format("+{}", value));
    GetObject().SetActive(true);
    StartRoutine(rise());
}

engine::Task<> ItemCollectEffect::rise()
{
    // With frames of 0.2 seconds `lived` goes 0.2, 0.4, 0.6, so the text moves three times and
    // ends 0.6 units higher.
    for (float lived = 0.0f; lived < LifeSeconds; lived += engine::Time::Delta()) {
        co_await engine::NextFrame();
        GetObject().Translate(Velocity * engine::Time::Delta());
    }
    GetObject().Destroy();
}

} // namespace player
