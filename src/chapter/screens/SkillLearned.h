#pragma once

#include "foundation/screens/Controller.h"

#include <vector>

namespace chapter {

struct SkillDef;

/// The older popup that lists a run's skills by name. Its entries also serve the pause, fail and detail screens.
class SkillLearned final : public foundation::Controller {
public:
    struct Entry {
        const SkillDef* Def = nullptr;
        /// How often the skill has been picked in the run.
        int Count = 0;
    };

    struct Data : foundation::Data {
        std::vector<Entry> Entries;
        engine::Callback<> OnClosed;
    };

    /// The hint stands in the list's place while it is empty.
    SkillLearned(engine::Object& list, engine::Object& hint) : _list(list), _hint(hint) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;

private:
    engine::Object& _list;
    engine::Object& _hint;
    std::vector<engine::Object*> _slots;
};

void BuildSkillLearned(engine::Object& root);

} // namespace chapter
