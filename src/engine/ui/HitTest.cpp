/*
 * Searches from the last drawn entry back, so the foremost wins. The cheap tests precede the
 * component searches. The result points into `entries` and lives no longer than they do.
 */
#include "engine/ui/HitTest.h"

#include <ranges>

namespace engine::ui {

const CanvasEntry* HitTest(const std::vector<CanvasEntry>& entries, Vec2 point)
{
    for (const CanvasEntry& entry : entries | std::views::reverse) {
        if (!entry.blocksPointer || !entry.clip.Contains(point)) {
            continue;
        }
        const auto* rect = entry.object->Find<RectTransform>();
        if (rect && rect->Contains(point) && !rect->CanvasRect().IsEmpty() &&
            !ActiveHandlers<PointerTarget>(*entry.object).empty()) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace engine::ui
