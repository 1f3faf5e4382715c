/*
 * Drives the player's skeleton through a small state machine on one animation track. Init plays
 * the arrival, whose end calls startThrowing; from then on SetRotate picks a pose by angle and
 * power-up. A special attack leaves that state through PrepareSpecialActtack and switches between
 * idle and attack stances until CancelSpecialAttack returns to throwing. The state decides which
 * calls have an effect, so it is set before the animation that belongs to it.
 */
#include "player/AnimationCharacterController.h"

#include "data/profile/ProfileService.h"
#include "data/tables/items/Character.h"
#include "data/tables/items/Katana.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"

#include <array>

namespace player {

using namespace engine;
using data::PowerUpType;

namespace {

constexpr float StraightDown = -90.0f;
constexpr const char* KatanaRig = "characters/katana";

/// The poses of one eighth of the circle.
struct Sector {
    std::string_view throwing;
    std::string_view backThrow;
    std::string_view fireBreath;
};

/// Anticlockwise, the first one centred on +x.
constexpr std::array<Sector, 8> Sectors{{
    {"shuriken1_3375_225", "shuriken1_3375_225_back", "fire1_3375_225"},
    {"shuriken2_225_675", "shuriken2_225_675_back", "fire2_225_675"},
    {"shuriken3_675_1125", "shuriken3_675_1125_back", "fire3_675_1125"},
    {"shuriken4_1125_1575", "shuriken4_1125_1575_back", "fire4_1125_1575"},
    {"shuriken5_1575_2025", "shuriken5_1575_2025_back", "fire5_1575_2025"},
    {"shuriken6_2025_2475", "shuriken6_2025_2475_back", "fire6_2025_2476"},
    {"shuriken7_2475_2925", "shuriken7_2475_2925_back", "fire7_2475_2926"},
    {"shuriken8_2925_3375", "shuriken8_2925_3375_back", "fire8_2925_3375"},
}};
constexpr float SectorDegrees = 360.0f / Sectors.size();

std::string_view poseFor(float degrees, PowerUpType powerUpType)
{
    // Half a sector is added because the first one is centred on 0 degrees and covers -22.5 to
    // 22.5. For -90 the sum is -67.5, which wraps to 292.5; divided by 45 that is 6.5, so index 6,
    // the pose for 247.5 to 292.5. The remainder below keeps the index in the table should
    // rounding yield 8.
    const int index = FloorToInt(Repeat(degrees + SectorDegrees * 0.5f, 360.0f) / SectorDegrees);
    const Sector& sector = Sectors[static_cast<std::size_t>(index) % Sectors.size()];
    // The power-up changes only which pose of the sector is used, never the sector.
    if (powerUpType == PowerUpType::DOUBLE_THROW) {
        return sector.backThrow;
    }
    return powerUpType == PowerUpType::FIRE_BREATH ? sector.fireBreath : sector.throwing;
}

} // namespace

AnimationCharacterController::AnimationCharacterController(Rig& skeletonAnimation)
    : _skeletonAnimation(skeletonAnimation), _currentRotate(StraightDown)
{
    // The scene fades in before its run starts, and must not show somebody else meanwhile.
    dress();
}

void AnimationCharacterController::Init()
{
    _characterState = CharacterState::Appear;
    _currentAnim = {};
    _currentRotate = StraightDown;
    _continueAttack = false;
    // Dressing again picks up a character or katana chosen since the constructor ran.
    dress();
    // The first run's help holds time still; the character arrives all the same, so the player sees whom they play.
    _skeletonAnimation.SetClock(engine::Clock::Real);
    // SetRotate has no effect until this animation completes and startThrowing changes the state.
    _skeletonAnimation.Play("appear", Loop::No, Track)
        .OnComplete.Subscribe(this, &AnimationCharacterController::startThrowing);
    SetActive(true);
}

void AnimationCharacterController::SetRotate(float rotate, PowerUpType powerUpType)
{
    // An angle that arrives in another state is dropped, not stored, so throwing later resumes at
    // the last angle accepted here.
    if (_characterState != CharacterState::Rotate) {
        return;
    }
    _currentRotate = rotate;
    const std::string_view pose = poseFor(rotate, powerUpType);
    // Playing the same pose again would restart its loop on each small turn. From 0 to 20 degrees
    // the pose stays the same; at 30 it changes. The stored view points into the constant table,
    // so it stays valid.
    if (pose != _currentAnim) {
        _currentAnim = pose;
        _skeletonAnimation.Play(pose, Loop::Yes, Track);
    }
}

void AnimationCharacterController::PrepareSpecialActtack()
{
    // A repeated call would start the animation and its sound over again.
    if (_characterState == CharacterState::Pre_Special_Attack) {
        return;
    }
    Log::Info("Prepare");
    _characterState = CharacterState::Pre_Special_Attack;
    _skeletonAnimation.Play("special_appear", Loop::No, Track)
        .OnComplete.Subscribe(this, &AnimationCharacterController::onPrepared);
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::KatanaSwordAttack);
}

void AnimationCharacterController::UseSpecialAttack(bool active)
{
    // An attack asked for during the preparation is only noted, and onPrepared starts it once the
    // animation has ended. Any other call changes the stance at once, so a call with false during
    // the preparation goes straight to idle.
    if (active && _characterState == CharacterState::Pre_Special_Attack) {
        _continueAttack = true;
    } else {
        takeStance(active ? CharacterState::Special_Attack : CharacterState::Special_Idle);
    }
}

void AnimationCharacterController::CancelSpecialAttack()
{
    // Takes the same way back as the end of the arrival, with the last accepted angle.
    startThrowing();
}

void AnimationCharacterController::GameOver()
{
    // Leaving the Rotate state makes later SetRotate calls do nothing, so aiming cannot replace
    // the closing animation.
    _characterState = CharacterState::Over;
    _skeletonAnimation.Play("over_appear", Loop::No, Track);
    _skeletonAnimation.Queue("over_idle", Loop::No, Track);
}

void AnimationCharacterController::SetActive(bool active)
{
    // Speed 0 freezes the animation where it is; the state and the current pose are kept, so
    // activating resumes from there.
    _skeletonAnimation.SetSpeed(active ? 1.0f : 0.0f);
}

void AnimationCharacterController::dress()
{
    data::ProfileService& profile = G::ProfileService();
    const data::Character* character = profile.GetCurrentCharacter();
    // With no current character the skin name is empty.
    _skeletonAnimation.SetSkin(character ? std::string_view(character->SkinName) : std::string_view());
    _skeletonAnimation.SetSlotsToSetupPose();
    const data::Katana* katana = profile.GetCurrentKatana();
    // Both conditions count: a katana may be selected while the feature is still locked. Its skin
    // comes last because it is added to the character's skin set above.
    if (profile.IsUnlockKatana() && katana) {
        _skeletonAnimation.AddSkinFrom(KatanaRig, katana->SkinName);
    }
}

void AnimationCharacterController::startThrowing()
{
    // Ends the real-time clock that Init set for the arrival, so throwing follows game time again.
    _skeletonAnimation.SetClock(engine::Clock::Game);
    _characterState = CharacterState::Rotate;
    // Forgetting the last pose makes SetRotate play even if the angle gives the same one as
    // before; otherwise the arrival or special animation would stay on the track. The state must
    // already be Rotate, or SetRotate would return early.
    _currentAnim = {};
    SetRotate(_currentRotate, PowerUpType::NORMAL);
}

void AnimationCharacterController::onPrepared()
{
    // The request is cleared as it is read, so it counts for this preparation alone.
    takeStance(std::exchange(_continueAttack, false) ? CharacterState::Special_Attack : CharacterState::Special_Idle);
}

void AnimationCharacterController::takeStance(CharacterState state)
{
    // Stores the new state and compares the old one in a single step; asking for the stance
    // already held leaves its loop running undisturbed.
    if (std::exchange(_characterState, state) != state) {
        _skeletonAnimation.Play(state == CharacterState::Special_Attack ? "special_use" : "special_idle", Loop::Yes,
                                Track);
    }
}

} // namespace player
