/*
 * Builds and drives a scrolling list of chapters and launches the one that is tapped. The builder
 * makes a row for each chapter in the service's order and leaves the label empty; draw fills in
 * name, mark and tint on each activation. Clicks are listened to between OnShown and OnHidden.
 * Rows and chapters are matched by index alone, so the service's list must keep its order while
 * the screen exists.
 */
#include "hub/legacy/ChapterSelect.h"

#include "chapter/ChapterService.h"
#include "chapter/LevelLaunchData.h"
#include "data/profile/ProfileService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace hub::legacy {

namespace {

constexpr engine::Color LockedTint = engine::Color::Hex(0x77707f);

// The lock is tested first, so a locked chapter is never shown as completed. The mark is joined
// straight to the name, hence its leading spaces.
std::string_view markOf(int chapterId)
{
    if (!G::ChapterService().IsChapterUnlocked(chapterId)) {
        return "  (Locked)";
    }
    return G::ChapterService().IsChapterCompleted(chapterId) ? "  ✓" : "";
}

} // namespace

void ChapterSelect::OnActive(const foundation::DataPtr&)
{
    // Unlocks and completions may have changed since the rows were built, so they are read again
    // here.
    draw();
}

void ChapterSelect::OnShown()
{
    _layout.back.OnClicked.Subscribe(this, &ChapterSelect::OnKeyBack);
    for (std::size_t i = 0; i < _layout.slots.size(); ++i) {
        // Only the index is captured: choose is static and looks the chapter up at the time of the
        // tap.
        _layout.slots[i].button.OnClicked.Subscribe(this, [i] { choose(i); });
    }
}

void ChapterSelect::OnHidden()
{
    // Undoes the subscriptions of OnShown, which adds them again the next time the screen is
    // shown.
    _layout.back.RemoveAllListeners();
    for (const Slot& slot : _layout.slots) {
        slot.button.RemoveAllListeners();
    }
}

void ChapterSelect::draw()
{
    const auto& chapters = G::ChapterService().Chapters();
    for (std::size_t i = 0; i < _layout.slots.size(); ++i) {
        const Slot& slot = _layout.slots[i];
        // The number of rows is fixed at build time. Rows beyond a shorter list are hidden, while
        // chapters added later get no row.
        slot.button.GetObject().SetActive(i < chapters.size());
        if (i < chapters.size()) {
            const chapter::ChapterDef& chapter = chapters[i];
            const bool unlocked = G::ChapterService().IsChapterUnlocked(chapter.Id);
            slot.button.SetEnable(unlocked);
            slot.label.SetText(fmt::format("{}{}", chapter.Name, markOf(chapter.Id)));
            slot.island.SetColor(unlocked ? engine::White : LockedTint);
        }
    }
}

void ChapterSelect::choose(std::size_t index)
{
    const auto& chapters = G::ChapterService().Chapters();
    // Checked again at the tap, so starting a chapter doesn't rest on the button having been
    // disabled by the last draw.
    if (index >= chapters.size() || !G::ChapterService().IsChapterUnlocked(chapters[index].Id)) {
        return;
    }
    // The choice goes to the profile as well as into the launch data, and before the scene change
    // is requested.
    G::ProfileService().SetCurrentChapterId(chapters[index].Id);
    const auto launch = std::make_shared<chapter::LevelLaunchData>();
    launch->ChapterId = chapters[index].Id;
    foundation::SceneManager::Scene(C::Scenes::GameplayLevel, true, launch);
}

void BuildChapterSelect(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    auto& page = kit::Box(canvas);
    kit::Ribbon(page, "SELECT CHAPTER", kit::Primary, {.anchor = kit::Top, .at = {0, -190}});
    auto& list = kit::ScrollList(page, {.gap = 34, .align = kit::Top},
                                 {.anchor = kit::Top, .at = {0, -400}, .size = {kit::Full, 1480}});
    kit::Spacer(list, 4);

    std::vector<ChapterSelect::Slot> slots;
    for (const chapter::ChapterDef& chapter : G::ChapterService().Chapters()) {
        auto& row = kit::Box(list, {.size = {kit::Full, 250}});
        // The size before the push is the row's index, so the names count from Chapter1.
        const std::string name = fmt::format("Chapter{}", slots.size() + 1);
        auto& button = widgets::Button(row, "", kit::Blue, {.name = name, .size = {960, 240}});
        // The island stands inside the button, clear of its rim.
        auto& island = kit::Icon(button, chapter.IslandImg, 200, {.anchor = kit::Left, .at = {36, 8}});
        // The island takes up 36 to 236 from the left, so a label starting at 266 keeps 30 clear
        // of it and ends at 916 of the button's 960.
        auto& label = kit::Label(button, "", kit::Caption.Sized(54).Left(),
                                 {.anchor = kit::Left, .at = {266, 10}, .size = {650, 90}});
        slots.push_back({button, label, island});
    }
    auto& back =
        widgets::IconButton(page, "ui/back", kit::Quiet, {.name = "Back", .anchor = kit::TopLeft, .at = {40, -40}});
    auto& screen = root.Add<ChapterSelect>(ChapterSelect::Layout{std::move(slots), back});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, page);
}

} // namespace hub::legacy
