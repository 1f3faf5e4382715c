#pragma once

#include "foundation/screens/Controller.h"

namespace classic {

class ControlList;

/// Lets the player choose among all five aiming styles.
class ChooseController final : public foundation::Controller {
public:
    ChooseController(ControlList& list, engine::Object& fadeTop, engine::Object& fadeBottom);

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    /// Shows a fade at each end beyond which there are more rows.
    void OnValueChangeScrollView(engine::Vec2 position);
    static void Close();

private:
    ControlList& _list;
    engine::Object& _fadeTop;
    engine::Object& _fadeBottom;
};

void BuildChooseController(engine::Object& root);

} // namespace classic
