/*
 * Passes desktop events to Dear ImGui, builds the panels once per engine frame and turns the
 * result into overlay triangles. Feed runs between frames: it records positions, buttons and keys,
 * and answers whether the game should be kept from the event. Frame then hands the recorded
 * buttons and Ctrl to ImGui, lets the subscribers of OnPanels make their widget calls, renders,
 * and has collect copy the draw lists into the overlay. Until Attach has supplied a window size,
 * no panel is built and no event is claimed.
 */
#include "devtools/panels/PanelHost.h"

#include "devtools/panels/PanelFrame.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "kit/Theme.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace devtools {

using engine::DeviceEvent;

namespace {

constexpr const char* RegularFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float BodyPixels = 16.0f;
constexpr float BoldPixels = 18.0f;
constexpr float TitlePixels = 24.0f;
/// A frame that took longer is a stall, which the panels need not hear of.
constexpr float LongestFrame = 0.25f;

// Splits a colour written as 0xRRGGBB into ImGui's channels from 0 to 1. For 0x3a2745 the bytes
// are 58, 39 and 69, which give about 0.23, 0.15 and 0.27.
ImVec4 rgb(int hex, float alpha = 1.0f)
{
    constexpr float Channel = 255.0f;
    return {static_cast<float>((hex >> 16) & 0xff) / Channel, static_cast<float>((hex >> 8) & 0xff) / Channel,
            static_cast<float>(hex & 0xff) / Channel, alpha};
}

ImVec4 rgb(engine::Color color, float alpha = 1.0f)
{
    return {color.r, color.g, color.b, alpha};
}

// The same number serves as the value in KeyMap and as the index into KeysDown, so both must come
// from here, and it must stay within the bounds of KeysDown.
int keyIndex(DeviceEvent::Key key)
{
    return static_cast<int>(key);
}

std::size_t buttonIndex(DeviceEvent::Button button)
{
    return static_cast<std::size_t>(button);
}

} // namespace

PanelHost::PanelHost()
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without an ini name ImGui neither loads nor saves the window layout, so panels start from
    // their coded places in each run.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    using Key = DeviceEvent::Key;
    const std::array<std::pair<ImGuiKey_, Key>, 21> keys{{
        {ImGuiKey_Tab, Key::Tab},
        {ImGuiKey_LeftArrow, Key::Left},
        {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_UpArrow, Key::Up},
        {ImGuiKey_DownArrow, Key::Down},
        {ImGuiKey_PageUp, Key::PageUp},
        {ImGuiKey_PageDown, Key::PageDown},
        {ImGuiKey_Home, Key::Home},
        {ImGuiKey_End, Key::End},
        {ImGuiKey_Insert, Key::Insert},
        {ImGuiKey_Delete, Key::Delete},
        {ImGuiKey_Backspace, Key::Backspace},
        {ImGuiKey_Space, Key::Space},
        {ImGuiKey_Enter, Key::Enter},
        {ImGuiKey_Escape, Key::Escape},
        {ImGuiKey_KeyPadEnter, Key::Enter},
        {ImGuiKey_A, Key::A},
        {ImGuiKey_C, Key::C},
        {ImGuiKey_V, Key::V},
        {ImGuiKey_X, Key::X},
        {ImGuiKey_Y, Key::Y},
    }};
    // KeyMap tells ImGui which slot of KeysDown to look at for each of its own keys. Both Enter
    // keys share one slot, since the engine has a single Enter.
    for (const auto& [imgui, ours] : keys) {
        io.KeyMap[imgui] = keyIndex(ours);
    }
    io.KeyMap[ImGuiKey_Z] = keyIndex(Key::Z);
    // Fonts and style are written into the current context, so both calls have to follow
    // CreateContext.
    loadFonts();
    applyStyle();
}

PanelHost::~PanelHost()
{
    // The context's font atlas owns the fonts behind _bold and _title, so those pointers end with
    // it.
    ImGui::DestroyContext();
}

PanelHost& PanelHost::Get()
{
    return engine::Shared<PanelHost>();
}

void PanelHost::Attach(std::function<engine::Vec2()> windowSize)
{
    // Tested before the new function is stored: only the first call makes the object that drives
    // Frame. A later call just replaces the size function, where a second object would build the
    // panels twice a frame.
    if (!_windowSize) {
        engine::Object& frame = engine::Object::Create("Panels");
        frame.KeepAcrossLoads();
        frame.Add<PanelFrame>();
    }
    _windowSize = std::move(windowSize);
}

void PanelHost::loadFonts()
{
    ImGuiIO& io = ImGui::GetIO();
    // Latin, and the dashes, bullets and arrows of the tools' texts.
    static constexpr std::array<ImWchar, 9> Ranges{0x0020, 0x00ff, 0x2010, 0x2027, 0x2190, 0x21ff, 0x2300, 0x23ff, 0};
    // The first font added becomes ImGui's default, so the body face has to lead. Ranges holds
    // inclusive first and last pairs closed by a zero, and is static because ImGui keeps the
    // pointer instead of copying the list.
    io.Fonts->AddFontFromFileTTF(RegularFace, BodyPixels, nullptr, Ranges.data());
    _bold = io.Fonts->AddFontFromFileTTF(BoldFace, BoldPixels, nullptr, Ranges.data());
    _title = io.Fonts->AddFontFromFileTTF(BoldFace, TitlePixels, nullptr, Ranges.data());
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This call builds the atlas, so all faces must have been added by now. The pixels remain the
    // atlas's property, hence the copy below.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    engine::Bitmap atlas(width, height);
    // The byte count comes from the destination, which relies on engine::Pixel being four bytes in
    // red, green, blue, alpha order.
    std::memcpy(atlas.pixels.data(), pixels, atlas.pixels.size() * sizeof(engine::Pixel));
    const int texture = _overlay.AddTexture(std::move(atlas));
    // The id is the overlay's texture number stored in a pointer-sized value, not an address. The
    // cast in collect turns it back into a number.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)));
}

// The game's plum, cream and jade, toned down so that the field stays the brightest thing in the window.
void PanelHost::applyStyle()
{
    // Colours that are not assigned here keep the defaults that CreateContext gave them.
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 8.0f;
    style.FrameRounding = 5.0f;
    style.GrabRounding = 5.0f;
    style.ChildRounding = 6.0f;
    style.WindowPadding = {14, 12};
    style.FramePadding = {8, 5};
    style.ItemSpacing = {8, 7};
    style.WindowBorderSize = 0.0f;
    style.ScrollbarSize = 14.0f;
    ImVec4* colors = style.Colors;
    colors[ImGuiCol_WindowBg] = rgb(0x1d1424, 0.94f);
    colors[ImGuiCol_ChildBg] = rgb(kit::color::Plum, 0.6f);
    colors[ImGuiCol_Text] = rgb(kit::color::Cream);
    colors[ImGuiCol_TextDisabled] = rgb(0xb7a7a0);
    colors[ImGuiCol_FrameBg] = rgb(0x3a2745);
    colors[ImGuiCol_FrameBgHovered] = rgb(0x4a3358);
    colors[ImGuiCol_FrameBgActive] = rgb(0x5a3f6a);
    colors[ImGuiCol_TitleBg] = rgb(kit::color::Plum);
    colors[ImGuiCol_TitleBgActive] = rgb(0x3a2745);
    colors[ImGuiCol_Header] = rgb(kit::color::Indigo);
    colors[ImGuiCol_HeaderHovered] = rgb(0x3d4a8c);
    colors[ImGuiCol_HeaderActive] = rgb(0x4b5aa6);
    colors[ImGuiCol_Button] = rgb(0x29303d);
    colors[ImGuiCol_ButtonHovered] = rgb(0x3a4356);
    colors[ImGuiCol_ButtonActive] = rgb(kit::color::Vermilion);
    colors[ImGuiCol_CheckMark] = rgb(kit::color::Jade);
    colors[ImGuiCol_SliderGrab] = rgb(kit::color::Jade);
    colors[ImGuiCol_SliderGrabActive] = rgb(0x5fd5ab);
    colors[ImGuiCol_Separator] = rgb(0x4a3358);
    colors[ImGuiCol_PopupBg] = rgb(0x24192c, 0.98f);
    colors[ImGuiCol_ScrollbarBg] = rgb(0x1d1424, 0.5f);
    colors[ImGuiCol_ScrollbarGrab] = rgb(0x4a3358);
}

// ImGui's state is updated even for events that go on to the game. The result only decides whether
// the game hears the event too.
bool PanelHost::Feed(const DeviceEvent& event)
{
    ImGuiIO& io = ImGui::GetIO();
    switch (event.kind) {
    case DeviceEvent::Kind::Move:
        io.MousePos = {event.position.x, event.position.y};
        // Moves are never withheld, so the game can follow the pointer across a panel.
        return false;
    case DeviceEvent::Kind::Press:
        io.MousePos = {event.position.x, event.position.y};
        // Buttons past the three that are tracked are not recorded, yet a press of one over a
        // panel is still kept from the game.
        if (buttonIndex(event.button) < _down.size()) {
            _pressed[buttonIndex(event.button)] = true;
            _down[buttonIndex(event.button)] = true;
        }
        if (event.button == DeviceEvent::Button::Left) {
            // The owner of a left press is settled here and remembered for its release. A drag
            // that starts on the field and ends over a panel therefore still reaches the game as a
            // whole.
            _pressForGame = !pressesPanel();
            return !_pressForGame;
        }
        return pressesPanel();
    case DeviceEvent::Kind::Release:
        if (buttonIndex(event.button) < _down.size()) {
            _down[buttonIndex(event.button)] = false;
        }
        if (event.button == DeviceEvent::Button::Left) {
            // Reads the owner and resets it in one step, so one press accounts for one release.
            return !std::exchange(_pressForGame, false);
        }
        return WantsPointer();
    case DeviceEvent::Kind::Wheel:
        // Steps add up until the next frame uses them, so several wheel events within one frame
        // all count.
        io.MouseWheel += event.wheel.y;
        io.MouseWheelH += event.wheel.x;
        return WantsPointer();
    case DeviceEvent::Kind::Text:
        io.AddInputCharactersUTF8(event.text.c_str());
        return WantsKeyboard();
    case DeviceEvent::Kind::KeyDown:
    case DeviceEvent::Kind::KeyUp: {
        const int key = keyIndex(event.key);
        // A key that goes down and up between two frames stays set in KeysDown, and its release
        // waits in _keysReleased. Clearing it at once would hide the whole stroke from NewFrame.
        if (event.kind == DeviceEvent::Kind::KeyDown) {
            io.KeysDown[key] = true;
            _keysPressed.insert(key);
        } else if (_keysPressed.contains(key)) {
            _keysReleased.insert(key);
        } else {
            io.KeysDown[key] = false;
        }
        // Remembers Ctrl from any key event since the last frame, so a quick Ctrl+C whose keys are
        // all up again by the next frame still counts as a shortcut.
        _ctrlSeen |= event.ctrl;
        _ctrlHeld = event.ctrl;
        io.KeyShift = event.shift;
        io.KeyAlt = event.alt;
        io.KeySuper = event.super;
        return WantsKeyboard();
    }
    }
    return false;
}

bool PanelHost::WantsPointer() const
{
    // WantCaptureMouse is worked out in NewFrame, so this answer is as old as the last frame.
    return _windowSize && ImGui::GetIO().WantCaptureMouse;
}

// What the panels report hovering is from the last frame, and the pointer may have jumped since, in one motion with
// the press: the panels' own rectangles decide. An open pop-up takes every press, to close it.
bool PanelHost::pressesPanel() const
{
    if (!_windowSize) {
        return false;
    }
    // The two flags make ImGui ignore the id and look for any pop-up at any level.
    if (ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel)) {
        return true;
    }
    const ImVec2 at = ImGui::GetIO().MousePos;
    for (const ImGuiWindow* window : GImGui->Windows) {
        // Windows that are closed, hidden or deaf to the mouse let the press through. Child
        // windows are skipped below because they lie within a parent that is tested itself.
        const bool hears = window->Active && !window->Hidden && (window->Flags & ImGuiWindowFlags_NoMouseInputs) == 0;
        if (hears && (window->Flags & ImGuiWindowFlags_ChildWindow) == 0 && window->Rect().Contains(at)) {
            return true;
        }
    }
    return false;
}

bool PanelHost::WantsKeyboard() const
{
    return _windowSize && ImGui::GetIO().WantCaptureKeyboard;
}

void PanelHost::Frame()
{
    // The second test stops a subscriber of OnPanels from starting a frame inside the one being
    // built.
    if (!_windowSize || _inFrame) {
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    const engine::Vec2 size = _windowSize();
    // A window without area, such as a minimised one, counts as one point by one, so that later
    // divisions by the size hold.
    io.DisplaySize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    // ImGui needs a step above zero. A delta of 0 becomes 0.001 s, and a stall of 3 s becomes 0.25
    // s.
    io.DeltaTime = std::clamp(engine::Time::RealDelta(), 1.0f / 1000.0f, LongestFrame);
    for (std::size_t button = 0; button < _down.size(); ++button) {
        // A click that began and ended since the last frame shows as down for this frame, and as
        // up in the next because _pressed is cleared here.
        io.MouseDown[button] = _pressed[button] || _down[button];
        _pressed[button] = false;
    }
    io.KeyCtrl = _ctrlSeen || _ctrlHeld;
    _ctrlSeen = false;
    ImGui::NewFrame();
    // NewFrame has now read these keys as down, so they can be let go. The next NewFrame sees the
    // release.
    for (const int key : _keysReleased) {
        io.KeysDown[key] = false;
    }
    _keysPressed.clear();
    _keysReleased.clear();
    _inFrame = true;
    OnPanels.Raise();
    _inFrame = false;
    // Closes the frame and prepares the draw data that collect reads, which is valid only until
    // the next NewFrame.
    ImGui::Render();
    collect();
}

void PanelHost::collect()
{
    _overlay.Clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<engine::OverlayVertex> vertices;
    std::vector<int> indices;
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // A callback brings no triangles. An empty command has to be skipped as well, since
            // the lowest and highest index of no elements could not be read below.
            if (command.UserCallback || command.ElemCount == 0) {
                continue;
            }
            vertices.clear();
            indices.clear();
            // Only the vertices that the command uses, so that its indices start from nought.
            const ImDrawIdx* first = commands.IdxBuffer.Data + command.IdxOffset;
            // With a VtxOffset of 0, the indices 40, 41, 42, 40, 42, 43 copy vertices 40 to 43 and
            // become 0, 1, 2, 0, 2, 3.
            const auto [lowest, highest] = std::minmax_element(first, first + command.ElemCount);
            for (unsigned index = command.VtxOffset + *lowest; index <= command.VtxOffset + *highest; ++index) {
                const ImDrawVert& vertex = commands.VtxBuffer[static_cast<int>(index)];
                // The shifts come from ImGui's own macros, so the channels come out right
                // whichever packing order it is built with. Each cast keeps just the low byte.
                const ImU32 color = vertex.col;
                vertices.push_back({{vertex.pos.x, vertex.pos.y},
                                    {vertex.uv.x, vertex.uv.y},
                                    {static_cast<std::uint8_t>(color >> IM_COL32_R_SHIFT),
                                     static_cast<std::uint8_t>(color >> IM_COL32_G_SHIFT),
                                     static_cast<std::uint8_t>(color >> IM_COL32_B_SHIFT),
                                     static_cast<std::uint8_t>(color >> IM_COL32_A_SHIFT)}});
            }
            // VtxOffset was already applied when the vertices were picked, so only the lowest
            // index is taken off here.
            for (unsigned element = 0; element < command.ElemCount; ++element) {
                indices.push_back(static_cast<int>(first[element] - *lowest));
            }
            // The four numbers are left, top, right and bottom, not a position and a size.
            const ImVec4& clip = command.ClipRect;
            const int texture = static_cast<int>(reinterpret_cast<std::intptr_t>(command.TextureId));
            _overlay.Add(vertices, indices, texture, {{clip.x, clip.y}, {clip.z, clip.w}});
        }
    }
}

} // namespace devtools
