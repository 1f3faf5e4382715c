/*
 * Asks for a star rating and sends the player on by the answer. BuildRating makes two scrolls, the
 * stars and the "Not now" button, and wires the clicks to one Rating, whose OnActive resets it for
 * each showing. A high rating hides the first scroll, then shows the thanks, and finish ends the
 * screen once those are hidden. A low rating hands the finish callback over to the feedback form
 * instead, while "Not now" goes straight to finish. The flag _isAnswered is shared by both click
 * handlers, so only the first answer of a showing counts.
 */
#include "classic/dialogs/Rating.h"

#include "classic/dialogs/Feedback.h"
#include "classic/dialogs/PaperScroll.h"
#include "data/profile/ProfileService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Application.h"
#include "platform/Settings.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::SceneManager;
using services::TrackingManager;

namespace {

constexpr int StarCount = 5;
constexpr int MostStarsForFeedback = 3;

void openStorePage()
{
    // Without a configured prefix nothing opens. The identifier is appended as it is, so the
    // setting must already end with any separator it needs.
    if (const std::string prefix = platform::Settings::Text("store_page_url"); !prefix.empty()) {
        platform::Application::OpenUrl(prefix + std::string(platform::Application::Identifier));
    }
}

} // namespace

void Rating::OnActive(const foundation::DataPtr&)
{
    const auto data = Argument<Data>();
    // Callback, answer flag and lit stars are all set afresh, because an earlier showing may have
    // left its own behind.
    _onFinished = data ? data->OnRatingFinished : nullptr;
    _isAnswered = false;
    if (G::ProfileService().IsFirstTimeShowRating()) {
        G::ProfileService().SetFirstTimeShowRating(false);
    }
    G::ProfileService().SetLastTimeShowRating(engine::DateTime::Now());
    lightStars(0);
    _layout.thankYouScroll.GetObject().SetActive(false);
    _layout.ratingScroll.Show(std::nullopt);
}

void Rating::OnUserRateGame(int starLevel)
{
    // The exchange sets the flag and returns its old value in one step, so a second tap during the
    // hide animation does nothing.
    if (std::exchange(_isAnswered, true)) {
        return;
    }
    lightStars(starLevel);
    TrackingManager::TrackTapButton("btn_rating_submit");
    // With the limit at 3, a 4 or 5 stops further requests for a rating and goes on to the thanks,
    // while 1 to 3 fall through to the form.
    if (starLevel > MostStarsForFeedback) {
        G::ProfileService().SetNeedShowRating(false);
        _layout.ratingScroll.Hide([this] { thank(); });
        return;
    }
    const auto form = std::make_shared<Feedback::Data>();
    form->RateValue = starLevel;
    // The form now carries the callback, so finish must not run on this path, or the callback
    // could run twice.
    form->OnClose = _onFinished;
    SceneManager::Close(true, SceneName());
    SceneManager::View(C::Scenes::Feedback, false, true, form);
}

void Rating::OnNotNow()
{
    if (!std::exchange(_isAnswered, true)) {
        TrackingManager::TrackTapButton("btn_rating_not_now");
        finish();
    }
}

void Rating::lightStars(int count)
{
    // A count of 3 lights indices 0, 1 and 2 and darkens 3 and 4; a count of 0 darkens the whole
    // row.
    for (int i = 0; i < std::ssize(_layout.activeStars); ++i) {
        _layout.activeStars[i]->SetActive(i < count);
    }
}

void Rating::thank()
{
    foundation::Scroll::Data thanks;
    thanks.Content = foundation::TextHelper::GetTextByKey("rate_us_on_store");
    // The store opens when the thanks have appeared, but the screen is finished only when they are
    // hidden again.
    thanks.OnShown = openStorePage;
    thanks.OnHidden = [this] { finish(); };
    _layout.thankYouScroll.Show(std::move(thanks));
}

void Rating::finish()
{
    // The screen is closed before the callback runs, so anything the callback opens comes after
    // the closing.
    SceneManager::Close(true, SceneName());
    _onFinished();
}

void BuildRating(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& panel = kit::Box(canvas);
    const auto [scroll, sheet] = BuildPaperScroll(panel, {.name = "Question", .size = {900, 900}});
    kit::Icon(sheet, "items/chr001", 220);
    kit::Label(sheet, "Enjoying Hestral?", kit::Strong.Sized(68));
    kit::Body(sheet, "Tap a star to rate the game.");

    auto& row = kit::Row(sheet, {.gap = 16});
    std::vector<foundation::XButton*> buttons;
    std::vector<engine::Object*> lit;
    for (int level = 1; level <= StarCount; ++level) {
        const std::string name = "Star" + std::to_string(level);
        buttons.push_back(&widgets::ArtButton(row, "ui/star_empty", {.name = name, .size = {136, 136}}));
        // The full star lies on top of the empty one as a child of its button, so switching it off
        // uncovers the empty star.
        lit.push_back(&kit::Icon(*buttons.back(), "ui/star", 136).GetObject());
    }
    auto& notNow = widgets::Button(sheet, "Not now", kit::Quiet);
    auto& thanks = BuildMessageScroll(panel, {.name = "Thanks", .size = {900, 320}});

    auto& rating = root.Add<Rating>(Rating::Layout{scroll, thanks, lit});
    for (int i = 0; i < StarCount; ++i) {
        // The index is captured by value, as the loop variable is gone by the time of a click.
        // Indices 0 to 4 become 1 to 5 stars.
        buttons[i]->OnClicked.Subscribe(&rating, [&rating, i] { rating.OnUserRateGame(i + 1); });
    }
    notNow.OnClicked.Subscribe(&rating, &Rating::OnNotNow);
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(rating, panel);
}

} // namespace classic
