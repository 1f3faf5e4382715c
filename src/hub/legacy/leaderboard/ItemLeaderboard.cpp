/*
 * Builds a leaderboard row out of nested rounded panels and fills it from a service record. Build
 * creates the texts empty and hands references to them to the component; SetData can then be
 * called again and again on the same row, as it overwrites each text and both colours.
 */
#include "hub/legacy/leaderboard/ItemLeaderboard.h"

#include "kit/Kit.h"
#include "services/leaderboard/GameCenterManager.h"

#include <array>

namespace hub::legacy {

using engine::Color;

namespace {

struct ColorRank {
    Color top;
    Color bottom;
};

constexpr std::array PodiumColors{ColorRank{Color::Hex(0xff2338), Color::Hex(0xff9600)},
                                  ColorRank{Color::Hex(0xff621c), Color::Hex(0xffb400)},
                                  ColorRank{Color::Hex(0xff9717), Color::Hex(0xffcd54)}};
constexpr ColorRank NormalColors{Color::Hex(0xaa7254), Color::Hex(0xe0b396)};

ColorRank colorsOf(int rank)
{
    // Ranks count from 1 and the array from 0: rank 1 takes the first entry, rank 3 the last,
    // while 0, negative ranks and 4 upwards get the normal colours.
    return rank >= 1 && rank <= std::ssize(PodiumColors) ? PodiumColors[rank - 1] : NormalColors;
}

} // namespace

ItemLeaderboard& ItemLeaderboard::Build(engine::Object& object)
{
    kit::Put(object, {.anchor = kit::Top, .size = {kit::Full, Height}});
    auto& edge = kit::Rounded(object, kit::color::Plum, {.margin = {12, 10}});
    auto& ground = kit::Rounded(edge, engine::White, {.margin = {6, 6}});
    auto& plate = kit::Rounded(ground, engine::White, {.anchor = kit::Left, .size = {160, kit::Full}});
    auto& name = kit::Label(ground, "", kit::Strong.Left(), {.anchor = kit::Left, .at = {184, 0}, .size = {330, 80}});
    // Other players choose their own names.
    engine::TextStyle plain = name.Style();
    // With markup off, tags typed into a name are shown as plain characters and cannot restyle the
    // row.
    plain.markup = false;
    name.SetStyle(plain);
    return object.Add<ItemLeaderboard>(
        Layout{.imgBG = ground,
               .imgTop = plate,
               .txtRank = kit::Label(plate, "", kit::Caption, {.size = {140, 80}}),
               .txtName = name,
               .txtScore = kit::Label(ground, "", kit::Caption.Right(),
                                      {.anchor = kit::Right, .at = {-24, 0}, .size = {190, 80}})});
}

void ItemLeaderboard::SetData(const services::LeaderboardRow& data)
{
    _layout.txtRank.SetText(fmt::format("#{}", data.Rank));
    _layout.txtName.SetText(data.Name);
    _layout.txtScore.SetText(std::to_string(data.Score));
    const ColorRank colors = colorsOf(data.Rank);
    _layout.imgTop.SetColor(colors.top);
    _layout.imgBG.SetColor(colors.bottom);
}

} // namespace hub::legacy
