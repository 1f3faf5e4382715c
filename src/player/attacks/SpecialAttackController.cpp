/*
 * Turns the gesture of one attack type into an attack object and its events. Init subscribes to
 * that type's gesture and stores the type, which SetReadyToAttack then reads to arm it, so Init
 * comes first. Swords and lightning are made by the gesture, the two winds already on arming. Each
 * start passes through announceStart, which shuts _canAttack and tells the listeners. One attack
 * at most is held in _currentAttack, and destroyAttack ends it together with the holds on its
 * blocks.
 */
#include "player/attacks/SpecialAttackController.h"

#include "battle/field/BattleField.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Time.h"
#include "engine/ui/Pointer.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "player/InputController.h"
#include "player/attacks/BlockHolds.h"
#include "player/attacks/LightingAttack.h"
#include "player/attacks/SpecialAttackFactory.h"
#include "player/attacks/Sword.h"
#include "player/attacks/Wind1Attack.h"
#include "player/attacks/Wind2Attack.h"

namespace player {

using battle::IBattleObject;
using engine::Vec2;
namespace Config = C::GameConfig::SASystemConfig;

namespace {

/// In the order of the attack types.
constexpr std::array<std::string_view, 6> KatanaIds{"ktn001", "ktn002", "ktn003", "ktn004", "ktn005", "ktn006"};

constexpr float SwipeStep = 1.0f;
constexpr float WhirlDegreesPerSecond = 360.0f;
constexpr float Wind1Push = 3.0f;
constexpr float Wind1AffectSeconds = 1.0f;
constexpr float Wind2Push = 0.5f;
constexpr float Wind2PushPerCircle = 0.2f;
constexpr float Wind2AffectSeconds = 0.5f;

int katanaDamage()
{
    return engine::RoundToInt(G::DataService().GetKatanaDamage());
}

/// A fast display cuts a swipe into shorter steps, and must not ask for a faster hand.
bool isSwipe(Vec2 from, Vec2 to)
{
    // In a frame of half a fixed step, 0.5 is enough instead of 1.0. The cap at 1 keeps a slow
    // frame from asking for more than the full step.
    const float frameShare = std::min(1.0f, engine::Time::RealDelta() / engine::Time::FixedDelta);
    return engine::Distance(from, to) >= SwipeStep * frameShare;
}

} // namespace

SpecialAttackController::SpecialAttackController(battle::BattleField& battleField, InputController& inputController,
                                                 SpecialAttackFactory& specialFactory, engine::Object& spawnRoot)
    : _battleField(battleField),
      _inputController(inputController),
      _specialFactory(specialFactory),
      _spawnRoot(spawnRoot),
      _holds(GetObject().Add<BlockHolds>())
{
}

SpecialAttackController::Type SpecialAttackController::EquippedType()
{
    // "ktn003" stands at index 2 and gives the type with value 2, so the list and the enum must
    // keep the same order. No katana and an unlisted id both end as the basic type.
    const data::Katana* katana = G::ProfileService().GetCurrentKatana();
    const auto id = katana ? std::ranges::find(KatanaIds, katana->Id) : KatanaIds.end();
    return id == KatanaIds.end() ? Type::KATANA_BASIC : static_cast<Type>(id - KatanaIds.begin());
}

void SpecialAttackController::Init(Type attackType)
{
    // Drops the earlier type's subscriptions and attack first, or its gesture would go on working
    // beside the new one.
    Destroy();
    _attackType = attackType;
    _canAttack = false;
    _readyToAttack = false;
    switch (attackType) {
    case Type::KATANA_ADVANCED:
        _inputController.OnDoubleTouched.Subscribe(this, [this] { OnDoubleTap.Raise(); });
        [[fallthrough]];
    case Type::KATANA_BASIC:
        _inputController.OnTouchBegan.Subscribe(this, &SpecialAttackController::onSwordTouchBegan);
        _inputController.OnTouchMoved.Subscribe(this, &SpecialAttackController::onSwordTouchMoved);
        _inputController.OnTouchEnded.Subscribe(this, &SpecialAttackController::onSwordTouchEnded);
        break;
    case Type::LIGHTING_1:
        _inputController.OnShaked.Subscribe(this, &SpecialAttackController::onShaked);
        break;
    case Type::LIGHTING_2:
        _inputController.OnTouchBegan.Subscribe(this, &SpecialAttackController::onLightingTouch);
        break;
    case Type::WIND_1:
        _inputController.OnFlicked.Subscribe(this, &SpecialAttackController::onWindGesture);
        break;
    case Type::WIND_2:
        _inputController.OnCircled.Subscribe(this, &SpecialAttackController::onWindGesture);
        break;
    }
}

void SpecialAttackController::SetReadyToAttack(bool ready)
{
    // Each arming starts afresh: the next gesture may begin an attack, and the shakes count up
    // from the first quantity again.
    _readyToAttack = ready;
    _canAttack = ready;
    _blockQuantity = Config::StartLightingBlockQuantity;
    if (!ready) {
        destroyAttack();
    } else if (_attackType == Type::WIND_1) {
        // A wind must exist before its gesture, since onWindGesture makes nothing itself.
        createWind1();
    } else if (_attackType == Type::WIND_2) {
        createWind2();
    }
}

void SpecialAttackController::Destroy()
{
    InputController& input = _inputController;
    // Covers each gesture that Init may choose, so the current type doesn't matter here. A gesture
    // newly used in Init belongs in this list too.
    for (engine::EventBase* gesture : std::initializer_list<engine::EventBase*>{
             &input.OnTouchBegan, &input.OnTouchMoved, &input.OnTouchEnded, &input.OnDoubleTouched, &input.OnShaked,
             &input.OnFlicked, &input.OnCircled}) {
        gesture->Unsubscribe(this);
    }
    destroyAttack();
}

void SpecialAttackController::onSwordTouchBegan(Vec2 position)
{
    _lastPosition = position;
}

void SpecialAttackController::onSwordTouchMoved(Vec2 position)
{
    if (!_readyToAttack) {
        return;
    }
    // Once a move finds the pointer over a control, this stays false until the touch ends, so
    // dragging on from a button starts no stroke.
    _canAttack = _canAttack && !engine::ui::IsPointerOverControl();
    if (_canAttack && isSwipe(_lastPosition, position)) {
        auto& sword = createAttack<Sword>(AttackType::SWORD);
        // Placed before Init, which takes this position as the start of the blade's first sweep.
        sword.GetObject().SetPosition(position);
        sword.Init(katanaDamage());
        // This clears _canAttack, so further moves of the same touch make no second sword.
        announceStart();
    }
    _lastPosition = position;
}

void SpecialAttackController::onSwordTouchEnded(Vec2 position)
{
    _lastPosition = position;
    _canAttack = true;
    destroyAttack();
    if (_readyToAttack) {
        OnActiveAttack.Raise(false);
    }
}

void SpecialAttackController::onShaked()
{
    // Only the first shake after arming makes the attack. Later ones find it in _currentAttack and
    // go straight on to the strike.
    if (_readyToAttack && _canAttack) {
        _canLightingAttack = true;
        createAttack<LightingAttack>(AttackType::LIGHTING1).Init(AttackType::LIGHTING1, katanaDamage());
        announceStart();
    }
    auto* lightning = dynamic_cast<LightingAttack*>(_currentAttack.Get());
    if (!lightning || !_canLightingAttack) {
        return;
    }
    // Each strike may reach one block more: if the first takes up to n, the third takes up to n +
    // 2. A shake during the cooldown has returned above, is not kept for later and doesn't raise
    // the number.
    const std::vector<IBattleObject*> targets = _battleField.FindClosestBlocks({}, _blockQuantity);
    lightning->CreateAttack(targets, {});
    for (IBattleObject* target : targets) {
        _holds.Stun(*target);
    }
    ++_blockQuantity;
    StartTask(coolLighting());
}

void SpecialAttackController::onLightingTouch(Vec2 position)
{
    if (_readyToAttack && _canAttack) {
        auto& created = createAttack<LightingAttack>(AttackType::LIGHTING1);
        created.Init(AttackType::LIGHTING2, katanaDamage());
        // Only a point is known here and no targets, so the blocks are stunned as they enter the
        // struck area.
        created.OnAreaEnter.Subscribe(&_holds, &BlockHolds::Stun);
        announceStart();
    }
    // The touch that made the attack strikes as well, and later touches strike again without a
    // cooldown.
    if (auto* lightning = dynamic_cast<LightingAttack*>(_currentAttack.Get())) {
        lightning->CreateAttack({}, position);
    }
}

void SpecialAttackController::onWindGesture()
{
    // Announced once per arming, because for the winds nothing but SetReadyToAttack opens
    // _canAttack again.
    if (_readyToAttack && _canAttack) {
        announceStart();
    }
}

void SpecialAttackController::createWind1()
{
    auto& wind = createAttack<Wind1Attack>(AttackType::WIND1);
    wind.Init(katanaDamage());
    wind.OnAreaEnter.Subscribe(this, [this](Vec2 position, IBattleObject& obj, int id) {
        _holds.Catch(obj, {Type::WIND_1, true, Wind1Push, position, WhirlDegreesPerSecond, Wind1AffectSeconds, id});
    });
    wind.OnAreaExit.Subscribe(this, [this](Vec2, IBattleObject& obj, int) { _holds.Release(obj); });
    wind.CreateAttack({});
}

void SpecialAttackController::createWind2()
{
    auto& wind = createAttack<Wind2Attack>(AttackType::WIND2);
    wind.Init(katanaDamage());
    wind.OnAreaEnter.Subscribe(this, [this, &wind](IBattleObject& obj, int id) {
        // Worked out at the moment of entry: 0.5 before the first circle, and 0.5 + 3 * 0.2 = 1.1
        // after three.
        const float push = Wind2Push + Wind2PushPerCircle * static_cast<float>(wind.CircleCount());
        _holds.Catch(obj, {Type::WIND_2, true, push, {}, WhirlDegreesPerSecond, Wind2AffectSeconds, id});
    });
    wind.OnAreaExit.Subscribe(this, [this](IBattleObject& obj, int) { _holds.Release(obj); });
    wind.CreateAttack({});
}

template <class T>
T& SpecialAttackController::createAttack(AttackType type)
{
    // The old attack goes first, so its blocks are let go before the new one can catch any.
    destroyAttack();
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::SpecialMoveSwipe1);
    T& attack = _specialFactory.Create(type, _spawnRoot).Get<T>();
    _currentAttack = &attack;
    return attack;
}

void SpecialAttackController::destroyAttack()
{
    // The member is emptied before the call, so a return here during DestroyAttack finds nothing
    // to end twice.
    if (ISpecialAttack* attack = std::exchange(_currentAttack, nullptr).Get()) {
        attack->DestroyAttack();
        // Nobody is left to report that these blocks have come out of their whirlwind.
        _holds.ReleaseAll();
    }
}

void SpecialAttackController::announceStart()
{
    // Set before the events, so a listener that arms again in answer doesn't have its change
    // overwritten.
    _canAttack = false;
    OnStartAttack.Raise();
    OnActiveAttack.Raise(true);
}

engine::Task<> SpecialAttackController::coolLighting()
{
    _canLightingAttack = false;
    co_await engine::Seconds(Config::Lighting1Cooldown);
    _canLightingAttack = true;
}

} // namespace player
