/*
 * Spreads a score and its goal over whichever parts are present. Init remembers both numbers, so
 * UpdateScore and UpdateNext can change one and pass the other back in.
 */
#include "classic/progress/UnlockEnemySlider.h"

#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "foundation/widgets/XText.h"

namespace classic {

void UnlockEnemySlider::Init(int currentScore, int nextScore)
{
    _current = currentScore;
    _nextScore = nextScore;
    // A goal of 0 counts as reached. 300 of 400 gives 0.75 and keeps nextEnemyInfo visible, while
    // 400 or more hides it.
    const float percent = nextScore == 0 ? 1.0f : static_cast<float>(currentScore) / static_cast<float>(nextScore);
    if (_parts.slider) {
        _parts.slider->SetValue(percent);
    }
    if (_parts.nextEnemyInfo) {
        _parts.nextEnemyInfo->SetActive(percent < 1.0f);
    }
    if (_parts.nextScoreText) {
        _parts.nextScoreText->SetValue(std::to_string(nextScore));
    }
    if (_parts.indicator && _parts.indicatorPoint) {
        StartTask(moveIndicator());
    }
}

engine::Task<> UnlockEnemySlider::moveIndicator()
{
    co_await engine::EndOfFrame();
    _parts.indicator->SetPosition(_parts.indicatorPoint->Position());
}

} // namespace classic
