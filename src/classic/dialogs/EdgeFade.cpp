/*
 * Lays a cream strip 70 high along one edge, flipped for the bottom so that a single picture
 * serves both ends.
 */
#include "classic/dialogs/EdgeFade.h"

#include "foundation/widgets/Widgets.h"

namespace classic {

engine::Object& EdgeFade(engine::Object& window, engine::Vec2 edge)
{
    auto& image = kit::Sliced(window, engine::Picture::Load("ui/fade"), 0, {.anchor = edge, .size = {kit::Full, 70}});
    image.SetColor(kit::color::Cream);
    image.GetObject().SetLocalScale({1.0f, edge == kit::Top ? 1.0f : -1.0f});
    return image.GetObject();
}

} // namespace classic
