#pragma once

#include "engine/animation/Tween.h"
#include "foundation/screens/Controller.h"
#include "kit/Inputs.h"

namespace foundation {
class Scroll;
class XButton;
} // namespace foundation

namespace classic {

/// A form for an e-mail address and a message to the makers. It thanks the player once the message has arrived; if it
/// does not, the form says so and keeps what was typed.
class Feedback final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        /// The stars given; 0 when the form is opened directly.
        int RateValue = 0;
        engine::Callback<> OnClose;
    };

    struct Layout {
        foundation::Scroll& feedbackScroll;
        foundation::Scroll& thankYouScroll;
        kit::FieldParts email;
        kit::FieldParts content;
        engine::ui::Text& status;
        foundation::XButton& close;
        foundation::XButton& send;
    };

    explicit Feedback(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnKeyBack() override {}

private:
    enum class Step { Editing, Sending, Leaving };

    void onSendClicked();
    void onCloseClicked();
    bool checkFeedback();
    void warn(const kit::FieldParts& input, std::string_view textKey, bool holdsMessage);
    void calm(const kit::FieldParts& input);
    void restoreMessage();
    void send();
    void onAnswer(bool hasArrived);
    void enter(Step step, std::string_view status = {});
    void close();

    Layout _layout;
    engine::Color _fieldColor;
    engine::Color _hintColor;
    std::shared_ptr<Data> _data;
    /// A message that is too short, while its field shows the warning instead.
    std::string _heldMessage;
    Step _step = Step::Editing;
    /// Tells the answer to an earlier opening's message from this one's.
    int _opening = 0;
};

void BuildFeedback(engine::Object& root);

} // namespace classic
