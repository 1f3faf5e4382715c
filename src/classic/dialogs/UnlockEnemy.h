#pragma once

#include "foundation/screens/Controller.h"

namespace engine::ui {
class Text;
}

namespace classic {

/// Announces a newly unlocked enemy for two seconds, while play goes on.
class UnlockEnemy final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        /// The enemy's position in the order of unlocking.
        int BlockType = 0;
    };

    UnlockEnemy(engine::ui::Text& name, engine::Object& icon) : _name(name), _icon(icon) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override;

private:
    engine::Task<> closeLater();

    engine::ui::Text& _name;
    engine::Object& _icon;
    engine::Ref<engine::Object> _currentIcon;
};

void BuildUnlockEnemy(engine::Object& root);

} // namespace classic
