#include "engine/animation/TweenRunner.h"

#include "engine/core/Log.h"

namespace engine::detail {

Tween TweenRunner::Add(std::unique_ptr<TweenState> tween)
{
    return Tween(*_tweens.emplace_back(std::move(tween)));
}

void TweenRunner::Advance()
{
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *_tweens[i];
        try {
            tween.Advance();
        } catch (...) {
            tween.Kill(Finish::No);
            Log::Unhandled(std::current_exception());
        }
    }

    // Freed only once the list is whole again: the destructor of a callback's capture may start or kill tweens.
    std::vector<std::unique_ptr<TweenState>> dead;
    for (auto& tween : _tweens) {
        if (!tween->IsAlive()) {
            dead.push_back(std::move(tween));
        }
    }
    std::erase(_tweens, nullptr);
}

std::vector<TweenState*> TweenRunner::Of(const Owner& owner) const
{
    std::vector<TweenState*> found;
    for (const auto& tween : _tweens) {
        if (tween->BelongsTo(owner) && tween->IsAlive()) {
            found.push_back(tween.get());
        }
    }
    return found;
}

} // namespace engine::detail
