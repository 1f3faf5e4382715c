#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace classic {

/// The row that counts one survive quest down, on game time, and hides once that has run out.
class SurviveTimeItem final : public engine::Component {
public:
    static SurviveTimeItem& Build(engine::Object& list);

    SurviveTimeItem(engine::ui::Text& countdown, engine::ui::Text& index) : _txtCountdown(countdown), _txtIndex(index)
    {
    }

    /// With the quest's id, as each of its seconds begins.
    engine::Event<const std::string&> OnUpdate;

    void Init(const std::string& questID, double seconds);
    const std::string& QuestID() const { return _questID; }

private:
    void FixedUpdate() override;
    void showTime() const;

    engine::ui::Text& _txtCountdown;
    engine::ui::Text& _txtIndex;
    std::string _questID;
    double _currentCountDownValueInSeconds = 0.0;
    /// Since the last report.
    double _tempTime = 0.0;
};

} // namespace classic
