/*
 * Offers a free retry or the way home after a lost run. Of its record it uses just the two
 * callbacks, which RunExit calls without an ad.
 */
#include "chapter/screens/LevelFailed.h"

#include "chapter/screens/RunExit.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

LevelFailed::LevelFailed(foundation::XButton& home, foundation::XButton& retry)
{
    home.OnClicked.Subscribe(this, &LevelFailed::OnKeyBack);
    retry.OnClicked.Subscribe(this, [this] { RunExit::Now(_data, &Data::OnRetry); });
}

void LevelFailed::OnActive(const foundation::DataPtr&)
{
    _data = foundation::ArgumentOf<Data>(*this);
}

void LevelFailed::OnHidden()
{
    // The record can outlive the showing through _data, so the callbacks are cleared to release
    // whatever they captured.
    _data->OnRetry = nullptr;
    _data->OnHome = nullptr;
}

void LevelFailed::OnKeyBack()
{
    RunExit::Now(_data, &Data::OnHome);
}

void BuildLevelFailed(engine::Object& root)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(root), "LEVEL FAILED", kit::Purple);
    kit::Icon(dialog, "ui/skull", 220);
    auto& buttons = kit::Row(dialog);
    // Both buttons are made before the constructor call, because the evaluation order of function
    // arguments, and so their order in the row, would be unspecified.
    auto& home = widgets::Button(buttons, "Home", {kit::Quiet, "ui/home"});
    auto& retry = widgets::Button(buttons, "Retry", {kit::Primary, "ui/retry"});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<LevelFailed>(home, retry), dialog.GetObject());
}

} // namespace chapter
