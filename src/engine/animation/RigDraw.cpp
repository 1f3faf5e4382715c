#include "engine/animation/Rig.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

/// How much of the figure a full dark tint and a full flash cover; its face has to stay readable under both.
constexpr float DarkTintCover = 0.3f;
constexpr float FlashCover = 0.38f;

/// The outline is the figure's silhouette stamped in a ring; a second, fainter ring further out softens it.
constexpr int StampsInRing = 6;
constexpr float StampAlpha = 0.4f;
constexpr float HazeAlpha = 0.1f;

/// A dark tint as a translucent coat: its hue at full brightness, as thick as the tint is bright.
Color coatOf(Color tint)
{
    const float strength = std::max({tint.r, tint.g, tint.b});
    return strength > 0.0f ? (tint * (1.0f / strength)).WithAlpha(strength * DarkTintCover) : Transparent;
}

} // namespace

void Rig::Draw(DrawList& list, const DrawContext& context)
{
    const Affine toCanvas = context.ArtToCanvas() * flip();
    const Color tint = context.Faded(GetColor());
    const Color coat = coatOf(_darkTint);
    const Color flash = _glow.color.WithAlpha(Clamp01(_glow.color.a * _glow.intensity * _glowPhase * FlashCover));
    bool outlineDue = _glowPhase > 0.0f;

    pose();
    for (const ShownSlot& shown : _shown) {
        const RigData::Slot& slot = _data->slots[shown.slot];
        if (slot.IsBody() && std::exchange(outlineDue, false)) {
            drawOutline(list, toCanvas, tint.a);
        }
        const Affine transform = slotTransform(shown.slot, toCanvas);
        const Color color = tint * _pose.SlotAt(shown.slot).color;
        list.AddSprite(shown.picture, transform, {color, slot.additive ? Blend::Add : Blend::Normal});
        for (const Color& cover : {coat, flash}) {
            if (slot.IsBody() && cover.a > 0.0f) {
                list.AddSprite(shown.picture, transform,
                               {.color = cover.WithAlpha(cover.a * color.a), .silhouette = true});
            }
        }
    }
}

Affine Rig::slotTransform(std::size_t slot, const Affine& toCanvas) const
{
    const RigData::Slot& data = _data->slots[slot];
    Affine transform = toCanvas * _pose.Placement(data.bone);
    transform.origin += transform.Vector(data.offset);
    return transform;
}

void Rig::drawOutline(DrawList& list, const Affine& toCanvas, float alpha) const
{
    std::array<Vec2, StampsInRing> core;
    std::array<Vec2, StampsInRing> haze;
    for (int stamp = 0; stamp < StampsInRing; ++stamp) {
        const float degrees = 360.0f * static_cast<float>(stamp) / StampsInRing;
        core[stamp] = toCanvas.Vector(Direction(degrees) * _glow.width * _glow.sharpness);
        haze[stamp] = toCanvas.Vector(Direction(degrees + 180.0f / StampsInRing) * _glow.width);
    }
    const float strength = alpha * _glow.color.a * _glow.intensity * _glowPhase;

    for (const ShownSlot& shown : _shown) {
        if (!_data->slots[shown.slot].IsBody()) {
            continue;
        }
        const Affine transform = slotTransform(shown.slot, toCanvas);
        const float slotAlpha = _pose.SlotAt(shown.slot).color.a;
        const auto stampRing = [&](const std::array<Vec2, StampsInRing>& ring, float ringAlpha) {
            const Color color = _glow.color.WithAlpha(Clamp01(strength * ringAlpha * slotAlpha));
            for (const Vec2& offset : ring) {
                list.AddSprite(shown.picture, {transform.x, transform.y, transform.origin + offset},
                               {.color = color, .silhouette = true});
            }
        };
        stampRing(haze, HazeAlpha);
        stampRing(core, StampAlpha);
    }
}

} // namespace engine
