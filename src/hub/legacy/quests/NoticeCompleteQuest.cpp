/*
 * Shows a toast that closes itself. OnActive resets the tick and, given data, fills in the text
 * and starts one sequence: slide in, fill the check mark, rest, slide out, then CloseScene.
 * OnActive and OnHidden both kill that sequence, so an earlier run cannot carry over into the
 * next. BuildNoticeCompleteQuest makes the widgets that the sequence moves.
 */
#include "hub/legacy/quests/NoticeCompleteQuest.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Tweens.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace hub::legacy {

namespace tween = engine::tween;

namespace {
constexpr float SlideDistance = 200.0f;
constexpr float SlideSeconds = 0.5f;
constexpr float TickSeconds = 0.5f;
constexpr float RestSeconds = 1.5f;
} // namespace

void NoticeCompleteQuest::OnActive(const foundation::DataPtr&)
{
    _sequence.Kill();
    _layout.CheckIcon.SetFillAmount(0.0f);
    // Without data no sequence starts, and so the timed close does not happen either.
    if (const auto data = Argument<NoticeData>()) {
        _layout.Description.SetValue(data->Description);
        StartAnimation();
    }
}

void NoticeCompleteQuest::OnHidden()
{
    // A toast that the back key cut short must not go on to close the next one.
    _sequence.Kill();
}

void NoticeCompleteQuest::StartAnimation()
{
    constexpr auto Linear = engine::Ease::Linear;
    // Positions are measured from the canvas centre and the panel's pivot is at its bottom: on a
    // canvas 1920 high it rests at -960 and starts and ends at -1160, wholly below the edge.
    const engine::Vec2 shown{0.0f, -_layout.CanvasScreen.Height() / 2.0f};
    const engine::Vec2 away{0.0f, shown.y - SlideDistance};
    _layout.PanelParent.SetLocalPosition(away);
    // The steps run one after another, 3 seconds in all: 0.5 in, 0.5 for the tick, 1.5 at rest and
    // 0.5 out.
    _sequence = tween::Sequence(*this)
                    .Append(tween::LocalMove(_layout.PanelParent, shown, SlideSeconds).SetEase(Linear))
                    .Append(tween::Fill(_layout.CheckIcon, 1.0f, TickSeconds).SetEase(Linear))
                    .AppendInterval(RestSeconds)
                    .Append(tween::LocalMove(_layout.PanelParent, away, SlideSeconds).SetEase(Linear))
                    .OnComplete(this, &NoticeCompleteQuest::CloseScene);
}

void NoticeCompleteQuest::CloseScene()
{
    foundation::SceneManager::Close(false, SceneName());
}

void NoticeCompleteQuest::Update()
{
    // A closing dialog ends its blur only when it leaves the main scene alone, which the toast prevents.
    if (foundation::SceneManager::Top() == this && foundation::SceneManager::TopTakesInput()) {
        engine::Camera::Main().SetBlurred(false);
    }
}

void BuildNoticeCompleteQuest(engine::Object& root)
{
    auto& screen = kit::Box(kit::ScreenCanvas(root));
    // The panel is as high as the slide is long, so a changed SlideDistance still moves it fully
    // out of sight.
    auto& panel = kit::Box(screen, {.name = "Panel", .size = {1000, SlideDistance}, .pivot = kit::Bottom});
    auto& card = kit::Card(panel, kit::Indigo, {.size = {1000, 170}});
    auto& disc = kit::Disc(card, kit::color::Cream, {.anchor = kit::Left, .at = {30, 0}, .size = {116, 116}});
    auto& check = kit::Icon(disc, "ui/check", 92);
    kit::Label(card, "Quest complete!", kit::Accent.Left(), {.anchor = kit::Left, .at = {172, 34}, .size = {790, 60}});
    auto& description = widgets::Text(card, "", kit::Caption.Sized(42).Left(),
                                      {.anchor = kit::Left, .at = {172, -28}, .size = {790, 60}});
    const NoticeCompleteQuest::Layout layout{engine::ui::RectTransform::Of(screen), description, check, panel};
    foundation::MakeScreen(root.Add<NoticeCompleteQuest>(layout));
}

} // namespace hub::legacy
