/*
 * Hides the block and switches off its colliders for a number of seconds, once it has covered a
 * random share of its way. The base class watches the distance and calls act, which starts
 * stayAway; that counts down and ends in StopInvisibleNow, which outside code may also call early.
 */
#include "battle/enemies/BlockInvisible.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockRenderer.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/utils/XRandom.h"

namespace battle {

using namespace engine;

namespace {

constexpr const char* Idle = "mochi_idle";
constexpr const char* Invisible = "mochi_invisible";

} // namespace

BlockInvisible::BlockInvisible(Block& block) : BlockPathAction(block, Idle, "mochi_hit") {}

void BlockInvisible::Init(Vec2 target, float share, float invisibleSeconds)
{
    begin(target, share);
    _secondsLeft = invisibleSeconds;
}

void BlockInvisible::StopInvisibleNow()
{
    // Without this, a countdown still running after an early call would end the invisibility a
    // second time.
    StopAllRoutines();
    setVisible(true);
    _acting = false;
    _armed = false;
    // Blocks the check in the base class's Update, so the act cannot start again before the next
    // begin.
    _done = true;
    // Only a block in its invisible loop needs the transformation back.
    if (_rig.IsPlaying(Invisible)) {
        _rig.Play("mochi_transform2");
        _rig.Queue(Idle, Loop::Yes);
    } else {
        playIdle();
    }
}

void BlockInvisible::OnBlockInit(Vec2 target)
{
    const data::BlockInvisibleConfig& config = G::DataService().BlockInvisibleConfig();
    Init(target, foundation::XRandom::Range(config.MinPercentDistanceInvisible, config.MaxPercentDistanceInvisible),
         config.InvisibleInSeconds);
}

void BlockInvisible::OnReplace(Block& source)
{
    CopyStatus(source.GetObject().Get<BlockInvisible>());
}

data::GameData::BlockInvisible BlockInvisible::SaveData() const
{
    return {
        .StartPosition = _start, .InvisibleInSeconds = _secondsLeft, .PercentInvisible = _share, .HasInvisible = _done};
}

void BlockInvisible::LoadData(const data::GameData::BlockInvisible& record)
{
    // Arm overwrites _start with the present position, so a caller that needs the recorded start
    // has to arm before loading.
    _done = record.HasInvisible;
    _secondsLeft = record.InvisibleInSeconds;
    _start = record.StartPosition;
    _share = record.PercentInvisible;
}

void BlockInvisible::OnSpawn()
{
    setVisible(true);
}

void BlockInvisible::act()
{
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::Invisible);
    setVisible(false);
    _acting = true;
    _rig.Play("mochi_transform1");
    _rig.Queue(Invisible, Loop::Yes);
    StartRoutine(stayAway());
}

Task<> BlockInvisible::stayAway()
{
    // Counted by hand, because a saved run keeps what is left.
    do {
        // The wait comes before the test, so even with no seconds left the block stays hidden for
        // a frame.
        co_await NextFrame();
        _secondsLeft -= Time::Delta();
    } while (_secondsLeft > 0.0f);
    StopInvisibleNow();
}

void BlockInvisible::setVisible(bool visible)
{
    _block.BlockRenderer().EnableRenderer(visible);
    enableColliders(visible);
}

} // namespace battle
