#pragma once

#include "foundation/screens/Controller.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace foundation {
class XSkeletonGraphic;
}

namespace classic {

/// The wait between a classic run and the main menu, with a tip to read.
class LoadingContent final : public foundation::Controller {
public:
    struct Layout {
        /// For what has no rig.
        engine::ui::Image& picture;
        foundation::XSkeletonGraphic& figure;
        engine::ui::Text& caption;
        engine::ui::Text& tip;
    };

    explicit LoadingContent(const Layout& layout) : _view(layout) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnKeyBack() override {}
    /// That one of the tips table.
    void ShowTip(std::size_t index) const;

private:
    void showTip() const;
    static engine::Task<> loadMainMenu();

    Layout _view;
};

void BuildLoadingContent(engine::Object& root);

} // namespace classic
