#include "engine/animation/TweenRunner.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::detail {

Tween TweenRunner::Add(std::unique_ptr<TweenState> tween)
{
    TweenState& added = *_tweens.emplace_back(std::move(tween));
    added._serial = ++_lastSerial;
    FileUnder(added, *added._target.Get());
    return Tween(added);
}

void TweenRunner::FileUnder(TweenState& tween, const Owner& id)
{
    tween._filedUnder.push_back(&id);
    _byOwner[&id].push_back(&tween);
}

void TweenRunner::unfile(TweenState& tween)
{
    for (const Owner* owner : tween._filedUnder) {
        const auto filed = _byOwner.find(owner);
        std::erase(filed->second, &tween);
        if (filed->second.empty()) {
            _byOwner.erase(filed);
        }
    }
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
            unfile(*tween);
            dead.push_back(std::move(tween));
        }
    }
    std::erase(_tweens, nullptr);
}

std::vector<TweenState*> TweenRunner::Of(const Owner& owner) const
{
    const auto filed = _byOwner.find(&owner);
    if (filed == _byOwner.end()) {
        return {};
    }
    std::vector<TweenState*> found;
    for (TweenState* tween : filed->second) {
        if (tween->BelongsTo(owner) && tween->IsAlive()) {
            found.push_back(tween);
        }
    }
    // A tween whose id was set later, or set twice, is out of turn or twice in the list.
    std::ranges::sort(found, {}, &TweenState::_serial);
    const auto repeated = std::ranges::unique(found);
    found.erase(repeated.begin(), repeated.end());
    return found;
}

} // namespace engine::detail
