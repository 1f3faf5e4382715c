/*
 * Lays out three gift bags and drives them with one animator: a looping idle clip and an opening
 * clip per bag. A touch reaches select(), which sets the animator's "select" number to the bag's
 * id, and the transition from the idle clip with that id starts the matching opening. OnShowReward
 * is called from within that clip, at the moment the bag opens.
 */
#include "classic/dialogs/BagList.h"

#include "classic/dialogs/BagItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "kit/Pictures.h"

namespace classic {

using engine::Clip;
using engine::Ease;
using engine::Vec2;

namespace {
constexpr int BagCount = 3;
constexpr float BagSize = 300.0f;
constexpr float BagSpacing = 320.0f;
constexpr Vec2 OpenedAt{0.0f, -100.0f};
constexpr Vec2 OpenedScale{1.4f, 1.4f};
constexpr float RevealTime = 1.0f;
constexpr float OpeningSeconds = 1.3f;
// Bag ids start at 1, so this value matches no transition.
constexpr int NoBag = 0;
} // namespace

BagList::BagList() : _animator(GetObject().Add<engine::Animator>(engine::Clock::Real))
{
    for (int i = 0; i < BagCount; ++i) {
        // The integer division gives 1, so the three bags stand at -320, 0 and 320.
        const Vec2 home{BagSpacing * static_cast<float>(i - BagCount / 2), 0.0f};
        engine::Object& bag = kit::Box(*this, {.name = "Bag", .at = home, .size = {BagSize, BagSize}});
        _bags.push_back({.item = bag.Add<BagItem>(i + 1),
                         .closed = kit::Icon(bag, "items/gift_bag", BagSize).GetObject(),
                         .open = kit::Icon(bag, "items/gift_bag_open", BagSize).GetObject(),
                         .home = home});
        _bags.back().item.OnSelect = [this](int bagId) { select(bagId); };
    }
    addIdle();
    // A second loop, because an opening clip also shrinks the other bags and so needs the whole
    // list built.
    for (const Bag& bag : _bags) {
        addOpening(bag);
    }
}

void BagList::Offer()
{
    _animator.SetInt("select", NoBag);
    _animator.Sample("Idle", 0.0f);
    for (const Bag& bag : _bags) {
        bag.item.SetEnabled(true);
    }
}

void BagList::select(int bagId)
{
    _animator.SetInt("select", bagId);
    // From now on a touch on a bag belongs to the screen.
    for (const Bag& bag : _bags) {
        bag.item.SetEnabled(false);
    }
}

void BagList::addIdle()
{
    Clip idle("Idle", 1.6f);
    float lean = 5.0f;
    for (const Bag& bag : _bags) {
        engine::Object& object = bag.item.GetObject();
        // Position, scale and pictures have a key here although they don't move, since an opening
        // clip changes them. The lean is the same at 0 and 1.6 seconds, so the loop has no jump.
        idle.Position(object, {{0, bag.home}})
            .Scale(object, {{0, {1, 1}}})
            .Rotation(object, {{0, lean, Ease::InOutSine}, {0.8f, -lean, Ease::InOutSine}, {1.6f, lean}})
            .Active(bag.closed, true)
            .Active(bag.open, false);
        lean = -lean;
    }
    _animator.AddState(std::move(idle.Looping()));
}

void BagList::addOpening(const Bag& picked)
{
    const std::string name = "Open" + std::to_string(picked.item.BagId);
    Clip opening(name, OpeningSeconds);
    for (const Bag& bag : _bags) {
        // Compared by address, so the picked bag has to be an element of the list and not a copy.
        if (&bag != &picked) {
            opening.Scale(bag.item.GetObject(), {{0, {1, 1}, Ease::InBack}, {0.25f, {0, 0}}});
        }
    }
    engine::Object& object = picked.item.GetObject();
    // The bag reaches the middle at 0.4 seconds, shakes until 0.9 and swaps pictures at 1.0,
    // together with the reward. The open picture's span runs to 2.6, well past the clip's end at
    // 1.3, so that the bag doesn't vanish on the last frame.
    opening.Position(object, {{0, picked.home, Ease::InOutQuad}, {0.4f, OpenedAt}})
        .Scale(object, {{0, {1, 1}, Ease::OutBack},
                        {0.4f, OpenedScale, Ease::InQuad},
                        {RevealTime, {1.6f, 1.15f}, Ease::OutBack},
                        {OpeningSeconds, OpenedScale}})
        .Rotation(object, {{0.4f, 0}, {0.5f, 12}, {0.6f, -12}, {0.7f, 12}, {0.8f, -12}, {0.9f, 0}})
        .Active(picked.closed, 0, RevealTime)
        .Active(picked.open, RevealTime, 2 * OpeningSeconds)
        .At(RevealTime, [this] { OnShowReward(); });
    _animator.AddState(std::move(opening));
    _animator.AddTransition({.from = "Idle", .to = name, .when = {{"select", picked.item.BagId}}});
}

} // namespace classic
