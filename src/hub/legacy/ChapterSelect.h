#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

namespace hub::legacy {

/// A plain list of the chapters, from which an unlocked one is started.
class ChapterSelect final : public foundation::Controller {
public:
    struct Slot {
        foundation::XButton& button;
        engine::ui::Text& label;
        engine::ui::Image& island;
    };

    struct Layout {
        /// In the order of the chapter list.
        std::vector<Slot> slots;
        foundation::XButton& back;
    };

    explicit ChapterSelect(Layout layout) : _layout(std::move(layout)) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;

private:
    void draw();
    static void choose(std::size_t index);

    Layout _layout;
};

void BuildChapterSelect(engine::Object& root);

} // namespace hub::legacy
