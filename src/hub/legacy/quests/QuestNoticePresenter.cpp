#include "hub/legacy/quests/QuestNoticePresenter.h"

#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/quests/NoticeCompleteQuest.h"

#include <algorithm>

namespace hub::legacy {

using foundation::SceneManager;

namespace {

constexpr std::string_view Notice = C::Scenes::NoticeCompleteQuest;

bool mainSceneIsAlone()
{
    return SceneManager::TopTakesInput() && SceneManager::StackNames().size() == 1;
}

bool dialogIsOpenToo()
{
    return SceneManager::StackNames().size() > 2;
}

/// Also true of a notice that a change of scene swept away before it had loaded.
bool noticeIsGone()
{
    return SceneManager::TopTakesInput() && std::ranges::count(SceneManager::StackNames(), Notice) == 0;
}

void open(const data::QuestNotice& notice)
{
    const auto argument = std::make_shared<NoticeCompleteQuest::NoticeData>();
    argument->Description = notice.Description;
    argument->OnShown = [shown = notice.OnShown](foundation::Controller&) { shown(); };
    SceneManager::View(Notice, false, false, argument, false);
}

} // namespace

void QuestNoticePresenter::AttachTo(data::QuestService& quests)
{
    auto& presenter = quests.GetObject().Add<QuestNoticePresenter>();
    quests.ShowNotice = [&presenter](const data::QuestNotice& notice) {
        presenter.StartTask(presenter.present(notice));
    };
}

engine::Task<> QuestNoticePresenter::present(data::QuestNotice notice)
{
    while (true) {
        // The blow that completed the quest may also end the run.
        co_await engine::NextFrame();
        co_await engine::Until(mainSceneIsAlone);
        open(notice);
        co_await engine::NextFrame();
        if (!dialogIsOpenToo()) {
            break;
        }
        // A dialog came up while the notice was loading.
        SceneManager::Close(false, Notice);
    }
    co_await engine::Until(noticeIsGone);
    notice.OnHidden();
}

} // namespace hub::legacy
