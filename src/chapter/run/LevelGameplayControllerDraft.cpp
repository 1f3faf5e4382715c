/*
 * Enemies removed from the field pay experience into the run, and each level gained is passed to
 * the scheduler, which first signals a telegraph and later asks for a draft. Opening a draft
 * pauses the run, freezes time and shows cards drawn from the skill pool. A pick changes the stats
 * and the skill runtime and uses up one pending draft; once the screen has closed, the next
 * pending draft opens or the chain ends. A win that arrives in between waits in _winPending until
 * the chain is over.
 */
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "chapter/LevelData.h"
#include "chapter/draft/LevelUpDraftScheduler.h"
#include "chapter/draft/LevelXpConfig.h"
#include "chapter/draft/SkillConfig.h"
#include "chapter/draft/SkillPool.h"
#include "chapter/draft/SkillSystem.h"
#include "chapter/run/LevelGameplayController.h"
#include "chapter/run/RunHud.h"
#include "chapter/skills/SkillRuntime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/TimeFreeze.h"
#include "foundation/TimeScaler.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "player/Gun.h"
#include "player/RunWiring.h"
#include "player/pickups/LevelUpEffect.h"

#include <algorithm>

namespace chapter {

using engine::Log;

namespace {
constexpr int CardsPerDraft = 3;
}

void LevelGameplayController::setupDrafts()
{
    _skillPool = std::make_unique<SkillPool>(LevelData::Skills(), &LevelData::SkillConfig());
    _skillPool->MaxBounceProvider = [this] { return currentMaxBounce(); };

    // The conditions are callbacks, so the scheduler gets the state of the moment it asks, not the
    // state at setup.
    LevelUpDraftScheduler::Conditions conditions;
    conditions.isBlocked = [this] { return _paused || saOn(); };
    conditions.isEnded = [this] { return _levelEnded; };
    _scheduler = std::make_unique<LevelUpDraftScheduler>(_arena.Field(), _stage.Gun.GetObject(),
                                                         LevelData::SkillConfig(), std::move(conditions));
    _wiring->Connect(_scheduler->OnTelegraph, this, &LevelGameplayController::onLevelUpTelegraph);
    _wiring->Connect(_scheduler->OnOpenDraft, this, &LevelGameplayController::openCardDraft);
    _wiring->Connect(_scheduler->OnPendingChanged, this, &LevelGameplayController::refreshLvUpBadge);

    // The scheduler has to exist by now, since level-ups are delivered straight to it. The last
    // call of this method fills the bar before any experience has been earned.
    _runXp.Configure(&LevelData::Xp());
    _runXp.OnLevelUp.Subscribe(_scheduler.get(), &LevelUpDraftScheduler::NotifyLevelUp);
    _wiring->Connect(_runXp.OnChanged, this, &LevelGameplayController::refreshXpUi);
    _wiring->Connect(_arena.Field().OnRemoved, this, &LevelGameplayController::onEnemyRemoved);
    refreshXpUi();
}

// Pays for a removal whatever its cause. An object that is not a block has no name to look up, so
// the table is asked with an empty one.
void LevelGameplayController::onEnemyRemoved(battle::IBattleObject& obj)
{
    const battle::Block* block = obj.AsBlock();
    _runXp.AddXp(LevelData::Xp().GetXpForBlock(block ? battle::NameOf(block->BlockType()) : std::string_view{}));
}

void LevelGameplayController::refreshXpUi()
{
    _hud.ShowXp(_runXp.Level(), _runXp.Progress());
}

void LevelGameplayController::onLevelUpTelegraph()
{
    auto& burst = player::LevelUpEffect::Spawn(_arena.Effects(), characterPosition());
    burst.PlayInPlace();
    burst.OnComplete = [] { G::AudioPlayer().PlaySound(C::AudioIds::Sound::LevelUp); };
    _hud.StartXpGlow();
    Log::Info("[LevelGameplayController] Level-up telegraph — draft deferred to a safe moment.");
}

// Only puts the glow out; onLevelUpTelegraph lights it. When the count falls from 2 to 1 the glow
// stays, because a draft is still owed.
void LevelGameplayController::refreshLvUpBadge(int pending)
{
    if (pending <= 0) {
        _hud.StopXpGlow();
    }
}

// Serves the first hand and each reroll. The number beside a skill is the level the pick would
// bring: one already picked twice is offered as 3.
std::vector<CardDraft::Choice> LevelGameplayController::drawChoices()
{
    std::vector<CardDraft::Choice> choices;
    for (const SkillDef* def : _skillPool->Draw(CardsPerDraft, _runXp.Level())) {
        choices.push_back({def, _skillPool->TimesPicked(def->Id) + 1});
    }
    return choices;
}

void LevelGameplayController::openCardDraft()
{
    const auto data = std::make_shared<CardDraft::Data>();
    data->Choices = drawChoices();
    // With nothing left to offer, no screen would open and so none would close to carry the chain
    // on. The chain is ended here instead, which also resumes a run paused by an earlier draft and
    // shows a win that was waiting.
    if (data->Choices.empty()) {
        _scheduler->ClearPending();
        endDraftChain(false);
        return;
    }
    _draftOpen = true;
    pauseGameplay();
    _freeze.Engage();

    data->ChapterId = _chapterId;
    data->Level = _runXp.Level();
    data->OnPick = whileRunning([this](const SkillDef& def) { onSkillPicked(def); });
    data->OnReroll = whileRunning([this] { return drawChoices(); });
    data->OnClosed = whileRunning([this] { _levelTasks.Start(afterDraftClosed()); });
    engine::Camera::Main().SetBlurred(true);
    foundation::SceneManager::Popup(C::Scenes::TarnelSkillDraft, true, data);
    Log::Info("[LevelGameplayController] Skill draft opened at level {}", data->Level);
}

// The pick is marked before TimesPicked is read, so the runtime gets the count with this pick in
// it. ConsumePick has to run before the screen closes, because afterDraftClosed decides by the
// pending count.
void LevelGameplayController::onSkillPicked(const SkillDef& def)
{
    _skillPool->MarkPicked(def);
    const std::string summary = SkillSystem(_runStats, _stage.PowerUpStats).Apply(def);
    _skillRuntime->OnSkillPicked(def, _skillPool->TimesPicked(def.Id));
    Log::Info("[LevelGameplayController] Skill picked: {}", summary);
    playSkillPickedFx();
    _scheduler->ConsumePick();
}

void LevelGameplayController::playSkillPickedFx()
{
    if (foundation::TimeScaler::IsPaused()) {
        G::AudioPlayer().PlaySound(C::AudioIds::Sound::LevelUp);
    }
}

engine::Task<> LevelGameplayController::afterDraftClosed()
{
    // The screen is still closing, and cannot be opened again within this call.
    co_await engine::NextFrame();
    if (_scheduler->Pending() > 0) {
        openCardDraft();
    } else {
        _scheduler->NotifyDraftChainDone();
        endDraftChain(true);
    }
}

// `ramped` asks for time to come back gradually after a real draft. An ended run gets a plain
// release instead, as does a chain that ended without cards.
void LevelGameplayController::endDraftChain(bool ramped)
{
    _draftOpen = false;
    if (ramped && !_levelEnded) {
        const SkillConfig& config = LevelData::SkillConfig();
        // Protection covers the ramp and the grace after it: with 0.5 s and 1 s, onLose takes no
        // life for 1.5 s.
        _invincibleUntil = engine::Time::Now() + config.LevelUpResumeRampSeconds + config.LevelUpResumeGraceSeconds;
        _freeze.ReleaseOver(config.LevelUpResumeRampSeconds);
    } else {
        _freeze.Release();
    }
    // A waiting win goes first, since a won run must not resume below its end screen.
    if (_winPending) {
        showLevelComplete();
    } else if (_paused) {
        resumeGameplay();
    }
}

std::vector<SkillLearned::Entry> LevelGameplayController::learnedSkills() const
{
    std::vector<SkillLearned::Entry> entries;
    for (const SkillDef* def : _skillPool->OwnedSkills()) {
        entries.push_back({def, _skillPool->TimesPicked(def->Id)});
    }
    return entries;
}

std::string LevelGameplayController::acquiredSkillsForTracking() const
{
    std::vector<const SkillDef*> skills = _skillPool->OwnedSkills();
    skills.erase(std::unique(skills.begin(), skills.end()), skills.end());
    std::string ids;
    for (const SkillDef* def : skills) {
        ids += (ids.empty() ? "" : ", ") + def->Id;
    }
    return ids;
}

} // namespace chapter
