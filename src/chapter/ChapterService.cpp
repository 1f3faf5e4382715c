/*
 * Loads the chapter list and answers questions about it by joining each definition with the
 * progress entry of the same id in the profile. Unlocking is not stored: a chapter is open when
 * the one before it in the list is completed. Init must run first, and its steps build on each
 * other, as the repair can mark just those chapters that have an entry. Wave configurations are
 * read on first request and kept.
 */
#include "chapter/ChapterService.h"

#include "chapter/ConfigFile.h"
#include "data/profile/ProfileService.h"
#include "engine/core/Log.h"
#include "foundation/C.h"
#include "foundation/G.h"

namespace chapter {

using engine::Log;

namespace {

using Progress = data::ProfileData::ChapterProgress;

// Points into the profile's own list, so writing through it changes the profile; it still has to
// be saved afterwards.
Progress* findProgress(int chapterId)
{
    auto& list = G::ProfileService().ChapterProgressList();
    const auto found = std::ranges::find(list, chapterId, &Progress::ChapterId);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

void ChapterDef::Members(engine::JsonMembers& json)
{
    json.Required("Id", Id);
    json.Required("Name", Name);
    json("WaveConfig", WaveConfig);
    json("BackgroundImg", BackgroundImg);
    json("IslandImg", IslandImg);
}

void ChapterService::Init()
{
    loadConfig();
    reconcileProgress();
    repairUnlockInvariant();
}

const ChapterDef* ChapterService::GetChapter(int chapterId) const
{
    const int index = indexOfChapter(chapterId);
    return index < 0 ? nullptr : &_chapters[index];
}

bool ChapterService::IsChapterUnlocked(int chapterId) const
{
    const int index = indexOfChapter(chapterId);
    // Index 0 has no predecessor and is open from the start. An unknown id has index -1 and gets
    // the same answer.
    return index <= 0 || IsChapterCompleted(_chapters[index - 1].Id);
}

bool ChapterService::IsChapterCompleted(int chapterId) const
{
    const Progress* progress = findProgress(chapterId);
    return progress && progress->Completed;
}

// The reference stays good when other chapters are loaded later, because a std::map does not move
// its elements.
const WaveConfig& ChapterService::GetWaveConfig(int chapterId)
{
    if (const auto cached = _waveConfigCache.find(chapterId); cached != _waveConfigCache.end()) {
        return cached->second;
    }
    Log::Info("[ChapterService] Loading WaveConfig for chapter {}", chapterId);
    const ChapterDef* chapter = GetChapter(chapterId);
    const bool hasOwn = chapter && !chapter->WaveConfig.empty();
    // An unknown chapter falls back to the default waves, like one that names none.
    const auto json = FindConfigFile(hasOwn ? chapter->WaveConfig : C::ResourcePaths::Wave20Config);
    WaveConfig waves;
    if (json && !json->IsNull()) {
        waves = engine::FromJson<WaveConfig>(*json);
    } else {
        Log::Error("[ChapterService] WaveConfig missing for chapter {}", chapterId);
    }
    // An empty result is cached too, so a missing file is looked for and logged once per chapter.
    return _waveConfigCache[chapterId] = std::move(waves);
}

void ChapterService::CompleteChapter(int chapterId, int wavesCleared)
{
    const int index = indexOfChapter(chapterId);
    if (index < 0) {
        return;
    }
    completeFirst(index + 1);
    if (Progress* progress = findProgress(chapterId)) {
        // A replay that gets less far must not lower the record.
        progress->HighestWaveReached = std::max(progress->HighestWaveReached, wavesCleared);
    }
    G::ProfileService().SaveChapterProgress();
}

void ChapterService::loadConfig()
{
    if (const auto json = FindConfigFile(C::ResourcePaths::Chapters)) {
        engine::FromJson(json->At("Chapters"), _chapters);
    } else {
        Log::Error("[ChapterService] ChaptersConfig missing at {}", C::ResourcePaths::Chapters);
    }
}

void ChapterService::reconcileProgress()
{
    for (const ChapterDef& chapter : _chapters) {
        if (!findProgress(chapter.Id)) {
            G::ProfileService().ChapterProgressList().emplace_back().ChapterId = chapter.Id;
            G::ProfileService().SaveChapterProgress();
        }
    }
}

void ChapterService::repairUnlockInvariant()
{
    // Looks for the last completed chapter and fills the holes before it. With indices 0 and 3
    // completed out of five, last goes from 4 to 3 and completeFirst(3) marks 1 and 2. With none
    // completed it ends at 0, and with an empty list at -1; both change nothing.
    int last = ChapterCount() - 1;
    while (last > 0 && !IsChapterCompleted(_chapters[last].Id)) {
        --last;
    }
    if (completeFirst(last)) {
        G::ProfileService().SaveChapterProgress();
    }
}

bool ChapterService::completeFirst(int count)
{
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (Progress* progress = findProgress(_chapters[i].Id)) {
            // The exchange returns the old flag, so changed becomes true just when a chapter was
            // not completed before.
            changed |= !std::exchange(progress->Completed, true);
        }
    }
    return changed;
}

int ChapterService::indexOfChapter(int chapterId) const
{
    const auto found = std::ranges::find(_chapters, chapterId, &ChapterDef::Id);
    return found == _chapters.end() ? -1 : static_cast<int>(found - _chapters.begin());
}

} // namespace chapter
