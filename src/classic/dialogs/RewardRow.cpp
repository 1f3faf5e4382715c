/*
 * Shows the profile's pending rewards as cells in a horizontally scrolling row. Build makes the
 * scroll view and its two arrows, Fill replaces the cells from the profile, and Update sets the
 * arrows from the scroll position on each call. Fill and Update share the cell list, whose length
 * decides whether arrows can appear at all.
 */
#include "classic/dialogs/RewardRow.h"

#include "classic/tutorial/RewardBoxItemGameOver.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "kit/Kit.h"

namespace classic {

namespace {

constexpr std::size_t CellsInView = 3;
constexpr float CrowdedScale = 0.7f;
constexpr engine::Vec2 CellSize{206, 220};

template <class Item>
std::string pictureOf(const Item* item)
{
    // Katanas and backgrounds are looked up by pointer, and a null one gives an empty path here.
    // Characters and shurikens come back as references and need no such check.
    return item ? item->ImagePath : "";
}

std::string rewardPicture(std::string_view id)
{
    const data::DataService& tables = G::DataService();
    // The kind may stand anywhere in the id, and the first test that matches wins, so the order of
    // the tests matters for an id that contains two kinds.
    const auto is = [id](std::string_view kind) { return id.find(kind) != std::string_view::npos; };
    if (is("chr")) {
        return tables.GetCharacterDataById(id).ImagePath;
    }
    if (is("ktn")) {
        return pictureOf(tables.GetKatanaDataById(id));
    }
    if (is("srk")) {
        return tables.GetShurikenDataById(id).ImagePath;
    }
    if (is("gold")) {
        return "items/package3";
    }
    return is("bg") ? pictureOf(tables.GetBackgroundDataById(id)) : "";
}

} // namespace

RewardRow& RewardRow::Build(kit::Parent dialog)
{
    auto& well = kit::Well(dialog, {.name = "Rewards", .size = {kit::Full, 240}});
    auto& scroll = kit::ScrollRow(well, {.gap = 10}, {.size = {640, 240}});
    return well.GetObject().Add<RewardRow>(scroll,
                                           kit::Icon(well, "ui/arrow_left", 64, {.anchor = kit::Left}).GetObject(),
                                           kit::Icon(well, "ui/arrow_right", 64, {.anchor = kit::Right}).GetObject());
}

bool RewardRow::Fill()
{
    // The exchange empties the list before the old cells are destroyed, so no pointer to them
    // stays behind for Update or the next Fill.
    for (engine::Object* cell : std::exchange(_cells, {})) {
        cell->Destroy();
    }
    const auto& rewards = G::ProfileService().ListRewardMilestoneData();
    // A short row shares the whole width, which keeps it in the middle.
    const float width =
        CellSize.x * std::max(1.0f, float{CellsInView} / static_cast<float>(std::max<std::size_t>(rewards.size(), 1)));
    for (const auto& reward : rewards) {
        engine::Object& cell = kit::Box(_scroll, {.size = {width, CellSize.y}});
        _cells.push_back(&cell);
        // Only gold passes on its number; other kinds pass 0.
        const int gold = reward.Id.find("gold") != std::string::npos ? reward.Num : 0;
        RewardBoxItemGameOver::Build(cell).SetImgReward(rewardPicture(reward.Id), gold,
                                                        rewards.size() < CellsInView ? 1.0f : CrowdedScale);
    }
    GetObject().SetActive(!rewards.empty());
    return !rewards.empty();
}

void RewardRow::Update()
{
    constexpr float Slack = 0.02f;
    // Up to three cells fit, so both arrows stay off whatever the position. The slack keeps an
    // arrow hidden near its end: at 0.01 the left one is off, at 0.99 the right one.
    const bool scrolls = _cells.size() > CellsInView;
    const float position = _scroll.NormalizedPosition().x;
    _arrowLeft.SetActive(scrolls && position > Slack);
    _arrowRight.SetActive(scrolls && position < 1.0f - Slack);
}

} // namespace classic
