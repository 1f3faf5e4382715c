/*
 * Carries a horizontal drag through to a snap. OnBeginDrag stops the running tween and records
 * where the content and the pointer were, OnDrag limits the content and notes whether one of its
 * ends has come near the centre, and OnEndDrag picks an item. Snaps all go through startSnap,
 * whose coroutine waits for the end of the frame and settles the layout before it reads any item's
 * position.
 */
#include "foundation/widgets/XScrollRect.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Layout.h"

namespace foundation {

using namespace engine;

namespace {
/// An end of the content this near the centre counts as reached.
constexpr float ReachDistance = 100.0f;
/// A drag that moves the content no further is a tap.
constexpr float TapDistance = 3.0f;
constexpr float SnapSeconds = 0.25f;
constexpr float SmoothSnapSeconds = 0.5f;
} // namespace

XScrollRect::XScrollRect(ui::ScrollView& scrollRect, ui::RectTransform& snapArea)
    : ScrollRect(scrollRect), Content(scrollRect.Content()), Viewport(scrollRect.Viewport()), SnapArea(snapArea)
{
}

void XScrollRect::SnapToItem(int index, bool doTween, bool isSmoothMove)
{
    startSnap({index, index, 0.0f, doTween, isSmoothMove, true});
}

// Never raises OnSnapToItem; only the single-item form announces.
void XScrollRect::SnapToItem(int beforeIndex, int afterIndex, float value, bool doTween, bool isSmoothMove)
{
    startSnap({beforeIndex, afterIndex, value, doTween, isSmoothMove, false});
}

void XScrollRect::OnBeginDrag(const ui::PointerEvent& event)
{
    if (HaveScroll) {
        _move.Kill();
        _xLocal = contentX();
        _positionMouse = event.position;
    }
}

void XScrollRect::OnDrag(const ui::PointerEvent& /*event*/)
{
    if (!HaveScroll || items().empty()) {
        return;
    }
    ScrollRect.SetInertia(true);
    const float half = Content.Width() * 0.5f;
    const float centre = Viewport.LocalRect().Centre().x;
    // Judged before the clamp below. With content 1000 wide and the centre at 0, _reachLast holds
    // when x is under -400 and _reachFirst when it is over 400, while the clamp allows -500 to
    // 500.
    _reachLast = contentX() + half < centre + ReachDistance;
    _reachFirst = contentX() - half > centre - ReachDistance;
    setContentX(std::clamp(contentX(), centre - half, centre + half));
}

void XScrollRect::OnEndDrag(const ui::PointerEvent& /*event*/)
{
    if (!HaveScroll) {
        return;
    }
    checkItemToSnap();
    // The snap started above moves nothing before the end of the frame, so this still measures the
    // drag alone.
    if (std::abs(_xLocal - contentX()) > TapDistance) {
        return;
    }
    for (int i = 0; i < itemCount(); ++i) {
        if (ui::RectTransform::Of(*items()[i]).Contains(_positionMouse)) {
            SnapToItem(i, true, false);
            return;
        }
    }
}

void XScrollRect::checkItemToSnap()
{
    for (int i = 0; i < itemCount(); ++i) {
        if (SnapArea.Contains(items()[i]->Position())) {
            SnapToItem(i, true, false);
            return;
        }
    }
    // The ends matter only when no item lies in the snap area, as when the content is pulled
    // beyond its first or last item.
    if (std::exchange(_reachFirst, false)) {
        SnapToItem(0, true, false);
    } else if (std::exchange(_reachLast, false)) {
        SnapToItem(itemCount() - 1, true, false);
    }
}

void XScrollRect::startSnap(const Snap& snap)
{
    if (isItem(snap.beforeIndex) && isItem(snap.afterIndex)) {
        // Inertia would go on moving the content against the snap; the next OnDrag turns it on
        // again.
        ScrollRect.SetInertia(false);
        StartTask(snapAtEndOfFrame(snap));
    }
}

// Takes the snap by value, since the coroutine continues after the caller's temporary is gone.
Task<> XScrollRect::snapAtEndOfFrame(Snap snap)
{
    co_await EndOfFrame();
    // The children may have changed during the wait, so the indexes are tested again before they
    // are used.
    if (!isItem(snap.beforeIndex) || !isItem(snap.afterIndex)) {
        co_return;
    }
    ui::Layout::Settle(Viewport.GetObject());
    // Centring positions of -100 and -300 with a value of 0.25 give -150; a value outside 0 to 1
    // goes beyond the two items.
    const float x = LerpUnclamped(centringX(snap.beforeIndex), centringX(snap.afterIndex), snap.value);
    _move.Kill();
    if (snap.doTween) {
        const float seconds = snap.isSmoothMove ? SmoothSnapSeconds : SnapSeconds;
        _move = tween::Value(*this, contentX(), x, seconds, [this](float at) { setContentX(std::nearbyint(at)); });
        _move.OnRealTime();
    } else {
        setContentX(x);
    }
    if (snap.announce) {
        OnSnapToItem.Raise(snap.beforeIndex);
    }
}

void XScrollRect::setContentX(float x)
{
    Content.GetObject().SetLocalPosition({x, Content.GetObject().LocalPosition().y});
}

// From local values alone, so that it also holds while the screen is scaled away to nothing.
float XScrollRect::centringX(int index) const
{
    // With the centre at 0, an item at 300 under a content scale of 0.5 gives -150, the content x
    // that brings the item to the centre.
    return Viewport.LocalRect().Centre().x - items()[index]->LocalPosition().x * Content.GetObject().LocalScale().x;
}

} // namespace foundation
