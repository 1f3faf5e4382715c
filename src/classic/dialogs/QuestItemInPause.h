#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <string>

namespace engine {
class CanvasGroup;
}
namespace engine::ui {
class RectTransform;
class Slider;
class Text;
} // namespace engine::ui

namespace classic {

/// One quest in a dialog of the classic run. It grows open, on real time, on one of three faces: the progress and
/// prizes, the wait for the next quest, or the note that quests are still locked.
class QuestItemInPause final : public engine::Component {
public:
    struct Prize {
        engine::Object& panel;
        engine::ui::Text& amount;
    };

    struct Layout {
        engine::CanvasGroup& group;
        engine::ui::RectTransform& background;
        engine::Object& information;
        engine::Object& countdown;
        engine::Object& locked;
        engine::ui::Text& description;
        engine::ui::Slider& bar;
        engine::ui::Text& progress;
        Prize coins;
        Prize stamina;
        engine::Object& tick;
        engine::Object& newMark;
        engine::ui::Text& time;
    };

    /// Makes `row` one.
    static void Build(engine::Object& row);

    explicit QuestItemInPause(const Layout& layout);

    void SetQuestID(std::string id) { _questID = std::move(id); }
    /// A row whose quest cannot be read is deactivated.
    void UpdateData();
    void UpdateDataWhenNoHaveQuest();
    void Show(float delay);
    /// Closes the row, and opens it again with fresh data.
    void Hide();
    void RegisterEvent();
    void UnRegisterEvent();

private:
    void Update() override;
    void showFace(const engine::Object* face) const;
    void onOpened();

    Layout _view;
    engine::Vec2 _size;
    std::string _questID;
    bool _isStartCountdown = false;
    double _secondsLeft = 0.0;
};

} // namespace classic
