#pragma once

#include "chapter/screens/SkillLearned.h"

namespace foundation {
class XButton;
}

namespace chapter {

class SkillCard;

/// The popup that shows one learned skill.
class TarnelSkillDetail final : public foundation::Controller {
public:
    struct Args : foundation::Data {
        SkillLearned::Entry Entry;
    };

    TarnelSkillDetail(SkillCard& card, foundation::XButton& closeButton);

    void OnActive(const foundation::DataPtr& data) override;

private:
    SkillCard& _card;
};

void BuildTarnelSkillDetail(engine::Object& root);

} // namespace chapter
