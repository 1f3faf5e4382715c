#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Slider;
}

namespace foundation {
class XText;
}

namespace classic {

/// Shows how far a score has come towards the next goal. Each of its parts is optional.
class UnlockEnemySlider final : public engine::Component {
public:
    struct Options {
        engine::ui::Slider* slider = nullptr;
        /// The indicator is moved to this point once the frame's layout is settled.
        engine::Object* indicatorPoint = nullptr;
        engine::Object* indicator = nullptr;
        /// Shown until the goal is reached.
        engine::Object* nextEnemyInfo = nullptr;
        foundation::XText* nextScoreText = nullptr;
    };

    explicit UnlockEnemySlider(Options options) : _parts(options) {}

    void Init(int currentScore, int nextScore);
    void UpdateScore(int score) { Init(score, _nextScore); }
    void UpdateNext(int next) { Init(_current, next); }

private:
    engine::Task<> moveIndicator();

    Options _parts;
    int _current = 0;
    int _nextScore = 1;
};

} // namespace classic
