/*
 * Builds and updates the cell of one day. The amount and kind of reward come from the table row it
 * holds, and the day's state from the profile. Refresh draws that state and keeps _isAvailable,
 * which decides whether a tap raises OnClaim. The cell grants nothing itself: the listener does,
 * and the cell then reads its state again.
 */
#include "hub/legacy/daily/DailyRewardItem.h"

#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/widgets/Widgets.h"

namespace hub::legacy {

using Type = data::ProfileData::DailyRewardType;

namespace {

constexpr int DaysInWeek = 7;

// Compares the id with day001 to day007 instead of parsing it. Anything else, such as day7 or
// day008, gives 0.
int dayNumberOf(std::string_view id)
{
    for (int day = 1; day <= DaysInWeek; ++day) {
        if (id == fmt::format("day{:03}", day)) {
            return day;
        }
    }
    return 0;
}

} // namespace

DailyRewardItem& DailyRewardItem::Build(kit::Parent row, const data::DailyRewardData& data)
{
    auto& cell = kit::Box(row, {.name = data.ID, .size = {240, 290}});
    auto& card = kit::Card(cell, kit::Blue);
    auto& effect = kit::Box(cell);
    kit::Rays(effect, kit::color::Cream, 290);
    kit::Outline(effect);
    // The tick and the day's label share the top of the cell, and Refresh shows one or the other.
    // The whole cell is the claim button.
    const Layout layout{.effect = effect,
                        .tickIcon = kit::Icon(cell, "ui/check", 84, {.anchor = kit::Top, .at = {0, -8}}).GetObject(),
                        .day = kit::Label(cell, "", kit::Caption.Sized(42), {.anchor = kit::Top, .at = {0, -20}}),
                        .value = kit::Label(cell, "", kit::Caption.Sized(52), {.anchor = kit::Bottom, .at = {0, 22}}),
                        .btnClaim = widgets::AsButton(cell),
                        .valueIcon = kit::Icon(cell, "", 112),
                        .backgroundSlot = card};
    return cell.Add<DailyRewardItem>(layout, data);
}

DailyRewardItem::DailyRewardItem(const Layout& layout, data::DailyRewardData data)
    : _layout(layout), _data(std::move(data))
{
    // Bound once, in the constructor; _isAvailable tells a tap that counts from one that doesn't.
    _layout.btnClaim.OnClicked.Subscribe(this, &DailyRewardItem::claim);
}

bool DailyRewardItem::PaysCoins() const
{
    // A result of -1 is read as the row having no gold entry.
    return _data.GetRewardNumberByRewardID("gold") != -1;
}

engine::Vec2 DailyRewardItem::RewardPosition() const
{
    return _layout.valueIcon.GetObject().Position();
}

int DailyRewardItem::Amount() const
{
    if (!PaysCoins()) {
        return _data.GetRewardNumberByRewardID("stamia");
    }
    // With RewardMulti of {10, 20, 30}, 2 kinds give index 1 and 20 coins, 5 kinds are cut to 3
    // and give 30, and 0 kinds still give 10. The list needs at least one entry, because at throws
    // on an empty one.
    const int kinds =
        std::min(G::ProfileService().GetCurrentBlockTypeUnlocked(), static_cast<int>(_data.RewardMulti.size()));
    return _data.RewardMulti.at(std::max(kinds - 1, 0));
}

void DailyRewardItem::Refresh()
{
    const auto* state = G::ProfileService().GetDailyRewardStateById(_data.ID);
    // A day that the profile has no state for counts as unavailable.
    const Type type = state ? state->Type : Type::Unavailable;
    const bool received = type == Type::Received;
    _isAvailable = type == Type::Available;
    _layout.backgroundSlot.SetPicture(kit::CardPicture(received ? kit::Grey : kit::Blue));
    _layout.effect.SetActive(_isAvailable);
    _layout.tickIcon.SetActive(received);
    _layout.day.GetObject().SetActive(!received);
    _layout.day.SetText(fmt::format("Day {}", dayNumberOf(_data.ID)));
    _layout.value.SetText(std::to_string(Amount()));
    _layout.valueIcon.SetPicture(PaysCoins() ? "ui/coin" : "ui/bolt");
}

void DailyRewardItem::claim()
{
    if (_isAvailable) {
        OnClaim.Raise(*this);
    }
    // Reads the state the listener has just changed, so a second tap finds _isAvailable already
    // false.
    Refresh();
}

} // namespace hub::legacy
