/*
 * Runs the feedback form from typing to the thank-you message. A step guards the flow: Editing
 * accepts a send, Sending waits for the cloud's answer, and Leaving ignores the close button and
 * late answers. A failed check flashes the field and borrows its placeholder for the warning, for
 * which a message that is too short is set aside for a moment. A failed request returns to Editing
 * with the text still in place, while a successful one swaps the form for the thanks, whose hiding
 * closes the screen.
 */
#include "classic/dialogs/Feedback.h"

#include "classic/dialogs/PaperScroll.h"
#include "data/cloud/CloudFeedbackRequest.h"
#include "data/cloud/StatisticHelper.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Utf8.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Application.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

namespace tween = engine::tween;
using foundation::TextHelper;
using services::TrackingManager;

namespace {

constexpr std::size_t ShortestEmail = 7;
constexpr std::size_t ShortestMessage = 40;
constexpr engine::Color WarningColor = engine::Color::Hex(0xff0000);
constexpr float FlashSeconds = 0.1f;
constexpr int Flashes = 3;

bool looksLikeEmail(std::string_view text)
{
    return text.find('@') != text.npos && text.find('.') != text.npos && engine::CountCharacters(text) >= ShortestEmail;
}

void outline(engine::ui::Text& text, float width)
{
    engine::TextStyle style = text.Style();
    style.outline = width;
    text.SetStyle(style);
}

} // namespace

// The usual colours are read here, before a warning can have changed them, and calm() and warn()
// go back to them.
Feedback::Feedback(const Layout& layout)
    : _layout(layout), _fieldColor(layout.email.background.GetColor()), _hintColor(layout.email.placeholder.GetColor())
{
    _layout.close.OnClicked.Subscribe(this, &Feedback::onCloseClicked);
    _layout.send.OnClicked.Subscribe(this, &Feedback::onSendClicked);
}

void Feedback::OnActive(const foundation::DataPtr&)
{
    // Gives this opening its own number, by which an answer to a request from an earlier one is
    // told apart.
    ++_opening;
    // Without an argument a default one stands in, since send() and close() use it unchecked.
    _data = Argument<Data>() ? Argument<Data>() : std::make_shared<Data>();
    // Dropped before the fields are emptied, or the next check would bring back text from the last
    // opening.
    _heldMessage.clear();
    _layout.email.field.SetValue("");
    _layout.content.field.SetValue("");
    _layout.email.placeholder.SetText(TextHelper::GetTextByKey("email_placeholder"));
    _layout.content.placeholder.SetText(TextHelper::GetTextByKey("feedback_placeholder"));
    calm(_layout.email);
    calm(_layout.content);
    enter(Step::Editing);
    _layout.thankYouScroll.GetObject().SetActive(false);
    _layout.feedbackScroll.Show(std::nullopt);
}

void Feedback::onSendClicked()
{
    TrackingManager::TrackTapButton("btn_feedback_send");
    if (checkFeedback()) {
        send();
    }
}

void Feedback::onCloseClicked()
{
    // Closing is allowed while a request is under way. Once Leaving, a further touch would run the
    // close callback again or cut the thanks short.
    if (_step != Step::Leaving) {
        TrackingManager::TrackTapButton("btn_feedback_close");
        close();
    }
}

bool Feedback::checkFeedback()
{
    // A send during the flash would otherwise check an empty field, as the message is still held.
    restoreMessage();
    const bool isEmailValid = looksLikeEmail(_layout.email.field.Value());
    if (!isEmailValid) {
        warn(_layout.email, "email_invalid", false);
    }
    const bool isMessageValid = engine::CountCharacters(_layout.content.field.Value()) >= ShortestMessage;
    if (!isMessageValid) {
        // The placeholder needs an empty field to be seen, so the text waits here until the flash
        // ends or the next check.
        _heldMessage = _layout.content.field.Value();
        _layout.content.field.SetValue("");
        warn(_layout.content, "feedback_invalid", true);
    }
    return isEmailValid && isMessageValid;
}

void Feedback::warn(const kit::FieldParts& input, std::string_view textKey, bool holdsMessage)
{
    input.placeholder.SetText(TextHelper::GetTextByKey(textKey));
    // A warning may still be flashing from the last send. Without stopping it and resetting the
    // colour, the new flash would start from a half-red field and return to that.
    tween::Kill(input.background);
    input.background.SetColor(_fieldColor);
    // The faint hint would vanish into the red: while the field flashes, the warning is set as the captions of the
    // buttons are, white on a dark outline, which reads on the red and on the white alike.
    outline(input.placeholder, engine::TextStyle::UsualOutline);
    input.placeholder.SetColor(engine::White);
    // Six loops of 0.1 seconds make three flashes there and back, 0.6 seconds in all, and the even
    // number ends on the usual colour. The callback keeps a reference to the input, so warn() has
    // to be given a field of the layout and not a temporary.
    tween::Tint(input.background, WarningColor, FlashSeconds)
        .SetLoops(2 * Flashes, engine::LoopType::Yoyo)
        .OnRealTime()
        .OnComplete(this, [this, &input, holdsMessage] {
            calm(input);
            if (holdsMessage) {
                restoreMessage();
            }
        });
}

void Feedback::calm(const kit::FieldParts& input)
{
    outline(input.placeholder, 0.0f);
    input.placeholder.SetColor(_hintColor);
}

void Feedback::restoreMessage()
{
    // Held text goes in front of whatever was typed meanwhile: "Hello" held and "!" typed give
    // "Hello!". The exchange empties the store, so a second call adds nothing.
    _layout.content.field.SetValue(std::exchange(_heldMessage, {}) + _layout.content.field.Value());
}

void Feedback::send()
{
    // Comes first, as it disables the send button and so prevents a second request.
    enter(Step::Sending, TextHelper::GetTextByKey("feedback_sending"));
    const auto& device = data::StatisticHelper::GetDeviceInfo();
    auto request = G::CloudController().getRequest<data::CloudFeedbackRequest>();
    request.data.Email = _layout.email.field.Value();
    request.data.Rating = _data->RateValue;
    request.data.Feedback = _layout.content.field.Value();
    request.data.OS = device.Platform;
    request.data.OSVersion = device.OSVersion;
    request.data.TimeStamp = data::StatisticHelper::GetTimeStamp();
    request.data.Country = device.Country;
    request.data.PackageName = platform::Application::Identifier;
    request.data.ProjectName = device.Name;
    request.data.ProjectCode = device.GameId;

    // The answer may come after the form is destroyed, closed or opened anew, so it counts only if
    // the object lives, the opening is the same and the step is still Sending.
    const auto answer = [self = engine::Ref<Feedback>(this), opening = _opening](bool hasArrived) {
        if (self && self->_opening == opening && self->_step == Step::Sending) {
            self->onAnswer(hasArrived);
        }
    };
    request.sendRequest([answer](const data::CloudResponse&) { answer(true); },
                        [answer](const data::CloudError&) { answer(false); });
}

void Feedback::onAnswer(bool hasArrived)
{
    if (!hasArrived) {
        enter(Step::Editing, TextHelper::GetTextByKey("feedback_failed"));
        return;
    }
    // Set before the form hides, so that the close button does nothing while the scrolls change
    // places. The thanks call close() directly, which doesn't look at the step.
    enter(Step::Leaving);
    _layout.feedbackScroll.Hide([this] {
        foundation::Scroll::Data thanks;
        thanks.Content = TextHelper::GetTextByKey("thank_you");
        thanks.OnHidden = [this] { close(); };
        _layout.thankYouScroll.Show(std::move(thanks));
    });
}

void Feedback::enter(Step step, std::string_view status)
{
    _step = step;
    _layout.send.SetEnable(step == Step::Editing);
    _layout.status.SetText(status);
    // A status shown while Editing is a failure, hence the stronger colour.
    _layout.status.SetColor(step == Step::Editing ? kit::color::Vermilion : kit::color::SoftPlum);
}

void Feedback::close()
{
    // Also makes an answer still on its way fall through the step check.
    enter(Step::Leaving);
    _data->OnClose();
    foundation::SceneManager::Close(true, SceneName());
}

void BuildFeedback(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& panel = kit::Box(canvas);
    const auto [scroll, sheet] = BuildPaperScroll(panel, {.name = "Form", .size = {900, 1100}});
    auto& heading = kit::Row(sheet);
    kit::Icon(heading, "ui/mail", 96);
    kit::Label(heading, "Write to us", kit::Strong.Sized(68));
    const kit::FieldParts email = kit::TextField(sheet, "", 1, {.name = "Email"});
    const kit::FieldParts content = kit::TextField(sheet, "", 7, {.name = "Message"});
    auto& status = kit::Label(sheet, "", kit::Strong.Sized(38), {.size = {kit::Full, 56}});
    auto& buttons = kit::Row(sheet, {.gap = 32});
    const Feedback::Layout layout{.feedbackScroll = scroll,
                                  .thankYouScroll = BuildMessageScroll(panel, {.name = "Thanks", .size = {900, 260}}),
                                  .email = email,
                                  .content = content,
                                  .status = status,
                                  .close = widgets::Button(buttons, "Close", kit::Quiet, {.size = {340, 136}}),
                                  .send = widgets::Button(buttons, "Send", kit::Jade, {.size = {340, 136}})};
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<Feedback>(layout), panel);
}

} // namespace classic
