/*
 * Reports what a player could read and tap, using the same canvas walk, hit test and reach rule as
 * the pointer, so the answers follow clipping, covering and modal overlays. ReachableControls
 * walks the canvases once, keeps the operable objects, probes each for a point that leads to it,
 * and gathers the texts that belong to it. FindControl searches that list. Nothing is cached: each
 * call works from the present state of the scene.
 */
#include "engine/ui/Query.h"

#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

#include <ranges>

namespace engine::ui {

namespace {

constexpr float FaintestAlpha = 0.05f;
/// Where a control is probed, as fractions of what shows of it.
constexpr float Probes[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

struct ShownText {
    const Object* object = nullptr;
    std::string text;
};

std::vector<ShownText> shownTexts(const std::vector<CanvasEntry>& entries)
{
    std::vector<ShownText> shown;
    for (const CanvasEntry& entry : entries) {
        auto* text = entry.object->Find<Text>();
        // The two alphas multiply: 0.2 on the entry and 0.2 on the text make 0.04, which is too
        // faint to count.
        if (!text || !text->IsActive() || entry.alpha * text->Alpha() < FaintestAlpha) {
            continue;
        }
        const TextLayout& layout = text->LaidOut();
        // Tests the bounds of the laid out text rather than the object's rectangle, so a large box
        // does not count as showing when only its blank part is inside the clip.
        if (!entry.object->Transform().Bounds(layout.Bounds()).Intersection(entry.clip).IsEmpty()) {
            shown.push_back({entry.object, layout.PlainText()});
        }
    }
    return shown;
}

bool isOperable(const Object& object)
{
    // Click handlers decide alone if there are any, and a single one that refuses clicks rules the
    // object out. Press handlers matter only without them, and then a drag handler excludes the
    // object, as it does a scroll view.
    const auto clickHandlers = ActiveHandlers<ClickHandler>(object);
    if (!clickHandlers.empty()) {
        return std::ranges::all_of(clickHandlers, [](const auto& handler) { return handler->AcceptsClicks(); });
    }
    // Whatever is dragged is a surface, not something to tap.
    const auto pressHandlers = ActiveHandlers<PressHandler>(object);
    return ActiveHandlers<DragHandler>(object).empty() &&
           std::ranges::any_of(pressHandlers, [](const auto& handler) { return handler->CountsAsControl(); });
}

std::optional<Vec2> pointOn(const Object& control, const Rect& area, const std::vector<CanvasEntry>& entries)
{
    const bool clicks = !ActiveHandlers<ClickHandler>(control).empty();
    // Tries up to 25 points, the centre first, so a control covered in the middle can still be
    // found by an edge. For an area of 200 by 100 at the origin the first is (100, 50), the next
    // (50, 50).
    for (const float y : Probes) {
        for (const float x : Probes) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            const CanvasEntry* hit = HitTest(entries, point);
            // A hit on a child counts if it bubbles to this control. The kind of handler must
            // match, since clicks and presses may bubble to different objects.
            if (hit && hit->interactable &&
                &control == (clicks ? Bubble<ClickHandler>(hit->object) : Bubble<PressHandler>(hit->object))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

/// The control that a text is the caption of.
const Object* ownerOf(const Object* object)
{
    // Starts at the object itself and stops at the nearest match, so a text belongs to one control
    // at most; null means none.
    while (object && !object->Find<ClickHandler>() && !object->Find<PressHandler>()) {
        object = object->Parent();
    }
    return object;
}

} // namespace

std::vector<std::string> VisibleTexts()
{
    std::vector<std::string> texts;
    for (ShownText& shown : shownTexts(WalkCanvases())) {
        texts.push_back(std::move(shown.text));
    }
    return texts;
}

std::vector<ReachableControl> ReachableControls()
{
    const std::vector<CanvasEntry> entries = WalkCanvases();
    const std::vector<ShownText> texts = shownTexts(entries);
    std::vector<ReachableControl> controls;
    for (const CanvasEntry& entry : entries) {
        const auto* rect = entry.object->Find<RectTransform>();
        if (!rect || !Pointer::Reaches(*entry.object) || !isOperable(*entry.object)) {
            continue;
        }
        // Only the part inside the clip is probed, while the reported rect is the whole one, so
        // the point need not be near its centre.
        const Rect area = rect->CanvasRect().Intersection(entry.clip);
        const std::optional<Vec2> point = area.IsEmpty() ? std::nullopt : pointOn(*entry.object, area, entries);
        if (!point) {
            continue;
        }
        ReachableControl& control = controls.emplace_back();
        control.name = entry.object->Name();
        control.rect = rect->CanvasRect();
        control.point = *point;
        for (const ShownText& shown : texts) {
            if (ownerOf(shown.object) == entry.object) {
                // The separator depends on texts still lacking this entry, so the caption is
                // extended first: "Buy" and "50" give "Buy 50".
                control.caption += (control.texts.empty() ? "" : " ") + shown.text;
                control.texts.push_back(shown.text);
            }
        }
    }
    return controls;
}

std::optional<ReachableControl> FindControl(std::string_view nameOrCaption)
{
    std::optional<ReachableControl> partly;
    const std::vector<ReachableControl> controls = ReachableControls();
    // Going backwards meets the foremost control first. A full match returns at once, even if a
    // control in front of it matched by one of its texts; that one is kept only as the fallback.
    for (const ReachableControl& control : controls | std::views::reverse) {
        if (control.name == nameOrCaption || control.caption == nameOrCaption) {
            return control;
        }
        if (!partly && std::ranges::count(control.texts, nameOrCaption) > 0) {
            partly = control;
        }
    }
    return partly;
}

} // namespace engine::ui
