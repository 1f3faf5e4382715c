/*
 * Passes a screen's settings on to one UI image, and can record the size of a separate rectangle
 * to apply to that image later.
 */
#include "foundation/widgets/XImage.h"

#include "engine/ui/Image.h"

namespace foundation {

using engine::Picture;

void XImage::SetImagePath(std::string_view path)
{
    _image.SetPicture(path.empty() ? Picture() : Picture::Find(path));
}

void XImage::SetSprite(Picture sprite)
{
    if (sprite) {
        _image.SetPicture(sprite);
    }
}

void XImage::SetColor(engine::Color color)
{
    _image.SetColor(color);
}

void XImage::FillAmout(float value)
{
    _image.SetFillAmount(value);
}

void XImage::SetNativeSize()
{
    _image.SetNativeSize();
}

void XImage::GetOriginalSize()
{
    if (_rectTransform) {
        _originalSize = _rectTransform->Size();
    }
}

// Until GetOriginalSize has run with a rectangle, this applies the default-constructed size.
void XImage::SetOriginalSize()
{
    if (_rectTransform) {
        _image.GetRect().SetSize(_originalSize);
    }
}

} // namespace foundation
