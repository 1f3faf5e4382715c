#pragma once

#include "chapter/screens/LevelFailed.h"

namespace foundation {
class XSkeletonGraphic;
}

namespace chapter {

class SkillGrid;

/// The popup for a lost run: a revive for coins or for a video, or the way home. It takes a `LevelFailed::Data`.
class TarnelLevelFail final : public foundation::Controller {
public:
    struct Layout {
        foundation::XSkeletonGraphic& ninja;
        SkillGrid& skills;
        foundation::XButton& adContinue;
        /// A priced button.
        foundation::XButton& coinContinue;
        foundation::XButton& home;
    };

    explicit TarnelLevelFail(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override;

private:
    void onPay();
    void onWatchAd();
    void retry();

    Layout _layout;
    std::shared_ptr<LevelFailed::Data> _data;
    int _cost = 0;
};

void BuildTarnelLevelFail(engine::Object& root);
/// It opens in the middle of a fight: what it shows large is rasterised when the run begins.
void PreloadTarnelLevelFail();

} // namespace chapter
