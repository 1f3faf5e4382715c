/*
 * Edits the text of a `Text` component in place: that component holds the value, and no second
 * copy is kept here. While focused, `Update` runs `type`, which edits a copy and hands it to
 * `SetValue`, and then `show`, which aligns the text and places the caret. Editing ends through
 * `SetFocus(false)`, so `OnEndEdit` is raised once per loss of focus.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace engine::ui {

namespace {

constexpr float BlinkSeconds = 1.0f;
constexpr float CaretWidth = 4.0f;

} // namespace

TextField::TextField(Options options)
    : _options(options),
      _style(options.text->Style()),
      _caret(options.text->GetObject().AddChild("Caret").Add<Image>({.picture = Picture::White()}))
{
    _style.markup = false;
    _style.minSize = 0.0f;
    _style.wrap = options.multiline;
    _caret.GetRect().SetSize({CaretWidth, _style.size});
    show();
}

void TextField::SetValue(std::string_view value)
{
    const std::string kept(FirstCharacters(value, _options.maxLength));
    // `type` gets here on each focused frame, typed or not; this check keeps idle frames from
    // raising the event and restarting the blink.
    if (kept == Value()) {
        return;
    }
    _options.text->SetText(kept);
    _blinkStart = Time::RealNow();
    show();
    OnValueChanged.Raise(kept);
}

void TextField::SetFocus(bool focused)
{
    if (std::exchange(_focused, focused) == focused) {
        return;
    }
    _blinkStart = Time::RealNow();
    show();
    if (!focused) {
        OnEndEdit.Raise(Value());
    }
}

void TextField::Update()
{
    if (Input::Phase() == TouchPhase::Began && !GetRect().Contains(Input::Position())) {
        SetFocus(false);
    }
    if (_focused) {
        type();
        show();
    }
}

void TextField::type()
{
    std::string value = Value();
    if (Input::WasPressed(Key::Backspace)) {
        // Finds the first byte of the last character: in "aé", three bytes long, that is index 1,
        // so resizing to 1 removes both bytes of the é.
        const auto last = std::find_if(value.rbegin(), value.rend(), StartsCharacter);
        value.resize(last == value.rend() ? 0 : static_cast<std::size_t>(value.rend() - last - 1));
    }
    const bool entered = Input::WasPressed(Key::Enter);
    SetValue(value + Input::TypedText() + (entered && _options.multiline ? "\n" : ""));
    if (entered && !_options.multiline) {
        SetFocus(false);
    }
}

void TextField::show()
{
    Text& text = *_options.text;
    // Starting from the stored style lets the alignment go back once the text fits again.
    TextStyle style = _style;
    if (style.wrap && text.PreferredLength(Vertical) > text.GetRect().Height()) {
        style.verticalAlign = TextVerticalAlign::Bottom;
    } else if (!style.wrap && text.PreferredLength(Horizontal) > text.GetRect().Width()) {
        style.align = TextAlign::Right;
    }
    if (style != text.Style()) {
        text.SetStyle(style);
    }

    if (_options.placeholder) {
        _options.placeholder->SetEnabled(Value().empty());
    }
    _caret.SetColor(text.GetColor());
    // Visible in the first half of each period: on at 0.3 seconds, off at 0.7.
    _caret.SetEnabled(_focused && Repeat(Time::RealNow() - _blinkStart, BlinkSeconds) < BlinkSeconds * 0.5f);
    _caret.GetObject().SetLocalPosition(text.LaidOut().EndPosition());
}

} // namespace engine::ui
