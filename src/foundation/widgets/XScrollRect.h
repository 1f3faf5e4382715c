#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"

namespace foundation {

/// A carousel on a horizontal scroll view, whose content has its pivot in the middle and the items as its children.
/// The content cannot be dragged past the viewport's centre, and an item snaps there when the drag ends.
class XScrollRect final : public engine::Component, public engine::ui::DragHandler {
public:
    /// The item that lies in `snapArea` when a drag ends is the one chosen.
    XScrollRect(engine::ui::ScrollView& scrollRect, engine::ui::RectTransform& snapArea);

    /// Raised with the item's index as the snap starts.
    engine::Event<int> OnSnapToItem;
    engine::ui::ScrollView& ScrollRect;
    engine::ui::RectTransform& Content;
    engine::ui::RectTransform& Viewport;
    engine::ui::RectTransform& SnapArea;
    bool HaveScroll = true;

    /// Centres an item at the end of the frame. An index out of range does nothing.
    void SnapToItem(int index, bool doTween, bool isSmoothMove);
    /// The same for a place between two items: `value` 0 is the first and 1 the second.
    void SnapToItem(int beforeIndex, int afterIndex, float value, bool doTween, bool isSmoothMove);

private:
    struct Snap {
        int beforeIndex = 0;
        int afterIndex = 0;
        float value = 0.0f;
        bool doTween = false;
        bool isSmoothMove = false;
        bool announce = false;
    };

    void OnBeginDrag(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnEndDrag(const engine::ui::PointerEvent& event) override;

    void checkItemToSnap();
    void startSnap(const Snap& snap);
    engine::Task<> snapAtEndOfFrame(Snap snap);
    const std::vector<engine::Object*>& items() const { return Content.GetObject().Children(); }
    int itemCount() const { return static_cast<int>(items().size()); }
    bool isItem(int index) const { return index >= 0 && index < itemCount(); }
    float contentX() const { return Content.GetObject().LocalPosition().x; }
    void setContentX(float x);
    float centringX(int index) const;

    bool _reachFirst = false;
    bool _reachLast = false;
    float _xLocal = 0.0f;
    engine::Vec2 _positionMouse{};
    engine::Tween _move;
};

} // namespace foundation
