/*
 * Builds the how-to-play dialog and keeps the fades at the ends of its list in step with the
 * scrolling. BuildHowTo writes the pages first and then adds the controller, which listens to the
 * scroll position; OnActive puts the window at the top or at the enemies. Positions are fractions,
 * with 1 at the top and 0 at the bottom.
 */
#include "classic/dialogs/HowTo.h"

#include "classic/dialogs/EdgeFade.h"
#include "classic/progress/ItemEnemyTutorialList.h"
#include "engine/ui/Layout.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace {

/// Where the window shows the enemies' cards.
constexpr float EnemiesPosition = 0.13f;

void heading(kit::Parent list, std::string_view text)
{
    kit::Label(list, text, kit::Accent.Sized(56), {.size = {kit::Full, 90}});
}

// The row is 200 high whatever it holds, while the column of name and text grows with its lines,
// so a long text can outgrow the row.
void entry(kit::Parent list, std::string_view picture, std::string_view name, std::string_view text)
{
    auto& well = kit::Well(list, {.size = {kit::Full, 200}});
    kit::AsRow(well, {.gap = 20, .padding = {20, 0, 24, 0}});
    kit::Icon(well, picture, 160);
    auto& texts = kit::Column(well, {.gap = 0, .align = kit::Left}, {.size = {kit::Full, kit::Hug}});
    kit::Label(texts, name, kit::Strong.Sized(44).Left());
    kit::Label(texts, text, kit::Note.Left());
}

// The calls run in the order of the list. EnemiesPosition is a fraction of the scrolling length,
// so adding or removing an entry shifts what it points at.
void writePages(kit::Parent list)
{
    heading(list, "The basics");
    entry(list, "ui/joystick_styles#basic", "Aim", "Drag to aim. Your ninja never stops throwing.");
    entry(list, "ui/shuriken", "Bounce", "Shurikens rebound, so one throw can hit many times.");
    entry(list, "ui/skull", "Keep them away", "The game ends when an enemy reaches you.");
    entry(list, "items/ktn001", "Special attack", "Beat enemies inside your circle to charge your katana.");
    heading(list, "Power-ups");
    entry(list, "pickups/gun_upgrade", "Quick Hands", "Throw faster for the rest of the game.");
    entry(list, "pickups/double_throw", "Double Throw", "A second shuriken covers your back.");
    entry(list, "pickups/freezing_wind", "Freezing Wind", "Enemies stand still for a while.");
    entry(list, "pickups/bomb", "Bomb", "Hit it when a crowd walks past.");
    entry(list, "pickups/fire_breath", "Fire Breath", "Sweep the flames to roast a whole row.");
    heading(list, "Enemies");
    ItemEnemyTutorialList::Build(list);
}

} // namespace

HowTo::HowTo(engine::ui::ScrollView& scroll, engine::Object& fadeTop, engine::Object& fadeBottom)
    : _scroll(scroll), _fadeTop(fadeTop), _fadeBottom(fadeBottom)
{
    _scroll.OnValueChanged.Subscribe(this, &HowTo::OnValueChangeScrollView);
}

void HowTo::OnActive(const foundation::DataPtr&)
{
    if (const auto data = Argument<Data>()) {
        // The layout has to be settled first, because a fraction can only be turned into a place
        // once the list's length is known.
        engine::ui::Layout::Settle(GetObject());
        // If a list of 3000 sits in the window of 1080, 1920 of it can scroll, and 0.13 stops
        // about 250 short of the end.
        _scroll.SetNormalizedPosition({0.0f, data->HaveShowEnemies ? EnemiesPosition : 1.0f});
    }
}

void HowTo::OnValueChangeScrollView(engine::Vec2 position)
{
    // At 1 only the lower fade shows, at 0 only the upper one, and anywhere between, such as at
    // 0.13, both do.
    _fadeTop.SetActive(position.y < 1.0f);
    _fadeBottom.SetActive(position.y > 0.0f);
}

void BuildHowTo(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "How to play", kit::Jade);
    auto& window = kit::Box(dialog, {.size = {kit::Full, 1080}});
    auto& scroll = kit::ScrollList(window, {.gap = 10});
    writePages(scroll);
    auto& pages = root.Add<HowTo>(scroll, EdgeFade(window, kit::Top), EdgeFade(window, kit::Bottom));
    widgets::CloseButton(dialog).OnClicked.Subscribe(&pages, [] { foundation::SceneManager::Close(); });
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(pages, dialog.GetObject());
}

} // namespace classic
