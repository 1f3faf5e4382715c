#pragma once

#include "common/MenuData.h"
#include "engine/animation/Tween.h"
#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Rig;
}

namespace hub {

/// The screen between runs: a carousel of chapters, and the pages for items and the shop.
class TarnelMainMenu final : public foundation::Controller {
public:
    enum class Tab { Home, Items, Shop };

    using Data = common::MenuData;

    /// One chapter's slide of the carousel, as large as the screen.
    struct Island {
        engine::Object& slide;
        engine::ui::Image& background;
        engine::ui::Image& island;
        engine::ui::Text& number;
        engine::ui::Text& name;
        engine::Rig& ninja;
    };

    struct Layout {
        /// By tab. A page sets itself up when its object is activated.
        std::array<engine::Object*, 3> pages;
        /// Left, centre, right.
        std::array<Island, 3> islands;
        foundation::XButton& play;
        foundation::XButton& arrowLeft;
        foundation::XButton& arrowRight;
        engine::Object& lock;
    };

    explicit TarnelMainMenu(const Layout& layout);

    /// The largest pictures of the menu's first frame, opened with no argument: the backdrop and the island of the
    /// chapter it opens on.
    static std::vector<std::string> OpeningPictures();

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override;
    void ShowTab(Tab tab);

private:
    void updateIslandData();
    void dressNinjas();
    void swapIsland(int step);
    void shiftIslands(float slides);
    void play();

    Layout _layout;
    Tab _activeTab = Tab::Home;
    int _currentChapter = 0;
    engine::Tween _islandSwap;
    bool _islandSwapping = false;
};

void BuildTarnelMainMenu(engine::Object& root);

} // namespace hub
