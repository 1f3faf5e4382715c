/*
 * Turns the events of a block's life into animations on its rig: an idle loop, one-shots that fall
 * back to it, and a farewell that ends in the block's destruction. A name that the rig lacks is
 * logged and not played. Two flags gate the one-shots: they play only between Init and Destroy,
 * and not once a farewell has begun. Each Init clears the farewell flag, so one component can
 * serve several lives of a block.
 */
#include "battle/blocks/BlockAnimation.h"

#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/IBlockAnimPrefix.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace battle {

namespace {

constexpr engine::Vec2 AppearPunch{0.2f, 0.2f};
constexpr float AppearSeconds = 0.25f;

} // namespace

BlockAnimation::BlockAnimation(const BlockKind& kind, engine::Rig& rig, Destroyer& destroyer)
    : _kind(kind), _rig(rig), _destroyer(destroyer)
{
    setPrefix(std::string(kind.AnimPrefix));
    if (!kind.DrivesOwnAnimations) {
        _destroyer.Health().OnHealthChange.Subscribe(this, &BlockAnimation::onHit);
    }
}

void BlockAnimation::Init()
{
    const engine::Color tint = _rig.DarkTint();
    _rig.Reset();
    _rig.SetDarkTint(tint);
    // Looked up on each Init, so a look that differs from one life to the next brings its own
    // prefix and flip; otherwise the kind's prefix stays.
    if (const auto* look = GetObject().Find<IBlockAnimPrefix>()) {
        setPrefix(look->AnimPrefix());
        _rig.SetFlipX(look->FlipX());
    }
    _isInitialised = true;
    _isDisappearing = false;
    playDefault();
    // A wave that comes on together should not waddle in step.
    if (engine::RigEntry* idle = _rig.Current()) {
        idle->SetTime(engine::Random::Cosmetic().Range(0.0f, idle->Duration()));
    }
}

void BlockAnimation::Destroy()
{
    _isInitialised = false;
    _rig.Reset();
}

void BlockAnimation::Appear()
{
    // The entrance is a full animation name and takes no prefix: the Onigiri row has the prefix
    // "sushi_" but the entrance "salmon_sushi".
    if (!_kind.MergeEntrance.empty()) {
        playOnce(std::string(_kind.MergeEntrance));
    } else {
        engine::tween::PunchScale(GetObject(), AppearPunch, AppearSeconds);
    }
}

void BlockAnimation::Disappear(std::string_view ending)
{
    const std::string name = _prefix + std::string(ending);
    // With no farewell to wait for, no completion would come, so the block is destroyed at once.
    if (!has(name, "destroying without it")) {
        destroyBlock();
        return;
    }
    _isDisappearing = true;
    _rig.Play(name).OnComplete.Subscribe(this, [this] {
        destroyBlock();
        OnDisappearComlete.Raise();
    });
}

void BlockAnimation::PlayOneShot(std::string_view suffix)
{
    playOnce(_prefix + std::string(suffix));
}

void BlockAnimation::SetBaseDarkTint(engine::Color tint)
{
    _rig.SetDarkTint(tint.WithAlpha(1.0f));
}

void BlockAnimation::onHit()
{
    if (!_destroyer.IsDestroy()) {
        playOnce(_hitName);
    }
}

void BlockAnimation::playDefault()
{
    if (has(_idleName, "skipped")) {
        _rig.Play(_idleName, engine::Loop::Yes);
    }
}

void BlockAnimation::playOnce(const std::string& name)
{
    // A farewell that was replaced would never complete, and the block would never leave.
    if (_isInitialised && !_isDisappearing && has(name, "skipped")) {
        _rig.Play(name).OnComplete.Subscribe(this, &BlockAnimation::playDefault);
    }
}

void BlockAnimation::destroyBlock()
{
    _destroyer.ReadyToDestroy();
    _destroyer.DoDestroy();
}

void BlockAnimation::setPrefix(std::string prefix)
{
    // The test for an empty hit name serves the first call: an empty prefix equals the initial
    // one, and the names would otherwise stay unset.
    if (prefix != _prefix || _hitName.empty()) {
        _prefix = std::move(prefix);
        _hitName = _prefix + "hit";
        _idleName = _prefix + "idle";
    }
}

bool BlockAnimation::has(const std::string& name, std::string_view otherwise) const
{
    const bool found = _rig.HasAnimation(name);
    if (!found) {
        engine::Log::Warning("[BlockAnimation] missing anim '{}' on {} — {}. The rig {} has none of that name.", name,
                             _kind.Name, otherwise, _kind.Rig);
    }
    return found;
}

} // namespace battle
