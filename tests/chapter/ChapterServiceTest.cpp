/*
 * Checks that chapter progress has no gaps, whether it is earned in play or read from a stored
 * profile, and that it survives a restart.
 */
#include "chapter/ChapterService.h"

#include "data/profile/ProfileService.h"
#include "support/GameTest.h"

namespace {

using ChapterServiceTest = GameTest;

TEST_F(ChapterServiceTest, CompletingAChapterCompletesThoseBeforeItAndUnlocksTheNext)
{
    EXPECT_TRUE(G::ChapterService().IsChapterUnlocked(0));
    EXPECT_FALSE(G::ChapterService().IsChapterUnlocked(1));
    // The best wave is kept, so 15 after 20 changes nothing, and chapter 99 is ignored. Completing
    // 2 opens 3 but not 4.
    G::ChapterService().CompleteChapter(2, 20);
    G::ChapterService().CompleteChapter(2, 15);
    G::ChapterService().CompleteChapter(99, 50);
    Restart();
    EXPECT_TRUE(G::ChapterService().IsChapterCompleted(0));
    EXPECT_TRUE(G::ChapterService().IsChapterUnlocked(3));
    EXPECT_FALSE(G::ChapterService().IsChapterUnlocked(4));
    EXPECT_EQ(Profile().ChapterProgressList().at(2).HighestWaveReached, 20);
}

TEST_F(ChapterServiceTest, AGapInTheStoredProgressIsClosed)
{
    // Only chapter 2 is stored as completed. Loading must fill in those before it.
    RestartWith([](data::ProfileData& profile) { profile.Chapters = {{.ChapterId = 2, .Completed = true}}; });
    EXPECT_TRUE(G::ChapterService().IsChapterCompleted(1));
    EXPECT_FALSE(G::ChapterService().IsChapterCompleted(3));
}

} // namespace
