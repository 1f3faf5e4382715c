#include "foundation/widgets/XButtonScaler.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "foundation/widgets/XButton.h"

namespace foundation {

namespace {
constexpr float ScaleSeconds = 0.1f;
}

void XButtonScaler::OnStart()
{
    // A button that starts out shrunk away, to pop in later, must not vanish when it is pressed.
    if (GetObject().LocalScale().x != 0.0f) {
        _originScale = GetObject().LocalScale();
    }
}

void XButtonScaler::OnPointerDown(const engine::ui::PointerEvent& /*event*/)
{
    if (!_hasEffect || (Button && !Button->Enable())) {
        return;
    }
    if (_sequence.IsActive()) {
        _sequence.Kill();
        GetObject().SetLocalScale(_originScale);
    }
    _swollen = true;
    scaleTo(_originScale.x + _deltaChange);
}

void XButtonScaler::OnPointerUp(const engine::ui::PointerEvent& /*event*/)
{
    // Also when the button was switched off under the finger, or it would stay large.
    if (std::exchange(_swollen, false)) {
        scaleTo(_originScale.x);
    }
}

void XButtonScaler::scaleTo(float scale)
{
    _sequence = engine::tween::Scale(GetObject(), scale, ScaleSeconds).OnRealTime();
}

} // namespace foundation
