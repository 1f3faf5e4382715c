#include "foundation/screens/Shield.h"

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

namespace {
/// Keeps rounding from leaving a bright line along an edge.
constexpr float Overhang = 2.0f;
} // namespace

engine::ui::Image& AddShield(engine::Object& canvas, engine::Color color)
{
    engine::Object& shield = canvas.AddChild("Shield");
    shield.SetSiblingIndex(0);
    engine::ui::RectTransform::Of(shield).Stretch(-Overhang);
    shield.Add<engine::ui::Blocker>();
    return shield.Add<engine::ui::Image>({.picture = engine::Picture::White(), .color = color});
}

} // namespace foundation
