/*
 * Draws a block as a single sprite while its rig keeps running unseen. OnSpawn resets the picture
 * and starts its endless pulse, Update hides the rig and spins the sprite, and a change in health
 * triggers punch. All scaling starts from the scale that the sprite had at construction.
 */
#include "battle/enemies/SpriteEnemyView.h"

#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

namespace {

constexpr float IdleScalePulse = 0.12f;
constexpr float IdleSeconds = 0.7f;
constexpr float HitPunch = 0.25f;
constexpr float HitSeconds = 0.18f;
constexpr int HitVibrato = 6;
constexpr float HitElasticity = 0.6f;

} // namespace

SpriteEnemyView::SpriteEnemyView(Block& block, Sprite& sprite, float spinDegPerSec)
    : BlockBehaviour(block), _sprite(sprite), _baseScale(sprite.GetObject().LocalScale()), _spinDegPerSec(spinDegPerSec)
{
    block.Health().OnHealthChange.Subscribe(this, &SpriteEnemyView::punch);
}

void SpriteEnemyView::OnSpawn()
{
    Object& body = _sprite.GetObject();
    // The last life may have ended in mid-pulse or mid-turn, so both are put back before the new
    // tween starts.
    body.SetLocalScale(_baseScale);
    body.SetLocalRotation(0.0f);
    tween::Scale(body, _baseScale * (1.0f + IdleScalePulse), IdleSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void SpriteEnemyView::Update()
{
    // Unseen, the rig plays on: its completions still end the block.
    _block.Rig().SetAlpha(0.0f);
    // The hidden rig still decides the drawing order.
    _sprite.SetSortingOrder(_block.Rig().SortingOrder());
    _sprite.GetObject().Rotate(_spinDegPerSec * Time::Delta());
}

void SpriteEnemyView::punch()
{
    // A punch still under way is finished first, so that quick hits do not pile up.
    tween::Complete(_sprite.GetObject());
    tween::PunchScale(_sprite.GetObject(), _baseScale * HitPunch, HitSeconds, HitVibrato, HitElasticity);
}

} // namespace battle
