/*
 * Flattens the object tree into a list in drawing order. The walk goes depth first, handing each
 * child a copy of the entry, so what a branch inherits never leaks to its siblings. A final sort
 * by canvas order then arranges the entries.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Clipper.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace engine::ui {

namespace {

const std::vector<std::unique_ptr<Component>> NoComponents;

void walk(Object& object, CanvasEntry entry, bool onCanvas, std::vector<CanvasEntry>& entries)
{
    // Outside a canvas, a branch is followed only if a canvas lies somewhere within it.
    if (!object.IsActiveSelf() || !(onCanvas || object.HasCanvasWithin())) {
        return;
    }
    const Clipper* clipper = nullptr;
    const bool affectsBranch = object.HasDrawRole(DrawRole::Canvas) || object.HasDrawRole(DrawRole::Group) ||
                               object.HasDrawRole(DrawRole::Clip);
    for (const auto& component : affectsBranch ? object.Components() : NoComponents) {
        const DrawRole role = component->RoleInDrawing();
        if (role == DrawRole::Canvas) {
            // A disabled canvas hides its whole branch, even when another canvas lies above it.
            if (!component->IsEnabled()) {
                return;
            }
            onCanvas = true;
            entry.sortOrder = static_cast<const Canvas&>(*component).SortOrder();
            // A nested canvas starts again from the full area, but keeps the alpha and flags
            // gathered so far.
            entry.clip = Rect::Around({}, CanvasSize);
        } else if (role == DrawRole::Group && component->IsEnabled()) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            entry.alpha *= group.Alpha();
            entry.interactable &= group.IsInteractable();
            entry.blocksPointer &= group.BlocksPointer();
        } else if (role == DrawRole::Clip && component->IsEnabled()) {
            clipper = static_cast<const Clipper*>(component.get());
        }
    }
    if (onCanvas) {
        entry.object = &object;
        entries.push_back(entry);
    }
    // Done after the object's own entry is stored, so a clip cuts the children and not its own
    // object.
    if (clipper) {
        entry.clip = entry.clip.Intersection(object.Transform().Bounds(clipper->ClipRect()));
    }
    for (Object* child : object.Children()) {
        walk(*child, entry, onCanvas, entries);
    }
}

} // namespace

std::vector<CanvasEntry> WalkCanvases()
{
    std::vector<CanvasEntry> entries;
    for (Object* root : Scene::Roots()) {
        walk(*root, {}, false, entries);
    }
    // Must be stable: within one sort order, parents stay before their children and earlier
    // siblings before later ones.
    std::ranges::stable_sort(entries, {}, &CanvasEntry::sortOrder);
    return entries;
}

} // namespace engine::ui
