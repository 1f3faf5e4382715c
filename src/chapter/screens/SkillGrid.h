#pragma once

#include "chapter/screens/SkillLearned.h"
#include "engine/core/Event.h"
#include "kit/Place.h"

namespace engine::ui {
class Image;
}

namespace chapter {

class TarnelSkillSlot;

/// The skills of a run as icons in a well, which scrolls when there are more than two rows: then the third peeps in
/// under a fade, which clears as the list reaches its end.
class SkillGrid final : public engine::Component {
public:
    enum class Slots { Still, Tappable };

    /// Appends the well and its heading to a dialog's column.
    static SkillGrid& Build(kit::Parent dialog, Slots slots);

    struct Options {
        engine::ui::ScrollView& scroll;
        engine::Object& container;
        /// Shown in place of an empty grid.
        engine::Object& hint;
        engine::ui::Image& fade;
        Slots slots = Slots::Still;
    };

    explicit SkillGrid(const Options& parts) : _parts(parts) {}

    /// With the index of the entry.
    engine::Event<size_t> OnTapped;

    void Populate(const std::vector<SkillLearned::Entry>& entries);

private:
    void addSlot();
    void onScrolled(engine::Vec2 position);

    Options _parts;
    std::vector<TarnelSkillSlot*> _instantiatedSlots;
};

} // namespace chapter
