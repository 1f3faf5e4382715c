/*
 * Provides the widgets and the window layout that the test panels share, on top of Dear ImGui.
 * LeftBand and RightBand work out the free space beside the game's field, and BeginBandPanel fixes
 * a window to such a band until EndBandPanel closes it. The other functions are called between
 * those two.
 */
#include "devtools/panels/Inspector.h"

#include "devtools/panels/PanelHost.h"
#include "engine/scene/Camera.h"

#include <imgui.h>

namespace devtools::inspector {

namespace {

constexpr float Margin = 8.0f;
const ImVec4 SwitchOn{0.15f, 0.48f, 0.22f, 1.0f};
const ImVec4 SwitchOff{0.16f, 0.18f, 0.24f, 1.0f};
const ImVec4 Gold{1.0f, 0.773f, 0.239f, 1.0f};

/// The width of the field in the middle of the window.
float fieldWidth()
{
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    // In a wide window the height decides. With a canvas half as wide as it is high, a window of
    // 1600 by 900 has a field 450 wide, which leaves 575 on each side.
    return std::min(size.x, size.y * engine::CanvasSize.x / engine::CanvasSize.y);
}

} // namespace

engine::Rect LeftBand(float width)
{
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    width = width > 0.0f ? width : (size.x - fieldWidth()) * 0.5f;
    // A band of 575 runs from x 8 to 567. If the field fills the window, the lower limit still
    // leaves a strip from 8 to 16, so the width never turns negative.
    return {{Margin, Margin}, {std::max(width - Margin, Margin * 2), size.y - Margin}};
}

engine::Rect RightBand(float width)
{
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    width = width > 0.0f ? width : (size.x - fieldWidth()) * 0.5f;
    // Mirrors the left band: in a window 1600 wide, a band of 575 runs from x 1033 to 1592.
    return {{std::min(size.x - width + Margin, size.x - Margin * 2), Margin}, {size.x - Margin, size.y - Margin}};
}

bool BeginBandPanel(const char* title, const engine::Rect& band)
{
    // Set on each call, so the panel follows a change of the window's size.
    ImGui::SetNextWindowPos({band.min.x, band.min.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({band.Width(), band.Height()}, ImGuiCond_Always);
    constexpr ImGuiWindowFlags Flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoTitleBar;
    const bool open = ImGui::Begin(title, nullptr, Flags);
    ImGui::PushFont(PanelHost::Get().TitleFont());
    ImGui::TextColored(Gold, "%s", title);
    ImGui::PopFont();
    // The labels stand to the right of the fields.
    ImGui::PushItemWidth(-std::min(180.0f, band.Width() * 0.4f));
    return open;
}

void EndBandPanel()
{
    ImGui::PopItemWidth();
    ImGui::End();
}

void Heading(std::string_view text)
{
    ImGui::Spacing();
    ImGui::PushFont(PanelHost::Get().BoldFont());
    // A string_view need not end in a null, so the end is passed along.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopFont();
    ImGui::Separator();
}

bool WideButton(const char* label, float share)
{
    // ImGui reads -FLT_MIN as "up to the right edge".
    const float width = share >= 1.0f ? -FLT_MIN : ImGui::GetContentRegionAvail().x * share;
    return ImGui::Button(label, {width, 0.0f});
}

bool SwitchButton(const char* label, bool on, float share)
{
    ImGui::PushStyleColor(ImGuiCol_Button, on ? SwitchOn : SwitchOff);
    const bool clicked = WideButton(label, share);
    ImGui::PopStyleColor();
    return clicked;
}

// Returns true for a click on any row, including the one already chosen. An index beyond the names
// shows the last name but is not itself changed.
bool Choice(const char* label, int& index, std::span<const std::string_view> names)
{
    // The names are copied into strings because ImGui needs them null-terminated.
    const std::string shown(names.empty() ? std::string_view()
                                          : names[std::clamp<std::size_t>(index, 0, names.size() - 1)]);
    bool changed = false;
    if (ImGui::BeginCombo(label, shown.c_str())) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string name(names[i]);
            if (ImGui::Selectable(name.c_str(), static_cast<int>(i) == index)) {
                index = static_cast<int>(i);
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    return changed;
}

void WrittenText(const char* id, const std::string& text, int lines)
{
    const float height = ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(lines) + 10.0f;
    ImGui::BeginChild(id, {0.0f, height}, true);
    ImGui::PushTextWrapPos();
    // Printed as it stands, so a percent sign in the text is not taken for a format.
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
}

} // namespace devtools::inspector
