#pragma once

#include "chapter/screens/LevelComplete.h"

namespace foundation {
class XSkeletonGraphic;
}

namespace chapter {

/// The popup for a won chapter. It shows the reward and triples it, once, for a video. It takes a
/// `LevelComplete::Data`.
class TarnelChapterComplete final : public foundation::Controller {
public:
    struct Layout {
        foundation::XSkeletonGraphic& ninja;
        engine::ui::Text& title;
        engine::ui::Text& coins;
        foundation::XButton& x3;
        foundation::XButton& next;
    };

    explicit TarnelChapterComplete(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override;

private:
    void x3Clicked();
    void grantX3(bool earned);

    Layout _layout;
    std::shared_ptr<LevelComplete::Data> _data;
    bool _x3Claimed = false;
};

void BuildTarnelChapterComplete(engine::Object& root);
/// It opens at the end of a fight: what it shows large is rasterised when the run begins.
void PreloadTarnelChapterComplete();

} // namespace chapter
