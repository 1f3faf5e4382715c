#pragma once

namespace engine {
class Object;
}

/// Screens that show every piece of the kit, for tests and for looking at.
namespace SampleScreens {

/// A menu with counters, cards, buttons and tabs, below the blur.
void BuildMenu(engine::Object& root);
/// A dialog with a text field and a scrolling list, above the blur.
void BuildDialog(engine::Object& root);

} // namespace SampleScreens
