/*
 * Follows a quest from tracked progress to its successor: reports raise the score, a completed
 * quest gives a notice, and claiming or skipping a quest starts a wait, after which another of its
 * tier takes the place. The service does the counting, while the active quests and their levels
 * are kept in the profile and so outlast a restart. Counts that hold within one game are kept
 * apart and can be handed over to the saved run. The fixture activates the starter quests and
 * collects the notices.
 */
#include "data/quests/QuestService.h"

#include "engine/core/Time.h"
#include "foundation/C.h"
#include "platform/Preferences.h"
#include "support/DataTest.h"

#include <set>

namespace {

using namespace data;
using platform::Preferences;
using testing::ElementsAre;

constexpr double WaitSeconds = C::GameConfig::FirstCountdown;
// Clock.Advance takes seconds and SkipHours takes hours, so the same wait is kept in both units.
constexpr double WaitHours = WaitSeconds / 3600.0;

/// The starter quests are active. The easy and the hard one both count kills, the hard one within one game.
class QuestServiceTest : public DataTest {
protected:
    QuestServiceTest()
    {
        Quests().InstanceFirstQuestList();
        Quests().ShowNotice = [this](const QuestNotice& notice) { Notices.push_back(notice); };
    }

    static QuestService& Quests() { return G::QuestService(); }
    static std::string Easy() { return Profile().GetAllQuestID().at(0); }
    // Takes the target of level 0, so it fits quests whose level has not been raised by unlocks.
    static int Target(const std::string& id) { return Quests().GetQuestDataByID(id)->TargetScore.at(0); }
    static void Kill(int count)
    {
        Quests().TrackingQuestProgress(ActionType::Destroy, TargetType::AllEnemy, false, ConditionType::None, count);
    }

    std::vector<QuestNotice> Notices;
};

TEST_F(QuestServiceTest, AReportCountsOnlyWhereAllOfItMatches)
{
    ASSERT_THAT(Profile().GetAllQuestID(), ElementsAre("Easy01", "Medium01", "Hard01"));
    Quests().TrackingQuestProgress(ActionType::Destroy, TargetType::AllEnemy, true, ConditionType::None, 5);
    Quests().TrackingQuestProgress(ActionType::Destroy, TargetType::Sushi, false, ConditionType::None, 5);
    // This report names its quest, so the 2 reach Hard01 alone. With the one kill that follows,
    // its count within the game is 3, while its score in the profile stays 0.
    Quests().TrackingQuestProgress("Hard01", ActionType::Destroy, TargetType::AllEnemy, false, ConditionType::None, 2);
    Kill(1);
    EXPECT_EQ(Profile().GetProgressScoreByID("Easy01"), 1);
    EXPECT_EQ(Profile().GetProgressScoreByID("Medium01"), 0);
    EXPECT_EQ(Profile().GetProgressScoreByID("Hard01"), 0);
    EXPECT_EQ(Quests().GetProgressQuestOneGameByID("Hard01"), 3);
    EXPECT_FALSE(Quests().HaveQuestReadyClaimed());
}

TEST_F(QuestServiceTest, QuestsThatJumpPastTheirTargetCompleteOnceAndAreAnnouncedInTurn)
{
    const int kills = Target("Easy01") + Target("Hard01");
    Kill(kills);
    // Completed quests stop counting. With targets of 10 and 20 the first report would give both
    // 30, past either target, and the second would leave them at 30.
    Kill(kills);
    EXPECT_EQ(Profile().GetProgressScoreByID("Easy01"), kills);
    EXPECT_EQ(Profile().GetProgressScoreByID("Hard01"), kills);
    EXPECT_TRUE(Quests().HaveQuestReadyClaimed());
    EXPECT_FALSE(Preferences::HasKey("new_questHard01"));
    EXPECT_TRUE(Preferences::HasKey("new_questMedium01"));

    for (const char* id : {"Easy01", "Hard01"}) {
        ASSERT_EQ(Notices.size(), 1u);
        // Notices is emptied before OnHidden runs, because OnHidden puts the next notice into it.
        // The notice is copied, since the vector it came from ends with this statement.
        const QuestNotice notice = std::exchange(Notices, {}).front();
        EXPECT_THAT(notice.Description, testing::HasSubstr(std::to_string(Target(id))));
        notice.OnHidden();
    }
    EXPECT_TRUE(Notices.empty());
}

TEST_F(QuestServiceTest, AQuestWithoutATargetAtItsLevelIsLeftAlone)
{
    // As a profile saved when the tables had more unlock stages would have them.
    Profile().UpdateNewQuest("Medium10", "Medium01");
    for (auto& quest : Profile().ListProgressQuest()) {
        quest.LevelQuest = quest.ID == "Medium10" ? -1 : 99;
    }
    Kill(1000);
    EXPECT_EQ(Profile().GetProgressScoreByID("Easy01"), 0);
    EXPECT_EQ(Quests().GetProgressQuestOneGameByID("Hard01"), -1);
    EXPECT_FALSE(Quests().HaveQuestReadyClaimed());
    EXPECT_TRUE(Quests().GetListQuestIDHaveSurviveType().empty());
    EXPECT_TRUE(Quests().LoadProgressOneGameFromGameData(std::vector{GameData::ProgressQuest{"Medium10", 3}}).empty());
    EXPECT_TRUE(Notices.empty());
}

TEST_F(QuestServiceTest, QuestLevelsThatNoPlayReachesComeBackInRange)
{
    RestartWith([](ProfileData& profile) {
        // Three unlocked kinds allow quest levels 0 to 2, so 99 and 1 << 30 come back as 2, and -4
        // as 0.
        profile.BlockTypeUnlocked = 3;
        profile.CurrentEasyQuestLevel = 99;
        profile.CurrentMediumQuestLevel = 2;
        profile.CurrentHardQuestLevel = -4;
        profile.ListProgressQuest.at(0).LevelQuest = 1 << 30;
    });
    EXPECT_EQ(Profile().CurrentEasyQuestLevel(), 2);
    EXPECT_EQ(Profile().CurrentMediumQuestLevel(), 2);
    EXPECT_EQ(Profile().CurrentHardQuestLevel(), 0);
    EXPECT_EQ(Profile().GetLevelQuestByID("Easy01"), 2);
    Kill(Quests().GetQuestDataByID("Easy01")->TargetScore.at(2));
    EXPECT_TRUE(Quests().HaveQuestReadyClaimed());
}

TEST_F(QuestServiceTest, QuestsOfNoRowGiveWayToQuestsOfTheirTier)
{
    RestartWith([](ProfileData& profile) {
        profile.ListProgressQuest.at(1).ID = "Medium999";
        profile.QuestEasyDone = {"Easy999", "Easy01"};
        profile.StartupQuestPool->QuestHard = {"Hard999"};
    });
    const std::vector<std::string> active = Profile().GetAllQuestID();
    ASSERT_EQ(active.size(), 3u);
    for (const std::string& id : active) {
        EXPECT_NE(Quests().GetQuestDataByID(id), nullptr) << id;
    }
    EXPECT_EQ(Profile().GetDifficultQuestByID(active[1]), QuestTier::Medium);
    EXPECT_THAT(Profile().QuestEasyDone(), ElementsAre("Easy01"));
    EXPECT_TRUE(Profile().GetQuestIDInStartupPackageByDifficult(QuestTier::Hard).empty());

    // Progress for the unknown quest is ignored and that of Hard01 restored. The result lists
    // survive quests, so it is empty here.
    EXPECT_TRUE(Quests().LoadProgressOneGameFromGameData({{{"Hard999", 4}, {"Hard01", 2}}}).empty());
    EXPECT_EQ(Quests().GetProgressQuestOneGameByID("Hard999"), -1);
    EXPECT_EQ(Quests().GetProgressQuestOneGameByID("Hard01"), 2);
}

TEST_F(QuestServiceTest, TheWaitForASuccessorOutlastsARestartAndRunsInAPausedGame)
{
    Quests().ClaimQuest("Easy01");
    EXPECT_EQ(Quests().GetCurrentCountDownValueByID("Easy01"), WaitSeconds);
    Kill(1);
    EXPECT_EQ(Profile().GetProgressScoreByID("Easy01"), 0);

    // The time spent closed counts towards the wait. About five seconds are left, and the
    // tolerance covers the time that restarting takes.
    Restart([&] { Clock.Advance(WaitSeconds - 5.0); });
    EXPECT_NEAR(Quests().GetCurrentCountDownValueByID("Easy01"), 4.0, 1.0);
    // At scale 0 game time stands still, so the successor can come only if the wait runs on
    // unscaled time.
    engine::Time::SetScale(0.0f);
    Wait(6);
    EXPECT_THAT(Profile().GetAllQuestID(), ElementsAre("Easy02", "Medium01", "Hard01"));

    Quests().SkipQuest("Hard01");
    Restart([&] { SkipHours(WaitHours + 1); });
    EXPECT_THAT(Profile().GetAllQuestID(), ElementsAre("Easy02", "Medium01", "Hard02"));
    EXPECT_FALSE(Profile().IsClaimedQuestByID("Hard02"));
}

TEST_F(QuestServiceTest, AnOvertakenCountdownLeavesTheSuccessorAlone)
{
    Quests().ClaimQuest("Easy01");
    Clock.Advance(WaitSeconds - 2.0);
    // This starts a countdown with two seconds left. The second call finds the wait over and
    // brings in Easy02. If the first countdown still runs out during the wait below, it must not
    // replace the quest once more.
    Quests().CountdownQuest();
    SkipHours(1);
    Quests().CountdownQuest();
    Wait(3);
    EXPECT_EQ(Easy(), "Easy02");
}

TEST_F(QuestServiceTest, AWaitStartedUnderAClockYearsAheadIsOverOnceTheClockIsRight)
{
    constexpr double Years = 24.0 * 365 * 12;
    SkipHours(Years);
    Quests().ClaimQuest("Easy01");
    SkipHours(-Years);
    // The wait now seems to end twelve years ahead, far beyond its real length, so it is taken as
    // over instead of holding the place that long.
    Quests().CountdownQuest();
    EXPECT_EQ(Easy(), "Easy02");
}

TEST_F(QuestServiceTest, ATierDrawsItsWholeCatalogueBeforeRepeatingAndLevelsFollowTheUnlocks)
{
    const auto replace = [&] {
        Quests().ClaimQuest(Easy());
        SkipHours(WaitHours + 1);
        Quests().CountdownQuest();
        return Easy();
    };
    // However high the score, one call unlocks one kind, so the quests drawn later stand at level
    // 1.
    Profile().CheckAndUnlockNextBlockType(1'000'000);
    // The startup package is handed out first and has to be used up before draws come from the
    // catalogue.
    while (!Profile().StartupQuestPool()->QuestEasy.empty()) {
        replace();
    }
    const std::size_t catalogue = Quests().QuestEasyData().size();
    for (int pass = 0; pass < 2; ++pass) {
        std::set<std::string> drawn;
        for (std::size_t i = 0; i < catalogue; ++i) {
            drawn.insert(replace());
        }
        EXPECT_EQ(drawn.size(), catalogue);
    }
    EXPECT_EQ(Profile().GetLevelQuestByID(Easy()), 1);
}

TEST_F(QuestServiceTest, AResumedRunKnowsWhatIsLeftOfASurviveQuest)
{
    EXPECT_FALSE(Quests().SaveProgressOneGameToGameData());
    Profile().UpdateNewQuest("Easy10", "Easy01");
    const QuestData& quest = *Quests().GetQuestDataByID("Easy10");
    EXPECT_EQ(Quests().GetListQuestIDHaveSurviveType().at(0).Seconds, Target(quest.ID));
    EXPECT_THAT(Quests().GetQuestSurviveInProfileByConditionType(quest.ConditionType), ElementsAre(quest.ID));
    Quests().TrackingQuestProgress(quest.ID, quest.ActionType, quest.TargetType, true, quest.ConditionType, 7);
    Kill(3);

    const auto saved = Quests().SaveProgressOneGameToGameData();
    Quests().ClearProgressOneGameQuest();
    EXPECT_EQ(Quests().GetProgressQuestOneGameByID("Hard01"), -1);
    // With a target of 60 and 7 seconds reported, 53 would be left to survive. The count of Hard01
    // returns as well, but it is no survive quest and so is not in the list.
    const std::vector<SurviveQuestTime> left = Quests().LoadProgressOneGameFromGameData(saved);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Seconds, Target(quest.ID) - 7);
    EXPECT_EQ(Quests().GetProgressQuestOneGameByID("Hard01"), 3);
}

TEST_F(QuestServiceTest, TellsWhetherASuccessorComesBeforeANotification)
{
    // It is Monday noon, so the successor is due at about four.
    constexpr int Monday = 2;
    constexpr int Saturday = 7;
    EXPECT_FALSE(Quests().HaveNewQuestBeforeThisTime(17, 0, Monday));
    EXPECT_TRUE(Quests().HaveNewQuestBeforeThisTime(13, 0, Saturday));
    Quests().ClaimQuest("Easy01");
    EXPECT_FALSE(Quests().HaveNewQuestBeforeThisTime(15, 30, Monday));
    EXPECT_TRUE(Quests().HaveNewQuestBeforeThisTime(17, 0, Monday));
    // Nine o'clock has already passed at noon, so it means next Monday, when the successor has
    // long been due.
    EXPECT_TRUE(Quests().HaveNewQuestBeforeThisTime(9, 0, Monday));
}

} // namespace
