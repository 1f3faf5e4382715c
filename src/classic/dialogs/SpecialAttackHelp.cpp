/*
 * Shows a card about special attacks and blurs the main camera meanwhile. OnActive turns the blur
 * on, and the close button's handler turns it off before it closes the screen. The blur belongs to
 * the camera and not to the card, so removing the card doesn't by itself clear it.
 */
#include "classic/dialogs/SpecialAttackHelp.h"

#include "engine/scene/Camera.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

void SpecialAttackHelp::OnActive(const foundation::DataPtr&)
{
    engine::Camera::Main().SetBlurred(true);
}

void SpecialAttackHelp::Close()
{
    engine::Camera::Main().SetBlurred(false);
    foundation::SceneManager::Close();
}

void BuildSpecialAttackHelp(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Special attack", kit::Purple);
    auto& katanas = kit::Row(dialog);
    for (const std::string_view katana : {"items/ktn001", "items/ktn003", "items/ktn005"}) {
        kit::Icon(katanas, katana, 220);
    }
    kit::Label(dialog, "Every katana has its own attack", kit::Strong);
    kit::Body(dialog, "Beat enemies inside your circle to fill the energy bar, then unleash the attack. Every enemy it "
                      "beats drops coins.");
    auto& help = root.Add<SpecialAttackHelp>();
    // Close is static and uses no member, so it can be subscribed as a plain function; the help
    // object is passed only as the subscriber.
    widgets::CloseButton(dialog).OnClicked.Subscribe(&help, SpecialAttackHelp::Close);
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(help, dialog.GetObject());
}

} // namespace classic
