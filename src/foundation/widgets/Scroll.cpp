/*
 * Shows a message by resizing its background along one axis. Init has to run first, and while the
 * background is unrolled, because Show and Hide both work from the size it stores. Each roll
 * replaces the one under way.
 */
#include "foundation/widgets/Scroll.h"

#include "engine/animation/Tweens.h"
#include "foundation/widgets/XText.h"

namespace foundation {

Scroll::Scroll(Type type, engine::ui::RectTransform& background, XText* content)
    : _type(type), _background(background), _content(content)
{
}

void Scroll::Init(float animationTime)
{
    _animationTime = animationTime;
    _fullSize = _background.SizeDelta();
}

void Scroll::Show(std::optional<Data> data, engine::Callback<> showCompleted)
{
    GetObject().SetActive(true);
    if (data) {
        _data = std::move(*data);
        if (_content) {
            _content->SetValue(_data.Content);
        }
        if (_data.AutoHideTime > 0.0f) {
            _hideRoutine.Stop();
            _hideRoutine = StartRoutine(engine::After(
                _data.AutoHideTime, [this] { Hide(); }, engine::Clock::Real));
        }
    }
    _background.SetSizeDelta(rolledUpSize());
    roll(_fullSize, [this, showCompleted] {
        showCompleted();
        _data.OnShown();
    });
}

void Scroll::Hide(engine::Callback<> hideCompleted)
{
    // A hide by hand cancels the pending automatic one, which could otherwise close a later
    // message.
    _hideRoutine.Stop();
    roll(rolledUpSize(), [this, hideCompleted] {
        GetObject().SetActive(false);
        hideCompleted();
        _data.OnHidden();
    });
}

void Scroll::roll(engine::Vec2 size, engine::Callback<> then)
{
    engine::tween::Kill(_background);
    engine::tween::Resize(_background, size, _animationTime).OnRealTime().OnComplete(this, then);
}

engine::Vec2 Scroll::rolledUpSize() const
{
    // A background of 600 by 200 rolls up to 0 by 200 when horizontal and to 600 by 0 when
    // vertical.
    return _type == Type::Horizontal ? engine::Vec2{0.0f, _fullSize.y} : engine::Vec2{_fullSize.x, 0.0f};
}

} // namespace foundation
