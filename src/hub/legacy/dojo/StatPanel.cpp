/*
 * Builds twelve sockets, each with a filled pip inside, and draws a statistic on them: one setter
 * decides how many sockets show, another how far the pips fill.
 */
#include "hub/legacy/dojo/StatPanel.h"

#include "kit/Kit.h"

#include <fmt/core.h>

namespace hub::legacy {

namespace {
constexpr int PipCount = 12;
constexpr float SmallestFill = 0.1f;
constexpr float NoRank = -1.0f;
} // namespace

StatPanel::StatPanel(std::string_view caption)
{
    kit::Label(*this, caption, kit::Strong.Sized(40).Left(), {.size = {190, kit::Hug}});
    for (int i = 0; i < PipCount; ++i) {
        auto& socket = kit::Solid(*this, kit::color::SoftPlum.WithAlpha(0.3f), {.size = {40, 40}});
        _deactiveEnergys.push_back(&socket);
        _activeEnergys.push_back(&kit::Solid(socket, kit::color::Jade));
    }
    _rank = &kit::Label(*this, "", kit::Accent.Sized(56), {.name = "Rank", .size = {60, kit::Hug}});
}

void StatPanel::SetActiveEnergys(float value)
{
    for (engine::ui::Image* pip : _activeEnergys) {
        // Each pip takes up to 1 from what is left: 2.5 gives 1, 1, 0.5 and then zeros. A
        // remainder of 0.1 or less is drawn as empty, so 3.05 shows three full pips.
        const float fill = value > SmallestFill ? std::min(value, 1.0f) : 0.0f;
        pip->SetFillAmount(fill);
        value -= fill;
    }
}

void StatPanel::SetDeactiveEnergys(float value)
{
    for (std::size_t i = 0; i < _deactiveEnergys.size(); ++i) {
        // A fraction claims a whole socket: 2.5 is above 0, 1 and 2, so three show.
        const bool isUsed = value > static_cast<float>(i);
        _deactiveEnergys[i]->SetFillAmount(isUsed ? 1.0f : 0.0f);
        // An unused pip leaves no gap, so that the rank follows the last pip.
        _deactiveEnergys[i]->GetObject().SetActive(isUsed);
    }
}

void StatPanel::SetRank(float rank)
{
    _rank->GetObject().SetActive(rank != NoRank);
    _rank->SetText(rank > 1.0f ? fmt::format("{:g}", rank) : "");
}

} // namespace hub::legacy
