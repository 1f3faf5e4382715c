#pragma once

#include "kit/Place.h"

#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace hub::legacy {

/// A row of energy pips that shows one statistic. It fills its object, which must be a row.
class StatPanel final : public engine::Component {
public:
    explicit StatPanel(std::string_view caption);

    /// A fraction fills a pip partly.
    void SetActiveEnergys(float value);
    /// How many pips there are to fill.
    void SetDeactiveEnergys(float value);
    /// The first rank shows no number, and -1 hides the label.
    void SetRank(float rank);

private:
    std::vector<engine::ui::Image*> _activeEnergys;
    std::vector<engine::ui::Image*> _deactiveEnergys;
    engine::ui::Text* _rank = nullptr;
};

} // namespace hub::legacy
