/*
 * Throws pooled images across a canvas: each one flies from the origin to a random spot while
 * growing, then splats, runs down and fades. Tweens carry a blob through these stages, and the
 * last one returns it to the free list. A blob is in either _free or _inUse, and recycle is the
 * way back, whether the fade ends or the overlay is disabled.
 */
#include "battle/enemies/InkScreenOverlay.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace battle {

using namespace engine;

namespace {

constexpr Vec2 SplatPunch{0.14f, 0.14f};
constexpr float SplatSeconds = 0.22f;
/// How far a blob runs down the screen while it fades, in diameters.
constexpr float RunDown = 0.15f;

} // namespace

InkScreenOverlay::InkScreenOverlay()
{
    GetObject().Add<Canvas>(CanvasSortingOrder);
}

void InkScreenOverlay::SpawnInk(int count, float worldDiameter, float holdSeconds, float fadeSeconds,
                                std::span<const Picture> sprites, Vec2 originWorld, float travelSeconds,
                                float staggerSeconds)
{
    const Camera& camera = Camera::Main();
    const float diameter = worldDiameter * camera.PixelsPerUnit();
    // With a canvas half width of 500 and a diameter of 200, centres stay within 440 of the
    // middle. The clamp keeps the range from inverting for huge blobs.
    const Vec2 reach = glm::max(CanvasSize * 0.5f - EdgeInsetFraction * diameter, Vec2{});
    Random& random = Random::Cosmetic();

    for (int i = 0; i < count; ++i) {
        ui::Image& blob = takeBlob();
        blob.SetPicture(sprites.empty() ? Picture::White() : sprites[random.Range(0, int(sprites.size()))]);
        // Also restores the alpha, which the fade left at 0 on a reused blob.
        blob.SetColor(sprites.empty() ? Black : White);
        blob.GetRect().SetSize({diameter, diameter});

        const Vec2 spot{random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)};
        Object& object = blob.GetObject();
        object.SetLocalPosition(camera.WorldToCanvas(originWorld));
        object.SetLocalRotation(random.Range(0.0f, 360.0f));
        // Mirrors about half of the blobs, so that few sprites look more varied.
        const Vec2 fullScale{random.Value() < 0.5f ? -1.0f : 1.0f, 1.0f};
        object.SetLocalScale(fullScale * TravelStartScale);
        object.SetActive(true);

        // With a stagger of 0.1 the third blob sets off after 0.2 seconds. Until then it already
        // shows, small, at the origin.
        const float delay = float(i) * staggerSeconds;
        tween::LocalMove(object, spot, travelSeconds).SetEase(Ease::InOutSine).SetDelay(delay);
        // The landing effects hang on this tween, which has the same delay and length as the move.
        // The captured references stay usable because blobs are pooled and not destroyed here.
        tween::Scale(object, fullScale, travelSeconds)
            .SetEase(Ease::InOutSine)
            .SetDelay(delay)
            .OnComplete([=, this, &blob, &object] {
                tween::PunchScale(object, fullScale * SplatPunch, SplatSeconds);
                tween::LocalMoveY(object, spot.y - RunDown * diameter, holdSeconds + fadeSeconds).SetEase(Ease::InQuad);
                // The tween runs on the image, so it takes the object as its id for the Kill in
                // recycle to reach it.
                tween::Fade(blob, 0.0f, fadeSeconds).SetDelay(holdSeconds).SetId(object).OnComplete([this, &blob] {
                    recycle(blob);
                });
            });
    }
}

void InkScreenOverlay::OnDisable()
{
    while (!_inUse.empty()) {
        // Recycling erases the blob from _inUse, which is what ends the loop.
        recycle(*_inUse.back());
    }
}

ui::Image& InkScreenOverlay::takeBlob()
{
    if (_free.empty()) {
        // The pool grows when it runs dry, so its size follows the largest number of blobs in use
        // at once.
        _free.push_back(&GetObject().AddChild("ink_blob").Add<ui::Image>());
    }
    ui::Image& blob = *_free.back();
    _free.pop_back();
    _inUse.push_back(&blob);
    blob.GetObject().SetAsLastSibling();
    return blob;
}

void InkScreenOverlay::recycle(ui::Image& blob)
{
    // Must come first: a tween left running could complete later and put the blob on the free list
    // a second time.
    tween::Kill(blob.GetObject());
    blob.GetObject().SetActive(false);
    std::erase(_inUse, &blob);
    _free.push_back(&blob);
}

} // namespace battle
