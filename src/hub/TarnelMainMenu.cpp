/*
 * Runs the menu: which page is shown, which chapter the carousel stands on, and the start of a
 * level. OnActive picks the chapter and fills three slides with it and its neighbours. An arrow
 * moves the slides by one screen width, and when the move ends the chapter number changes, the
 * slides are refilled and the row jumps back to the middle. _currentChapter therefore names the
 * centre slide whenever no swap is running. PLAY hands that chapter to the gameplay scene.
 */
#include "hub/TarnelMainMenu.h"

#include "chapter/ChapterService.h"
#include "chapter/LevelLaunchData.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "hub/TarnelNav.h"

namespace hub {

namespace {

constexpr float IslandSwapDuration = 0.3f;

// Takes the last unlocked chapter in list order, so it relies on the list rising by Id. Gives 0
// when none is unlocked.
int highestUnlockedChapter()
{
    int highest = 0;
    for (const chapter::ChapterDef& chapter : G::ChapterService().Chapters()) {
        if (G::ChapterService().IsChapterUnlocked(chapter.Id)) {
            highest = chapter.Id;
        }
    }
    return highest;
}

} // namespace

TarnelMainMenu::TarnelMainMenu(const Layout& layout) : _layout(layout)
{
    _layout.play.OnClicked.Subscribe(this, &TarnelMainMenu::play);
    _layout.arrowLeft.OnClicked.Subscribe(this, [this] { swapIsland(-1); });
    _layout.arrowRight.OnClicked.Subscribe(this, [this] { swapIsland(1); });
}

// Set up here and not when shown, so that the fade-in uncovers the right chapter.
void TarnelMainMenu::OnActive(const foundation::DataPtr&)
{
    TarnelNav::SetHub(*this);
    ShowTab(Tab::Home);
    const auto data = Argument<Data>();
    // A chapter passed in is taken as it is, even a locked one; updateIslandData then shows the
    // lock in place of PLAY.
    _currentChapter = data ? data->ChapterId : highestUnlockedChapter();
    updateIslandData();
    G::AudioPlayer().PlayLoopBackgroundMusic(C::AudioIds::Music::MainMenu);
}

std::vector<std::string> TarnelMainMenu::OpeningPictures()
{
    // Must choose the chapter the same way as OnActive does without an argument, or the wrong
    // pictures are named.
    const chapter::ChapterDef* chapter = G::ChapterService().GetChapter(highestUnlockedChapter());
    return chapter ? std::vector{chapter->BackgroundImg, chapter->IslandImg} : std::vector<std::string>{};
}

// OnComplete is the other place that clears the flag. Without the reset here, a swap cut short
// would leave both arrows dead when the menu returns.
void TarnelMainMenu::OnHidden()
{
    _islandSwap.Kill();
    _islandSwapping = false;
}

void TarnelMainMenu::OnKeyBack()
{
    ShowTab(Tab::Home);
}

void TarnelMainMenu::ShowTab(Tab tab)
{
    if (tab == _activeTab) {
        return;
    }
    // The pages array is indexed by the enum's value, so its order has to match Tab: Home, Items,
    // Shop.
    _layout.pages.at(static_cast<std::size_t>(_activeTab))->SetActive(false);
    _activeTab = tab;
    _layout.pages.at(static_cast<std::size_t>(tab))->SetActive(true);
    // The current character may have changed on another tab, where equipping a Mask sets it.
    dressNinjas();
}

// Fills the slides left to right with the chapters before, at and after the current one. With
// _currentChapter at 3 they get ids 2, 3 and 4, captioned CHAPTER 3, 4 and 5, because ids count
// from 0. An id for which GetChapter gives null leaves its slide as it was; the arrows and the
// range check in swapIsland keep such a slide out of view at either end.
void TarnelMainMenu::updateIslandData()
{
    const chapter::ChapterService& chapters = G::ChapterService();
    int id = _currentChapter - 1;
    for (const Island& island : _layout.islands) {
        if (const chapter::ChapterDef* chapter = chapters.GetChapter(id)) {
            const bool unlocked = chapters.IsChapterUnlocked(id);
            island.background.SetPicture(engine::Picture::Find(chapter->BackgroundImg));
            island.island.SetPicture(engine::Picture::Find(chapter->IslandImg));
            island.number.SetText(fmt::format("CHAPTER {}", id + 1));
            island.name.SetText(chapter->Name);
            island.ninja.GetObject().SetActive(unlocked);
        }
        // Outside the if, so that a missing chapter still uses up its slide.
        ++id;
    }
    const bool unlocked = chapters.IsChapterUnlocked(_currentChapter);
    _layout.arrowLeft.GetObject().SetActive(_currentChapter > 0);
    _layout.arrowRight.GetObject().SetActive(_currentChapter < chapters.ChapterCount() - 1);
    _layout.lock.SetActive(!unlocked);
    _layout.play.GetObject().SetActive(unlocked);
    dressNinjas();
    // Recentring goes together with the refill: after a swap the side slide in view and the
    // refilled centre slide show the same chapter, so the jump does not show.
    shiftIslands(0.0f);
}

void TarnelMainMenu::dressNinjas()
{
    if (const data::Character* character = G::ProfileService().GetCurrentCharacter()) {
        for (const Island& island : _layout.islands) {
            island.ninja.SetSkin(character->SkinName);
        }
    }
}

// Takes a step of -1 or 1. Taps during a running swap or past the first or last chapter are
// dropped.
void TarnelMainMenu::swapIsland(int step)
{
    const int target = _currentChapter + step;
    if (_islandSwapping || target < 0 || target >= G::ChapterService().ChapterCount()) {
        return;
    }
    _islandSwapping = true;
    const auto shift = [this](float slides) { shiftIslands(slides); };
    // The slides move against the step: going to the next chapter runs the value from 0 to -1,
    // which brings the right slide to the centre.
    _islandSwap = engine::tween::Value(*this, 0.0f, static_cast<float>(-step), IslandSwapDuration, shift)
                      .SetEase(engine::Ease::OutCubic)
                      .OnComplete([this, target] {
                          // The number has to change before updateIslandData, which reads it.
                          _currentChapter = target;
                          _islandSwapping = false;
                          updateIslandData();
                      });
}

// Places the slides in units of screen widths. At 0 they stand at -1, 0 and 1 and only the centre
// one is active; at -0.5 they stand at -1.5, -0.5 and 0.5, and the centre and right ones are
// active. The comparison is strict, so a slide exactly one width away is off.
void TarnelMainMenu::shiftIslands(float slides)
{
    float place = slides - 1.0f;
    for (const Island& island : _layout.islands) {
        island.slide.SetLocalPosition({place * engine::CanvasSize.x, 0.0f});
        island.slide.SetActive(std::abs(place) < 1.0f);
        place += 1.0f;
    }
}

void TarnelMainMenu::play()
{
    if (!G::ChapterService().IsChapterUnlocked(_currentChapter)) {
        return;
    }
    G::ProfileService().SetCurrentChapterId(_currentChapter);
    const auto launch = std::make_shared<chapter::LevelLaunchData>();
    launch->ChapterId = _currentChapter;
    foundation::SceneManager::Scene(C::Scenes::GameplayLevel, true, launch);
}

} // namespace hub
