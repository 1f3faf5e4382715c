/*
 * Turns a dropped bomb into a blast, either when its armed handler runs or when `ActiveBomb` is
 * called. Both ways meet in `explode`, which lets only the first call through. The blast is an
 * effect of its own, while the bomb stays until its disappear animation has ended.
 */
#include "player/powerups/Bomb.h"

#include "battle/effects/EffectSpawner.h"
#include "battle/field/Destroyer.h"
#include "battle/health/HealthDisplay.h"
#include "data/quests/QuestService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "player/Gun.h"
#include "player/powerups/BombExplosion.h"
#include "player/powerups/PowerUpStats.h"

namespace player {

Bomb::Bomb(battle::EffectSpawner& effects, const Gun& gun, const PowerUpStats& stats)
    : PowerUp(Type::BOMB, battle::BattleObjectKind::Bomb, "pickups/bomb", effects), _gun(gun), _powerUpStats(stats)
{
}

void Bomb::Init(int damage, int health)
{
    _damage = damage;
    arm(health, true, [this] { explode(); });
    // Holds back the removal until `explode` calls `ReadyToDestroy` at the end of the animation.
    Destroyer().DontDestroy();
    appear("bomb_appear", "bomb_idle");
}

void Bomb::ActiveBomb()
{
    // Cleared before `explode`, because `createExplosion` reads it there to choose the damage and
    // to tell the blast what set it off.
    _isBomb = false;
    explode();
}

void Bomb::explode()
{
    // Tests and sets the flag in one step, so a second trigger starts no second blast and reports
    // no quest progress twice.
    if (std::exchange(_exploded, true)) {
        return;
    }
    HealthDisplay().ShowText(false);
    _rig.Play("bomb_disappear").OnComplete.Subscribe(this, [this] {
        Destroyer().ReadyToDestroy();
        Destroyer().DoDestroy();
    });
    createExplosion();
    for (const data::TargetType target : {data::TargetType::Bomb, data::TargetType::Boosters}) {
        G::QuestService().TrackingQuestProgress(data::ActionType::Trigger, target, false, data::ConditionType::None, 1);
    }
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::Bomb);
}

void Bomb::createExplosion() const
{
    // The bonus is a fraction of the size: 0.2 makes the radius 1.2 times as large.
    float radius = G::DataService().GetBombSize() * (1.0f + _powerUpStats.Get("bomb", "aoe_percent"));
    int damage = _damage;
    if (!_isBomb && _gun.Outfit().OutfitType() == Outfit::Type::OUTFIT_8) {
        damage = engine::RoundToInt(G::DataService().GetBombDamage());
        radius *= C::GameConfig::Outfit::Outfit8::SizeAOE;
    }
    BombExplosion::Spawn(_effects, Position()).Init(radius, damage, _isBomb);
}

} // namespace player
