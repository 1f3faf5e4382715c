#pragma once

#include "engine/animation/Tween.h"
#include "foundation/screens/Controller.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace foundation {
class XText;
}

namespace hub::legacy {

/// The toast for a completed quest: it slides up from the bottom edge, ticks its check mark and slides away. It shows
/// during play, so nothing on it catches the pointer.
class NoticeCompleteQuest final : public foundation::Controller {
public:
    struct NoticeData : foundation::Data {
        std::string Description;
    };

    struct Layout {
        engine::ui::RectTransform& CanvasScreen;
        foundation::XText& Description;
        engine::ui::Image& CheckIcon;
        engine::Object& PanelParent;
    };

    explicit NoticeCompleteQuest(const Layout& layout) : _layout(layout) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void StartAnimation();
    /// Does nothing when the toast has been closed already.
    void CloseScene();

private:
    void Update() override;

    Layout _layout;
    engine::Tween _sequence;
};

void BuildNoticeCompleteQuest(engine::Object& root);

} // namespace hub::legacy
