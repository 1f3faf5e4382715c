#pragma once

#include "foundation/screens/Controller.h"

namespace classic {

/// The classic settings: sound and music, and the ways to the controls, the help, the story and the feedback form.
class Setting final : public foundation::Controller {
public:
    void OnShown() override;
};

void BuildSetting(engine::Object& root);

} // namespace classic
