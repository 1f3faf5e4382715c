/*
 * Builds an animated figure from two nested objects: an outer box that holds the place in the
 * layout and carries the returned component, and an inner one that carries the rig.
 */
#include "engine/animation/Rig.h"
#include "foundation/widgets/Widgets.h"

namespace widgets {

using engine::Object;

XSkeletonGraphic& Figure(kit::Parent parent, std::string_view rig, std::string_view animation, float scale,
                         const kit::Place& place)
{
    Object& box = kit::Box(parent, place.Or("Figure", {200, 200}));
    Object& figure = box.AddChild("Rig");
    // Only the inner object is scaled, so the box keeps its own scale.
    figure.SetLocalScale(scale);
    return box.Add<XSkeletonGraphic>(
        figure.Add<engine::Rig>({.name = rig, .animation = animation, .clock = engine::Clock::Real}));
}

} // namespace widgets
