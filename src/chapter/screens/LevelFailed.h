#pragma once

#include "chapter/screens/SkillLearned.h"

namespace foundation {
class XButton;
}

namespace chapter {

/// The older popup for a lost run, whose retry is free. Its record also serves `TarnelLevelFail`.
class LevelFailed final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        int ChapterId = 0;
        int LevelIndex = 0;
        /// Prices the next revive.
        int ReviveTimes = 0;
        engine::Callback<> OnRetry;
        engine::Callback<> OnHome;
        /// One for each pick.
        std::vector<SkillLearned::Entry> Entries;
    };

    LevelFailed(foundation::XButton& home, foundation::XButton& retry);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override;

private:
    std::shared_ptr<Data> _data;
};

void BuildLevelFailed(engine::Object& root);

} // namespace chapter
