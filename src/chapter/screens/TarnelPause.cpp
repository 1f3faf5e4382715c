/*
 * Runs the pause popup: it fills the skill grid from the data it was opened with, opens a detail
 * popup for a tapped skill, and leaves by way of the data's callbacks.
 */
#include "chapter/screens/TarnelPause.h"

#include "chapter/draft/TarnelSkillDetail.h"
#include "chapter/screens/RunExit.h"
#include "chapter/screens/SkillGrid.h"
#include "foundation/C.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XButton.h"

namespace chapter {

using foundation::SceneManager;

TarnelPause::TarnelPause(const Layout& layout) : _skills(layout.skills)
{
    layout.skills.OnTapped.Subscribe(this, &TarnelPause::openDetail);
    layout.resume.OnClicked.Subscribe(this, &TarnelPause::resume);
    layout.home.OnClicked.Subscribe(this, [this] { RunExit::AfterAd(_data, &Data::OnHome); });
}

void TarnelPause::OnActive(const foundation::DataPtr&)
{
    _data = foundation::ArgumentOf<Data>(*this);
    _skills.Populate(_data->Entries);
}

void TarnelPause::OnHidden()
{
    // The data is shared, so emptying the callbacks releases what they captured even if someone
    // else still holds the data.
    _data->OnResume = nullptr;
    _data->OnHome = nullptr;
}

void TarnelPause::openDetail(size_t index)
{
    const auto args = std::make_shared<TarnelSkillDetail::Args>();
    args->Entry = _data->Entries.at(index);
    SceneManager::Popup(C::Scenes::TarnelSkillDetail, true, args);
}

void TarnelPause::resume()
{
    // Called before the close, since `OnHidden` empties this callback.
    _data->OnResume();
    SceneManager::Close(true, SceneName());
}

} // namespace chapter
