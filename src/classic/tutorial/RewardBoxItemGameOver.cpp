/*
 * Builds and fills one reward cell of the game-over screen. Build stacks rays, picture and amount
 * in that order; SetImgReward shows a prize, and NoReward blanks the cell and shifts it aside.
 * Both can be called again on the same cell, since each sets the visibility of picture and rays
 * anew.
 */
#include "classic/tutorial/RewardBoxItemGameOver.h"

#include "engine/ui/Image.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace {

constexpr engine::Vec2 CellSize{170, 170};
constexpr float RowEndX = 438.0f;
constexpr float LiftAboveGold = 30.0f;

} // namespace

RewardBoxItemGameOver& RewardBoxItemGameOver::Build(engine::Object& parent)
{
    engine::Object& cell = kit::Box(parent, {.name = "Reward", .size = CellSize});
    engine::Object& effect = kit::Rays(cell, kit::color::Gold.WithAlpha(0.7f), 210).GetObject();
    auto& reward = widgets::Image(cell, "items/package3");
    auto& gold = widgets::Text(cell, "", kit::Accent.Sized(56), {.at = {0, -62}});
    return cell.Add<RewardBoxItemGameOver>(reward, gold, effect);
}

RewardBoxItemGameOver::RewardBoxItemGameOver(foundation::XImage& reward, foundation::XText& gold,
                                             engine::Object& effect)
    : _imgReward(reward), _txtGold(gold), _effect(effect)
{
}

void RewardBoxItemGameOver::NoReward()
{
    _imgReward.GetObject().SetActive(false);
    _effect.SetActive(false);
    _txtGold.SetValue("");
    // Only x changes; the cell keeps its height in the row.
    GetObject().SetLocalPosition({RowEndX, GetObject().LocalPosition().y});
}

void RewardBoxItemGameOver::SetImgReward(std::string_view path, int gold, float scale)
{
    _imgReward.GetObject().SetActive(true);
    _effect.SetActive(true);
    _imgReward.SetImagePath(path);
    // Goes back to the picture's own size before scaling, so repeated calls do not multiply: 200
    // wide at 0.5 gives 100 each time.
    _imgReward.SetNativeSize();
    // The lift makes room for the amount; with no gold the picture stays centred.
    _imgReward.GetObject().SetLocalPosition({0, gold > 0 ? LiftAboveGold : 0.0f});
    engine::ui::RectTransform& rect = _imgReward.Image().GetRect();
    rect.SetSize(rect.Size() * scale);
    _txtGold.SetValue(gold > 0 ? std::to_string(gold) : "");
    _txtGold.GetObject().SetLocalScale(scale);
}

} // namespace classic
