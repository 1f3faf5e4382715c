/*
 * Draws a picture scaled to the wanted size, either whole or as a nine-slice when it has borders,
 * and then once more as a coloured silhouette while a flash is set.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"

namespace engine {

Sprite::Sprite(const Options& options)
    : Renderer(options.color, options.layer, options.order),
      _picture(options.picture.empty() ? Picture{} : Picture::Load(options.picture)),
      _size(options.size),
      _borders(options.borders),
      _fill(options.fill),
      _blend(options.blend)
{
}

void Sprite::Draw(DrawList& list, const DrawContext& context)
{
    if (!_picture) {
        return;
    }
    const Color color = context.Faded(GetColor());
    draw(list, context, {color, _blend});
    if (_flash.a > 0.0f) {
        // Uses the already faded alpha, so the flash fades along with the sprite and its groups.
        draw(list, context, {.color = _flash.WithAlpha(_flash.a * color.a), .silhouette = true});
    }
}

void Sprite::draw(DrawList& list, const DrawContext& context, const Paint& paint) const
{
    const Vec2 flip{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
    // On the field, a picture 160 art units wide measures 160 / 80 = 2 units, so a size of 4
    // stretches it by 2.
    const Vec2 stretch = _size == Vec2{} ? Vec2{1.0f} : _size / (_picture.Size() * context.artScale);
    if (_borders == Borders{}) {
        list.AddFilled(_picture, context.ArtToCanvas() * Affine::From({}, 0.0f, flip * stretch), _fill, paint);
        return;
    }
    // The stretch goes into the target and not into the transform, which would scale the borders
    // too.
    Rect target{_picture.Frame().min * stretch, _picture.Frame().max * stretch};
    target.max.x = Lerp(target.min.x, target.max.x, _fill.amount);
    list.AddNineSlice(_picture, _borders, target, context.ArtToCanvas() * Affine::From({}, 0.0f, flip), paint);
}

} // namespace engine
