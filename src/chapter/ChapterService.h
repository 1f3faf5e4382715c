#pragma once

#include "chapter/waves/WaveConfig.h"

#include <map>

namespace chapter {

/// One chapter. Ids count up from 0 in list order.
struct ChapterDef {
    int Id = 0;
    std::string Name;
    /// The resource with its waves; empty for the default ones.
    std::string WaveConfig;
    /// Pictures for the menu.
    std::string BackgroundImg;
    std::string IslandImg;

    void Members(engine::JsonMembers& json);
};

/// The list of chapters and the player's way through it. What is completed is always a beginning of the list.
class ChapterService {
public:
    /// Reads the list and brings the profile's progress in line with it.
    void Init();

    const std::vector<ChapterDef>& Chapters() const { return _chapters; }
    int ChapterCount() const { return static_cast<int>(_chapters.size()); }
    /// Null for an unknown id.
    const ChapterDef* GetChapter(int chapterId) const;
    bool IsChapterUnlocked(int chapterId) const;
    bool IsChapterCompleted(int chapterId) const;
    const WaveConfig& GetWaveConfig(int chapterId);
    /// Also completes the chapters before it.
    void CompleteChapter(int chapterId, int wavesCleared);

private:
    void loadConfig();
    void reconcileProgress();
    void repairUnlockInvariant();
    /// True if that changed anything.
    bool completeFirst(int count);
    int indexOfChapter(int chapterId) const;

    std::vector<ChapterDef> _chapters;
    std::map<int, WaveConfig> _waveConfigCache;
};

} // namespace chapter
