#pragma once

#include "foundation/screens/Controller.h"

namespace hub {

/// The menu's settings popup: a `SettingsPanel` and a way out.
class TarnelSettings final : public foundation::Controller {};

void BuildTarnelSettings(engine::Object& root);

} // namespace hub
