/*
 * Picks the picture of the current chapter, once when built and again on each background change
 * event, and hands its name to the callback.
 */
#include "common/UIBackground.h"

#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/events/EventObsever.h"

namespace common {

UIBackground::UIBackground(std::vector<std::string> pictures, std::function<void(const std::string&)> show)
    : _pictures(std::move(pictures)), _show(std::move(show))
{
    foundation::EventObsever::RegisterEvent<foundation::GameEvent::GE_CHANGE_BACKGROUND>(
        this, &UIBackground::changeBackgroundByChapter);
    changeBackgroundByChapter();
}

void UIBackground::changeBackgroundByChapter()
{
    const auto chapter = static_cast<std::size_t>(G::ProfileService().CurrentChapterId());
    // With three pictures, chapter 2 shows the last and chapter 3 the first; a negative id becomes
    // huge in the cast and also gets the first. The list must hold at least one, or `at` throws.
    _show(_pictures.at(chapter < _pictures.size() ? chapter : 0));
}

} // namespace common
