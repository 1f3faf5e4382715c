#pragma once

#include "data/quests/QuestData.h"
#include "data/quests/QuestTier.h"
#include "data/saves/GameData.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>

namespace data {

/// The seconds that the player must still last to complete a survive quest.
struct SurviveQuestTime {
    std::string ID;
    double Seconds = 0.0;
};

/// The news of a completed quest. Whoever shows it must call both functions: the next notice waits for `OnHidden`.
struct QuestNotice {
    std::string Description;
    std::function<void()> OnShown;
    std::function<void()> OnHidden;
};

/// Runs the quests: hands them out, matches the game's progress reports against them, announces those that are
/// completed, and counts down the wait before each tier's next one. Their lasting state is in the profile.
class QuestService final : public engine::Component {
public:
    using RunProgress = std::map<std::string, int, std::less<>>;

    /// Creates the service on a kept object of its own.
    static QuestService& CreateIns();
    /// Loads the catalogues and picks the profile's quests up where they were left.
    engine::Task<> Init();

    /// Puts a notice on screen.
    engine::Callback<const QuestNotice&> ShowNotice;

    /// Adds `value` to every active quest that asks for exactly this.
    void TrackingQuestProgress(ActionType action, TargetType target, bool haveCondition, ConditionType condition,
                               int value);
    /// The same for one quest only.
    void TrackingQuestProgress(std::string_view questID, ActionType action, TargetType target, bool haveCondition,
                               ConditionType condition, int value);

    /// Hands out the three starter quests, unless some quest is active.
    void InstanceFirstQuestList();
    /// Paying the prize is the caller's job.
    void ClaimQuest(const std::string& id);
    /// The caller goes on to `CountdownQuest`.
    void SkipQuest(const std::string& id);
    /// Replaces the ended quests whose successors are due, and starts the countdowns of the others.
    void CountdownQuest();
    /// Hands out the quest's successor and gives its id; empty if there is none.
    std::string CreateNewQuest(const std::string& oldID);
    /// The seconds until the quest's tier gets its next one.
    double GetCurrentCountDownValueByID(std::string_view id) const;
    bool HaveQuestReadyClaimed() const;
    /// Whether a successor is due before the clock next shows that time. `dayOfWeek` counts from 1 for Sunday.
    bool HaveNewQuestBeforeThisTime(int hour, int minute, int dayOfWeek) const;

    /// Null for an unknown id.
    const QuestData* GetQuestDataByID(std::string_view id) const;
    static const QuestData* GetQuestDataInListByID(std::string_view id, const std::vector<QuestData>& listQuest);
    bool IsOneGameMode(std::string_view id) const;
    bool IsSurviveQuest(std::string_view id) const;
    /// What each tier can still draw in its current pass through the catalogue.
    std::vector<QuestData> QuestEasyData() const { return undrawnQuests(QuestTier::Easy); }
    std::vector<QuestData> QuestMediumData() const { return undrawnQuests(QuestTier::Medium); }
    std::vector<QuestData> QuestHardData() const { return undrawnQuests(QuestTier::Hard); }

    // The progress of one-game quests in the current run

    const RunProgress& ProgressOneGameQuest() const { return _progressOneGameQuest; }
    void SetProgressOneGameQuest(RunProgress progress) { _progressOneGameQuest = std::move(progress); }
    void ClearProgressOneGameQuest() { _progressOneGameQuest.clear(); }
    /// -1 when there is none.
    int GetProgressQuestOneGameByID(std::string_view id) const;
    void ResetProgressQuestOneGameByID(std::string_view id);
    std::optional<std::vector<GameData::ProgressQuest>> SaveProgressOneGameToGameData() const;
    /// Gives what is left of the survive quests among them.
    std::vector<SurviveQuestTime>
    LoadProgressOneGameFromGameData(const std::optional<std::vector<GameData::ProgressQuest>>& list);
    /// The active survive quests that have no stored progress, each with its whole time.
    std::vector<SurviveQuestTime> GetListQuestIDHaveSurviveType() const;
    std::vector<std::string> GetQuestSurviveInProfileByConditionType(ConditionType condition) const;

private:
    void Update() override;

    std::vector<QuestData> undrawnQuests(QuestTier tier) const;
    void restartExhaustedTier(QuestTier tier);
    std::string drawRandomQuest(QuestTier tier);
    /// The tier's next starter quest, or else one drawn at random; empty when there is none.
    std::string drawSuccessor(QuestTier tier);
    void updateProgressQuest(const QuestData& quest, int value);
    /// Null when the quest has no target at its level: a profile saved with more unlock stages than the tables have.
    std::optional<int> targetOf(const QuestData& quest) const;
    void showNextNotice();

    /// The three catalogues: easy, medium, hard.
    std::vector<QuestData> _allQuestInGame;
    /// The seconds until a tier's next quest, for the tiers that are waiting for one.
    std::map<QuestTier, double> _countdowns;
    RunProgress _progressOneGameQuest;
    std::deque<std::string> _waitingNotices;
    bool _isNoticeShowing = false;
};

} // namespace data
