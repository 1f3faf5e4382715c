/*
 * Declares the controller of the skill popup, the argument that names its skill and the widgets it
 * fills.
 */
#pragma once

#include "chapter/screens/SkillLearned.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace foundation {
class XButton;
}

namespace chapter {

/// The popup that shows one learned skill.
class TarnelSkillDetail final : public foundation::Controller {
public:
    struct Args : foundation::Data {
        SkillLearned::Entry Entry;
    };

    // Holds references, so copying it into _parts copies no widget, and the widgets must live as
    // long as the controller uses them.
    struct Options {
        engine::ui::Text& title;
        engine::ui::Image& frame;
        engine::ui::Image& icon;
        engine::ui::Text& description;
        foundation::XButton& close;
    };

    explicit TarnelSkillDetail(const Options& parts);

    void OnActive(const foundation::DataPtr& data) override;

private:
    Options _parts;
};

void BuildTarnelSkillDetail(engine::Object& root);

} // namespace chapter
