#pragma once

#include "foundation/screens/Controller.h"

namespace classic {

/// The card that explains special attacks, over a blurred screen.
class SpecialAttackHelp final : public foundation::Controller {
public:
    void OnActive(const foundation::DataPtr& data) override;
    static void Close();
};

void BuildSpecialAttackHelp(engine::Object& root);

} // namespace classic
