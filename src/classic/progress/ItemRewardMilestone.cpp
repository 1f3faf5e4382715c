/*
 * Draws one marker as a single image: SetData chooses its picture, place and size, and
 * CheckReceivedRewarded turns it into a tick. A marker that is used again needs SetData first,
 * which undoes the tick.
 */
#include "classic/progress/ItemRewardMilestone.h"

#include "kit/Kit.h"

namespace classic {

namespace {

constexpr float BoxSize = 150.0f;
constexpr float CheckSize = 84.0f;
constexpr float WaysideLift = 18.0f;
constexpr float WaysideScale = 0.7f;

} // namespace

ItemRewardMilestone& ItemRewardMilestone::Build(kit::Parent bar)
{
    auto& image = kit::Icon(bar, "", BoxSize, {.name = "Milestone"});
    return image.GetObject().Add<ItemRewardMilestone>(image);
}

void ItemRewardMilestone::SetData(float fraction, bool isTier2, bool isEndItem)
{
    _imgRewardBox.SetPicture(isTier2 ? "pickups/reward_box_coins" : "pickups/reward_box_gift");
    auto& rect = _imgRewardBox.GetRect();
    rect.SetAnchor({fraction, 0.5f});
    rect.SetAnchoredPosition({0.0f, isEndItem ? 0.0f : WaysideLift});
    // An earlier tick may have shrunk the image to CheckSize, so the full size is written back.
    rect.SetSize({BoxSize, BoxSize});
    GetObject().SetLocalScale(isEndItem ? 1.0f : WaysideScale);
}

void ItemRewardMilestone::CheckReceivedRewarded()
{
    _imgRewardBox.SetPicture("ui/check");
    _imgRewardBox.GetRect().SetSize({CheckSize, CheckSize});
}

} // namespace classic
