#pragma once

#include "engine/render/Clipper.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// What is below its object shows, and takes the pointer, only inside the object's rectangle.
class Mask final : public Clipper {
public:
    Mask() : _rect(RectTransform::Of(GetObject())) {}

    Rect ClipRect() const override { return _rect.LocalRect(); }

private:
    RectTransform& _rect;
};

} // namespace engine::ui
