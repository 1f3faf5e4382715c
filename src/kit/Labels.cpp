/*
 * Makes texts in the theme's styles; titles and paragraphs go through `Label` too.
 */
#include "kit/Labels.h"

namespace kit {

using engine::ui::Text;

Text& Label(Parent parent, std::string_view text, const Type& type, const Place& place)
{
    // A wrapping text needs a width to break its lines against, so it takes the parent's; its
    // height follows from the lines.
    return Box(parent, place.Or("Label", {type.wraps ? Full : Hug, Hug})).Add<Text>(text, type.Style(), type.color);
}

Text& Title(Parent parent, std::string_view text, const Place& place)
{
    return Label(parent, text, Headline, place.Or("Title", {Auto, Auto}));
}

Text& Body(Parent parent, std::string_view text, const Place& place)
{
    return Label(parent, text, Prose, place.Or("Body", {Auto, Auto}));
}

} // namespace kit
