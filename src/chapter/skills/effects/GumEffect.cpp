/*
 * Keeps a list of marks, one for each gumming, and moves them on from a check that repeats every
 * `CheckSeconds`. A mark first waits out its delay while the enemy walks on, then holds the enemy
 * and pulls it back to where it was hit, and at last pops. A popped mark stays in the list until
 * its visual has finished, and only its removal gives the visual back and may clear the enemy's
 * flag.
 */
#include "chapter/skills/effects/GumEffect.h"

#include "battle/blocks/Block.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/EnemyCc.h"
#include "chapter/skills/SkillVfxService.h"
#include "chapter/skills/visuals/GumVisual.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Block;
using engine::Task;
using engine::Time;

namespace {

constexpr float CheckSeconds = 0.05f;

} // namespace

void GumEffect::setUp(const SkillDef& def)
{
    _every = def.GetInt("every_bounce", _every);
    _delay = def.GetFloat("delay", _delay);
    _pullDuration = def.GetFloat("pull_duration", _pullDuration);
}

void GumEffect::OnBallBounce(const battle::BallBounceInfo& info)
{
    Block* enemy = enemyHit(info);
    if (!enemy || !isEvery(_every, info) || enemy->IsGummed()) {
        return;
    }
    enemy->SetIsGummed(true);
    Mark mark{.Target = enemy, .SavedPos = enemy->Position(), .MarkTime = Time::Now()};
    mark.Vfx = spawnPersistent(Key, mark.SavedPos);
    mark.Visual = mark.Vfx ? mark.Vfx->Find<GumVisual>() : nullptr;
    if (mark.Visual) {
        mark.Visual->Bind(mark.SavedPos, *enemy, mark.SavedPos - enemy->Target());
    }
    _marks.push_back(mark);
}

Task<> GumEffect::RunLoop()
{
    return repeat(CheckSeconds, [this] { check(); });
}

void GumEffect::check()
{
    // Runs backwards, because `remove` erases the mark at `i` and shifts those after it, which
    // have been seen already.
    for (std::size_t i = _marks.size(); i-- > 0;) {
        Mark& mark = _marks[i];
        if (!mark.Popping) {
            advance(mark);
        }
        // Without a visual there is nothing to wait for, so the mark goes in the same check in
        // which it pops.
        if (mark.Popping && (!mark.Visual.Live() || mark.Visual->IsFinished())) {
            remove(i);
        }
    }
}

void GumEffect::advance(Mark& mark) const
{
    Block* enemy = mark.Target.Live();
    // A merge takes the gum off.
    if (!enemy || !enemy->IsGummed()) {
        pop(mark);
    } else if (mark.Token != EnemyCc::NoHold) {
        // A share of the way that is left, so the pull eases in and ends on the spot.
        const float share = _pullDuration > 0.0f ? (Time::Now() - mark.PullStart) / _pullDuration : 1.0f;
        // The share is applied to the enemy's present position, not to where the pull began:
        // shares of 0.25 and then 0.5 leave 0.75 and then 0.375 of the way.
        EnemyCc::Place(*enemy, engine::Lerp(enemy->Position(), mark.SavedPos, share));
        if (share >= 1.0f) {
            pop(mark);
        }
    } else if (Time::Now() - mark.MarkTime >= _delay) {
        mark.Token = EnemyCc::HoldForPull(*enemy);
        mark.PullStart = Time::Now();
        if (mark.Token == EnemyCc::NoHold) {
            pop(mark);
        }
    }
}

void GumEffect::pop(Mark& mark)
{
    // The exchange empties the token, so popping a mark again, as `Dispose` may do, does not
    // release the same hold twice.
    EnemyCc::ReleasePull(mark.Target, std::exchange(mark.Token, EnemyCc::NoHold));
    mark.Popping = true;
    if (mark.Visual.Live()) {
        mark.Visual->Pop();
    }
}

void GumEffect::remove(std::size_t index)
{
    SkillVfxService::Despawn(_marks[index].Vfx);
    Block* enemy = _marks[index].Target.Live();
    _marks.erase(_marks.begin() + static_cast<std::ptrdiff_t>(index));
    // An enemy that lost its gum can be gummed anew while its old mark still pops, so the flag
    // stays until its last mark goes.
    if (enemy && std::ranges::none_of(_marks, [&](const Mark& mark) { return mark.Target.Live() == enemy; })) {
        enemy->SetIsGummed(false);
    }
}

void GumEffect::Dispose()
{
    while (!_marks.empty()) {
        pop(_marks.back());
        remove(_marks.size() - 1);
    }
}

} // namespace chapter
