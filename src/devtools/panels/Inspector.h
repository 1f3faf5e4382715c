#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace devtools::inspector {

/// The bands of the window beside the letterboxed field, in window points, with a margin; or bands of that width.
engine::Rect LeftBand(float width = 0.0f);
engine::Rect RightBand(float width = 0.0f);

/// Starts a panel that fills a band. End it with `EndBandPanel`, whatever it returns.
bool BeginBandPanel(const char* title, const engine::Rect& band);
void EndBandPanel();

/// A heading in the bold face, with a rule under it.
void Heading(std::string_view text);
/// A button across the panel's width, or across `share` of it.
bool WideButton(const char* label, float share = 1.0f);
/// A switch coloured by its state.
bool SwitchButton(const char* label, bool on, float share = 1.0f);
/// A choice among named values, by index.
bool Choice(const char* label, int& index, std::span<const std::string_view> names);
/// Text that the scene writes, in a box of that many lines.
void WrittenText(const char* id, const std::string& text, int lines);

} // namespace devtools::inspector
