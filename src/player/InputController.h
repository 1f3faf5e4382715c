#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace player {

/// Turns the finger and the accelerometer into the gestures of a run. Positions are in the world, where the character
/// stands at the origin.
class InputController final : public engine::Component {
public:
    /// Which sides of the character the finger has passed in this touch.
    struct CircleValidate {
        void Reset() { *this = {}; }
        void SetValid(engine::Vec2 curPos, float circleRadius);
        bool IsOverrallValid() const { return TopValid && needSetCircleValid() && CircleValid; }
        bool needSetCircleValid() const { return RightValid && BottomValid && LeftValid; }

        bool TopValid = false;
        bool RightValid = false;
        bool BottomValid = false;
        bool LeftValid = false;
        /// Above the character after the three other sides.
        bool CircleValid = false;
    };

    /// With `ignorePaused` it also works while the game is paused.
    explicit InputController(bool ignorePaused = false);

    engine::Event<engine::Vec2> OnTouchBegan;
    engine::Event<engine::Vec2> OnTouchMoved;
    engine::Event<engine::Vec2> OnTouchEnded;
    /// On every frame of a shake.
    engine::Event<> OnShaked;
    /// Each touch is either the second of a pair, or a tap.
    engine::Event<engine::Vec2> OnDoubleTouched;
    engine::Event<engine::Vec2> OnTaped;
    /// With the unit vector from where a touch began to where it ended, however near that is.
    engine::Event<engine::Vec2> OnFlicked;
    /// The finger went once round the character.
    engine::Event<> OnCircled;

    void UpdateCircleRadius(float energyCircleRadius);

private:
    void Update() override;
    void detectShake();
    void runDoubleTouchWindow();
    void closeDoubleTouchWindow();
    void touchBegan(engine::Vec2 position);
    void touchMoved(engine::Vec2 position);
    void touchEnded(engine::Vec2 position);
    void checkCircle();

    bool _ignorePaused = false;
    engine::Vec3 _lowPassValue{};
    int _touchCount = 0;
    float _doubleTouchTimer = 0.0f;
    engine::Vec2 _startPos{};
    CircleValidate _circleValidate;
    float _circleRadius = 0.0f;
};

} // namespace player
