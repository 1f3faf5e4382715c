/*
 * Passes names on to the shared PictureLibrary and wraps the source it finds in a handle. The
 * accessors read through that pointer and fall back to an empty value when there is none.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/render/PictureLibrary.h"

#include <fmt/core.h>

namespace engine {

Picture Picture::Load(std::string_view name)
{
    const Picture picture = Find(name);
    if (!picture) {
        throw ResourceError(fmt::format("There is no picture '{}'", name));
    }
    return picture;
}

Picture Picture::Find(std::string_view name)
{
    return Picture(Shared<PictureLibrary>().Find(name));
}

Picture Picture::White()
{
    return Picture(&Shared<PictureLibrary>().White());
}

void Picture::Preload(std::string_view nameOrFolder, Variants variants)
{
    Shared<PictureLibrary>().Preload(nameOrFolder, variants == Variants::WithSilhouettes, 1.0f);
}

void Picture::PreloadAt(std::string_view name, float scale, Variants variants)
{
    Shared<PictureLibrary>().Preload(name, variants == Variants::WithSilhouettes, scale);
}

void Picture::PreloadOver(std::string_view name, Vec2 size, Variants variants)
{
    // The box's scale goes through the same cap as drawing: a 10 by 10 frame over 20 by 60 pixels
    // has scales 2 and 6, and is rasterised at 4, twice the smaller.
    PreloadAt(name, RasterScale(Load(name).StretchedOver(Rect::Around({}, size))), variants);
}

const std::string& Picture::Name() const
{
    // Static because the method returns a reference, which must outlive the call for an empty
    // handle too.
    static const std::string nameless;
    return _source ? _source->name : nameless;
}

Rect Picture::Frame() const
{
    return _source ? _source->frame : Rect{};
}

Affine Picture::StretchedOver(const Rect& target) const
{
    if (!_source) {
        return {};
    }
    // Scales about the pivot, then shifts the frame's lower corner onto the target's: a frame from
    // -5 to 5 over 0 to 20 has scale 2 and shift 10.
    const Vec2 scale = target.Size() / _source->frame.Size();
    return Affine::From(target.min - _source->frame.min * scale, 0.0f, scale);
}

} // namespace engine
