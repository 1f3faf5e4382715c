#include "engine/animation/Rig.h"
#include "engine/core/Prefetch.h"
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

// Once for every slot drawn, and small enough to be laid into the loops.
inline Affine Rig::slotTransform(const ShownSlot& shown, const Affine& toCanvas)
{
    Affine transform = toCanvas * shown.placement;
    transform.origin += transform.Vector(shown.offset);
    return transform;
}

void Rig::FetchForDraw() const
{
    // The walk has fetched the first lines, which point at the shown slots and the keyed attachments. Posing, which
    // is mostly still to do when the figure is drawn, reads those keys and the rest of the rig up to its tracks.
    PrefetchAll(_shown);
    if (_poseStale) {
        PrefetchAll(_shownKeys);
        const auto* posing = reinterpret_cast<const char*>(&_posedFor);
        PrefetchBytes(posing, std::size_t(reinterpret_cast<const char*>(&_tracks + 1) - posing));
    }
}

void Rig::Draw(DrawList& list, const DrawContext& context)
{
    PrefetchAll(_shown);
    const Affine toCanvas = context.ArtToCanvas() * flip();
    const Color tint = context.Faded(GetColor());
    const Color coat = coatOf(_darkTint);
    bool outlineDue = _glowPhase > 0.0f;
    // The glow lies apart, with what a frame seldom reads.
    const Color flash = outlineDue
                            ? _glow.color.WithAlpha(Clamp01(_glow.color.a * _glow.intensity * _glowPhase * FlashCover))
                            : Transparent;

    pose();
    // Posing costs about as much as drawing the slots.
    SetDrawCost(2 * _shown.size() + 1);
    for (const ShownSlot& shown : _shown) {
        if (shown.isBody && std::exchange(outlineDue, false)) {
            drawOutline(list, toCanvas, tint.a);
        }
        const Affine transform = slotTransform(shown, toCanvas);
        const Color color = tint * shown.color;
        list.AddSprite(shown.picture, transform, {color, shown.additive ? Blend::Add : Blend::Normal});
        for (const Color& cover : {coat, flash}) {
            if (shown.isBody && cover.a > 0.0f) {
                list.AddSprite(shown.picture, transform,
                               {.color = cover.WithAlpha(cover.a * color.a), .silhouette = true});
            }
        }
    }
}

void Rig::drawOutline(DrawList& list, const Affine& toCanvas, float alpha) const
{
    // The rings' directions, worked out once.
    static const auto directions = [] {
        std::array<std::pair<Vec2, Vec2>, StampsInRing> coreAndHaze;
        for (int stamp = 0; stamp < StampsInRing; ++stamp) {
            const float degrees = 360.0f * static_cast<float>(stamp) / StampsInRing;
            coreAndHaze[stamp] = {Direction(degrees), Direction(degrees + 180.0f / StampsInRing)};
        }
        return coreAndHaze;
    }();
    std::array<Vec2, StampsInRing> core;
    std::array<Vec2, StampsInRing> haze;
    for (int stamp = 0; stamp < StampsInRing; ++stamp) {
        core[stamp] = toCanvas.Vector(directions[stamp].first * _glow.width * _glow.sharpness);
        haze[stamp] = toCanvas.Vector(directions[stamp].second * _glow.width);
    }
    const float strength = alpha * _glow.color.a * _glow.intensity * _glowPhase;

    for (const ShownSlot& shown : _shown) {
        if (!shown.isBody) {
            continue;
        }
        const Affine transform = slotTransform(shown, toCanvas);
        const float slotAlpha = shown.color.a;
        const auto stampRing = [&](const std::array<Vec2, StampsInRing>& ring, float ringAlpha) {
            const Color color = _glow.color.WithAlpha(Clamp01(strength * ringAlpha * slotAlpha));
            list.AddStamps(shown.picture, transform, ring, {.color = color, .silhouette = true});
        };
        stampRing(haze, HazeAlpha);
        stampRing(core, StampAlpha);
    }
}

} // namespace engine
