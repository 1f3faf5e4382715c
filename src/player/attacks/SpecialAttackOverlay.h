#pragma once

#include "data/tables/SpecialAttackType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class Sprite;
} // namespace engine

namespace foundation {
class XButton;
class XSkeletonGraphic;
class XText;
} // namespace foundation

namespace player {

/// Lies over the field while a special attack is prepared and used. It darkens the ground and shows the gesture to
/// make; the very first attack of the basic katana is explained in an intro that waits for its OK button.
class SpecialAttackOverlay final : public engine::Component {
public:
    using Type = data::SpecialAttackType;

    /// The steps of `Show`.
    static constexpr int WaitForDoubleTap = 0;
    static constexpr int Prepare = 1;

    struct Options {
        foundation::XButton& okButton;
        /// With the flags "active", "firsttime", "start" and "end".
        engine::Animator& animator;
        engine::Sprite& blurBg;
        foundation::XText& doubleTapText;
        foundation::XText& introText;
        foundation::XSkeletonGraphic& hand;
        /// Says in words what the hand shows.
        foundation::XText& gestureText;
    };

    explicit SpecialAttackOverlay(const Options& parts);

    /// The preference that is 1 once that attack has been used. Only the basic katana's is ever written.
    static std::string FirstUseKey(Type type);
    /// That attack is to be armed by the intro's OK button.
    static bool NeedsIntro(Type type);

    /// A click that comes before anybody listens is kept, and raised in the frame after somebody does.
    engine::Event<> OnOKClicked;

    void Init(Type type);
    /// Fits the circling hand to the energy circle: 1 for the usual size.
    void SetAnimScale(float scale);
    void Show(int step);
    /// The gesture has been made.
    void OnAttackStart();
    void Hide();
    void HideText();
    void ResetAnimation();

private:
    void onOK();
    engine::Task<> deliverOK();
    engine::Task<> showHandSoon();
    void hideHand();

    Options _parts;
    Type _attackType = Type::KATANA_BASIC;
    float _animScale = 0.0f;
    engine::Vec2 _originalAnimScale{1.0f, 1.0f};
    engine::TaskGroup _handWait;
    engine::TaskGroup _okWait;
};

/// Builds a hidden overlay.
SpecialAttackOverlay& BuildSpecialAttackOverlay(engine::Object& parent);

} // namespace player
