#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace common {

/// Keeps a backdrop or a ground showing the picture of the current chapter.
class UIBackground final : public engine::Component {
public:
    /// `pictures` are by chapter; the first also serves any other. `show` puts one up.
    UIBackground(std::vector<std::string> pictures, std::function<void(const std::string&)> show);

private:
    void changeBackgroundByChapter();

    std::vector<std::string> _pictures;
    std::function<void(const std::string&)> _show;
};

} // namespace common
