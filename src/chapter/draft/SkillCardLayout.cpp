#include "chapter/draft/SkillCard.h"
#include "chapter/draft/SkillReel.h"
#include "engine/animation/Tweens.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

using engine::Vec2;
using engine::White;
using engine::ui::Image;

namespace {

constexpr Vec2 IconCentre{0.0f, SkillReel::WindowY};
/// The glow stands still: one that breathed would be stretched anew each frame, which costs the software renderer three
/// times a copy, where a still one is kept with the picture below the cards.
constexpr Vec2 GlowSize = SkillCard::Size * Vec2{1.98f, 1.61f};
/// The glow stretched to that shape, drawn so: rasterised at the size that it is shown at, it costs a third.
constexpr const char* TallGlow = "ui/glow_tall";

} // namespace

SkillCard& SkillCard::Build(kit::Parent table, kit::Parent glows, std::string_view name, Vec2 at)
{
    Image& glow = kit::Glow(glows, White, 0, {.at = at, .size = GlowSize});
    glow.SetPicture(TallGlow);
    glow.SetKeepAspect(false);

    auto& card = kit::Box(table, {.name = name, .at = at, .size = Size});

    Image& back = kit::Card(card, kit::Indigo, {.name = "Back"});
    kit::Solid(back, kit::color::Cream, {.at = IconCentre, .size = {Size.x - 14, SkillReel::Window.y}});
    SkillReel& reel = SkillReel::Build(back);
    kit::Art(back, "ui/reel", {.size = Size});

    Image& frame = kit::Card(card, kit::Jade, {.name = "Face"});
    Image& label = kit::Capsule(frame, kit::color::Plum, {.anchor = kit::Top, .at = {0, 24}, .size = {250, 64}});
    auto& rarity = kit::Label(label, "", kit::Strong.Sized(37), {.size = {220, 56}});
    auto& title = kit::Label(frame, "", kit::Caption.Sized(45).Wrapped(), {.at = {0, 270}, .size = {284, 116}});
    kit::Disc(frame, White.WithAlpha(0.28f), {.at = IconCentre, .size = {272, 272}});
    engine::Mesh& rays = kit::StillRays(frame, White.WithAlpha(0.8f), 320, {.at = IconCentre});
    Image& icon = kit::Icon(frame, "", SkillReel::IconSize, {.at = IconCentre});
    Image& sheet = kit::Rounded(frame, kit::color::Cream, {.anchor = kit::Bottom, .at = {0, 28}, .size = {300, 254}});
    auto& description = kit::Label(sheet, "", kit::Prose.Sized(38).In(kit::color::Plum), {.size = {274, 234}});

    Image& flash = kit::Rounded(card, White.WithAlpha(0.0f), {.name = "Flash"});

    return card.Add<SkillCard>({.button = widgets::AsButton(card),
                                .back = back.GetObject(),
                                .reel = reel,
                                .frame = frame,
                                .rarity = rarity,
                                .name = title,
                                .rays = rays.GetObject(),
                                .icon = icon,
                                .description = description,
                                .glow = glow,
                                .flash = flash});
}

void SkillCard::Preload()
{
    engine::Picture::PreloadOver(TallGlow, GlowSize);
    engine::Picture::PreloadOver("ui/reel", Size);
}

} // namespace chapter
