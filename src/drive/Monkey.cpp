/*
 * Draws random actions and pauses until the given virtual time is over, restarting the game
 * whenever it has ended itself. The random sequence starts from the device's seed, so the order
 * and number of draws decide what a seed plays.
 */
#include "drive/Monkey.h"

#include "drive/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Query.h"

namespace drive {

Monkey::Monkey(Device& device) : _device(device), _random(device.Seed()) {}

void Monkey::Play(float seconds)
{
    const double end = _device.Seconds() + seconds;
    while (_device.Seconds() < end) {
        // After an exit the device plays no more frames, so without a restart the rest of the time
        // would pass idly.
        if (_device.HasExited()) {
            _device.Restart({});
        }
        act();
        // Mostly hasty, since that is what finds faults in transitions.
        const float patience = _random.Value();
        // Cubing favours short waits: 0.5 becomes 0.125 s, and 0.9 becomes about 0.73 s.
        _device.Wait(patience * patience * patience);
    }
}

void Monkey::act()
{
    const int percent = _random.Range(0, 100);
    // The distance between two bounds is an action's share: 45 in 100 tap a control, 15 tap
    // anywhere and 26 drag.
    if (percent < 45) {
        tapControl();
    } else if (percent < 60) {
        _device.Tap(anywhere());
    } else if (percent < 86) {
        // Two statements fix the order of the draws, which C++ leaves open for function arguments.
        const engine::Vec2 from = anywhere();
        const engine::Vec2 to = anywhere();
        _device.Drag(from, to, _random.Range(1, 40));
    } else if (percent < 93) {
        _device.PressBack();
    } else if (percent < 96) {
        _device.Shake(0.3f);
    } else if (percent < 98) {
        engine::Input::FeedText("<size=900>ninja");
        _device.Frame();
    } else {
        _device.SetPaused(true);
        _device.Wait(_random.Value());
        _device.SetPaused(false);
    }
}

void Monkey::tapControl()
{
    const auto controls = engine::ui::ReachableControls();
    const int count = static_cast<int>(controls.size());
    const engine::Vec2 point = count > 0 ? controls[_random.Range(0, count)].point : anywhere();
    // About one tap in four is followed by another at the same point, even if the control has gone
    // by then.
    do {
        _device.Tap(point);
    } while (_random.Range(0, 4) == 0);
}

engine::Vec2 Monkey::anywhere()
{
    return engine::Vec2{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)} * engine::CanvasSize;
}

} // namespace drive
