#pragma once

#include "chapter/screens/SkillLearned.h"

namespace foundation {
class XButton;
}

namespace chapter {

class SkillGrid;

/// The popup over a paused run: the skills learned so far, the controls and the privacy policy, and the ways on and
/// home.
class TarnelPause final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        engine::Callback<> OnResume;
        engine::Callback<> OnHome;
        std::vector<SkillLearned::Entry> Entries;
    };

    struct Layout {
        SkillGrid& skills;
        foundation::XButton& home;
        foundation::XButton& resume;
    };

    explicit TarnelPause(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override { resume(); }

private:
    void openDetail(size_t index);
    void resume();

    SkillGrid& _skills;
    std::shared_ptr<Data> _data;
};

void BuildTarnelPause(engine::Object& root);

} // namespace chapter
