/*
 * Builds the level-up popup's widgets and gives the cards and the two reroll buttons to the
 * controller. PreloadTarnelSkillDraft prepares the skill pictures, the cards and the ribbon ahead
 * of that.
 */
#include "chapter/draft/SkillCard.h"
#include "chapter/draft/TarnelSkillDraft.h"
#include "common/CoinCounter.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

namespace {

constexpr kit::Vec2 Banner{0, 590};
constexpr kit::Vec2 BannerSize{880, 210};
constexpr float RaysSize = 1000;

} // namespace

void PreloadTarnelSkillDraft()
{
    engine::Picture::Preload("skills");
    SkillCard::Preload();
    // Takes the same look and height as the ribbon built below; change one and the other must
    // follow.
    kit::PreloadRibbon(kit::Primary, BannerSize.y);
}

void BuildTarnelSkillDraft(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas, kit::color::Plum.WithAlpha(0.55f));
    common::CoinCounter::Build(canvas);

    auto& panel = kit::Box(canvas, {.name = "Draft"});
    // Once the reels have stopped and the cards flashed, nothing of the draft moves: the painter keeps it all as one
    // picture, and a player who thinks it over costs no more than the menu.
    auto& glows = kit::Box(panel, {.name = "Glows"});
    kit::StillRays(panel, kit::color::Gold.WithAlpha(0.35f), RaysSize, {.at = Banner});
    kit::Ribbon(panel, "LEVEL UP!", kit::Primary, {.at = Banner, .size = BannerSize});
    kit::Label(panel, "Choose a skill", kit::Heading.Sized(56).In(kit::color::Cream), {.at = {0, 432}});

    // The distance between card centres, a card's width plus a gap of 14: a width of 300 would put
    // them at -314, 0 and 314.
    const float pitch = SkillCard::Size.x + 14;
    const float cardsY = -40;
    // The order here is the index the controller uses for reels and picks, so Card0 is the one the
    // back key picks.
    const std::array cards{&SkillCard::Build(panel, glows, "Card0", {-pitch, cardsY}),
                           &SkillCard::Build(panel, glows, "Card1", {0, cardsY}),
                           &SkillCard::Build(panel, glows, "Card2", {pitch, cardsY})};

    auto& buttons = kit::Row(panel, {.gap = 32}, {.at = {0, -570}});
    const kit::Vec2 size{470, 136};
    // The controller's OnActive writes the configured cost on the coin button, so the price is not
    // settled here.
    auto& screen = root.Add<TarnelSkillDraft>(
        TarnelSkillDraft::Layout{.cards = cards,
                                 .rerollForAd = widgets::Button(buttons, "Reroll", {kit::Jade, "ui/video"},
                                                                {.name = "RerollForAd", .size = size}),
                                 .rerollForCoins = widgets::Button(buttons, "Reroll", kit::Look(kit::Blue).Priced("0"),
                                                                   {.name = "RerollForCoins", .size = size})});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, panel);
}

} // namespace chapter
