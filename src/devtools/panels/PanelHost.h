#pragma once

#include "engine/core/Event.h"
#include "engine/input/DeviceEvent.h"
#include "engine/render/Overlay.h"

#include <array>
#include <functional>
#include <set>

struct ImFont;

namespace devtools {

/// Runs the immediate-mode panels of the tools over the game's window. It hears the desktop's events before the game,
/// keeps from the game those that land on a panel, builds one frame of panels at the end of each engine frame and lays
/// their triangles over the scene.
///
///     PanelHost::Get().OnPanels.Subscribe(this, &EnemyTestPanel::draw);   // ImGui calls, once a frame
class PanelHost {
public:
    PanelHost();
    PanelHost(const PanelHost&) = delete;
    PanelHost& operator=(const PanelHost&) = delete;
    ~PanelHost();

    static PanelHost& Get();

    /// Raised once a frame, between the start and the end of the panels' frame.
    engine::Event<> OnPanels;

    /// Panels are built only once the host is attached to a window, whose size in points it is given; without one,
    /// their owners still work. From then on an object kept across loads builds them at the end of every frame.
    void Attach(std::function<engine::Vec2()> windowSize);
    /// For `MainLoop::Intercept`: true when the event belongs to a panel.
    bool Feed(const engine::DeviceEvent& event);
    /// Builds this frame's panels. The window's frame calls it at the end of each engine frame.
    void Frame();
    const engine::Overlay& Overlay() const { return _overlay; }

    /// Whether the pointer or the keyboard is at a panel's service now.
    bool WantsPointer() const;
    bool WantsKeyboard() const;

    /// A larger face for titles, and a bold one for headings.
    ImFont* TitleFont() const { return _title; }
    ImFont* BoldFont() const { return _bold; }

private:
    void loadFonts();
    void applyStyle();
    void collect();
    /// Whether a press where the pointer is now lands on a panel.
    bool pressesPanel() const;

    std::function<engine::Vec2()> _windowSize;
    engine::Overlay _overlay;
    ImFont* _title = nullptr;
    ImFont* _bold = nullptr;
    /// A press and its release can come in one frame: the press is held until a frame has seen it.
    std::array<bool, 3> _pressed{};
    std::array<bool, 3> _down{};
    /// The same for keys: those pressed since the last frame, and those released before it saw them.
    std::set<int> _keysPressed;
    std::set<int> _keysReleased;
    bool _ctrlSeen = false;
    bool _ctrlHeld = false;
    /// The game has the press that is under way, so its release goes to the game as well.
    bool _pressForGame = false;
    bool _inFrame = false;
};

} // namespace devtools
