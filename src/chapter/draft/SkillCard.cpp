/*
 * Takes one draft card through its stages: `Deal` fills the hidden face and loads the reel, `Spin`
 * runs the reel, and `Reveal` turns the face up. None of them waits for another, so the caller has
 * to start them in that order. Spin and reveal both carry the card as their id, by which the next
 * `Deal` can end them midway.
 */
#include "chapter/draft/SkillCard.h"

#include "chapter/draft/SkillLook.h"
#include "chapter/draft/SkillReel.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace chapter {

namespace tween = engine::tween;

namespace {

constexpr float FlashAlpha = 0.95f;
constexpr float FlashInSeconds = 0.1f;
constexpr float FlashOutSeconds = 0.3f;
/// The icon swells out of the flash.
constexpr float IconPop = 1.3f;

} // namespace

void SkillCard::Deal(const SkillDef* skill)
{
    tween::Kill(*this);
    // A reveal killed halfway would otherwise leave its flash lying over the new card.
    _parts.flash.SetAlpha(0.0f);
    setFaceUp(false);
    GetObject().SetActive(skill != nullptr);
    if (skill) {
        populate(*skill);
        _parts.reel.Load(*skill);
    }
}

engine::Tween SkillCard::Spin(float seconds)
{
    return _parts.reel.Spin(seconds).SetId(*this);
}

void SkillCard::Reveal()
{
    engine::Object& icon = _parts.icon.GetObject();
    icon.SetLocalScale(IconPop);
    tween::Sequence(*this)
        .Append(tween::Fade(_parts.flash, FlashAlpha, FlashInSeconds))
        .AppendCallback([this] { setFaceUp(true); })
        .Append(tween::Fade(_parts.flash, 0.0f, FlashOutSeconds))
        .Join(tween::Scale(icon, 1.0f, FlashOutSeconds).SetEase(engine::Ease::OutBack))
        .OnRealTime();
}

void SkillCard::populate(const SkillDef& skill)
{
    const SkillLook look = SkillLook::Of(skill);
    _parts.frame.SetPicture(kit::CardPicture(look.frame));
    _parts.rarity.SetText(NameOf(skill.Rarity()));
    _parts.rarity.SetColor(look.light);
    _parts.name.SetText(skill.Name);
    // Relies on `SkillRarity` being declared in rising order.
    _parts.rays.SetActive(skill.Rarity() >= SkillRarity::Epic);
    _parts.icon.SetPicture(look.icon);
    _parts.description.SetText(skill.Description);
    _parts.glow.SetColor(look.light);
}

void SkillCard::setFaceUp(bool up)
{
    _parts.back.SetActive(!up);
    _parts.frame.GetObject().SetActive(up);
    // Switched by itself because the glow is not a child of the frame.
    _parts.glow.GetObject().SetActive(up);
}

} // namespace chapter
