#pragma once

#include "engine/ui/Text.h"
#include "kit/Place.h"
#include "kit/Theme.h"

namespace kit {

/// A text as large as it needs to be; one that wraps is as wide as its parent. Given less room, it shrinks.
engine::ui::Text& Label(Parent parent, std::string_view text, const Type& type = Caption, const Place& place = {});

/// A `Headline`.
engine::ui::Text& Title(Parent parent, std::string_view text, const Place& place = {});
/// A paragraph of `Prose`.
engine::ui::Text& Body(Parent parent, std::string_view text, const Place& place = {});

} // namespace kit
