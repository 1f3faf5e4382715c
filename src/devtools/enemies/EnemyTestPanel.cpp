/*
 * Draws the two side panels of the enemy test with Dear ImGui: spawning, scenarios and firing on
 * the left, status, skills, horde and tuning on the right. The draw methods read the config that
 * the panel holds by reference and write edits straight back, so the panel keeps no values of its
 * own. The small helpers at the top adapt the inspector's widgets to enums, flags, shares and path
 * types. Buttons in a row divide the width that is still free on their line, so the order of the
 * calls sets the layout.
 */
#include "devtools/enemies/EnemyTestPanel.h"

#include "chapter/LevelData.h"
#include "chapter/draft/SkillDef.h"
#include "data/tables/balance/MovePathType.h"
#include "devtools/enemies/EnemyTestConfig.h"
#include "devtools/enemies/EnemyTestController.h"
#include "devtools/panels/Inspector.h"
#include "devtools/panels/PanelHost.h"

#include <imgui.h>

namespace devtools {

using namespace inspector;

namespace {

// enumChoice casts the position of a name to the enum, so the order here has to follow the enum's;
// picking "Ring" stores the value 1. The same holds for SideNames.
constexpr std::array<std::string_view, 4> OriginNames{"FixedAbove", "Ring", "Side", "MouseClick"};
constexpr std::array<std::string_view, 4> SideNames{"Left", "Right", "Top", "Bottom"};
constexpr float Half = 0.5f;
// A share applies to the width still free on the line, so a row of three uses Third, Half and then
// no share. Of 300 points, leaving out the gaps, the first takes 102, the second half of the
// remaining 198, and the third the last 99.
constexpr float Third = 0.34f;
// The highest RingIndex that the field accepts, itself included.
constexpr int LastRingPoint = 37;

// Works on an int copy and writes the enum only after a pick, so merely showing a value never
// changes it.
template <class Enum, std::size_t N>
void enumChoice(const char* label, Enum& value, const std::array<std::string_view, N>& names)
{
    int index = static_cast<int>(value);
    if (Choice(label, index, names)) {
        value = static_cast<Enum>(index);
    }
}

// Raises the flag on a click and never lowers it. A later draw without a click therefore cannot
// cancel a request that has not been taken up yet.
void trigger(const char* label, bool& flag, float share = 1.0f)
{
    if (WideButton(label, share)) {
        flag = true;
    }
}

/// A share from 0 to 1. Drag fields rather than sliders throughout: a slider's grab would hide the value.
void share(const char* label, float& value)
{
    ImGui::DragFloat(label, &value, 0.005f, 0.0f, 1.0f, "%.2f", ImGuiSliderFlags_AlwaysClamp);
}

// The value is a plain index into MovePathTypeNames. Choice writes a pick into it directly, so its
// result is not needed here.
void pathChoice(const char* label, int& value)
{
    Choice(label, value, data::MovePathTypeNames);
}

} // namespace

// Drawing hangs on the host's event; no method of this class calls draw itself.
void EnemyTestPanel::OnCreate()
{
    PanelHost::Get().OnPanels.Subscribe(this, &EnemyTestPanel::draw);
}

void EnemyTestPanel::draw()
{
    if (BeginBandPanel("Enemy test", LeftBand())) {
        drawSpawning();
        drawScenarios();
        drawFiring();
    }
    // Stands outside the condition because ImGui wants an End for each Begin, even one that
    // returned false, and the item width that BeginBandPanel pushed has to come off too.
    EndBandPanel();
    // ImGui tells windows apart by their title, so this one has to differ from the left panel's.
    if (BeginBandPanel("Field", RightBand())) {
        drawStatus();
        drawSkills();
        drawHorde();
        drawTuning();
        drawKindRows();
    }
    EndBandPanel();
}

void EnemyTestPanel::drawSpawning()
{
    Heading("Spawn");
    // Taken before the list is drawn, so the marked row and the closed label follow a new pick in
    // the next draw.
    const int kind = static_cast<int>(_cfg.SelectedEnemy);
    const std::string current = EnemyTestController::Label(_cfg.SelectedEnemy);
    // Every kind in view at once.
    if (ImGui::BeginCombo("SelectedEnemy", current.c_str(), ImGuiComboFlags_HeightLargest)) {
        // Casts each number to a block type, so the types have to run from 0 to BlockTypeCount - 1
        // without gaps.
        for (int i = 0; i < static_cast<int>(data::BlockTypeCount); ++i) {
            const std::string label = EnemyTestController::Label(static_cast<data::BlockType>(i));
            if (ImGui::Selectable(label.c_str(), i == kind)) {
                _cfg.SelectedEnemy = static_cast<data::BlockType>(i);
            }
        }
        ImGui::EndCombo();
    }
    enumChoice("Origin", _cfg.Origin, OriginNames);
    // Greyed rather than hidden while another origin is chosen, so that the buttons below stay where they are.
    ImGui::BeginDisabled(_cfg.Origin != EnemyTestConfig::SpawnOrigin::Ring);
    // AlwaysClamp holds a typed number to the range as well, so 50 becomes 37.
    ImGui::DragInt("RingIndex", &_cfg.RingIndex, 0.2f, 0, LastRingPoint, "%d", ImGuiSliderFlags_AlwaysClamp);
    ImGui::EndDisabled();
    ImGui::BeginDisabled(_cfg.Origin != EnemyTestConfig::SpawnOrigin::Side);
    enumChoice("SpawnSide", _cfg.SpawnSide, SideNames);
    ImGui::EndDisabled();
    ImGui::DragFloat("SpawnDistance", &_cfg.SpawnDistance, 0.05f, 0.0f, 12.0f, "%.2f");
    // Without AlwaysClamp the range limits dragging only. A number typed after Ctrl+Click is kept
    // as entered, so code that reads such a field cannot count on these bounds.
    ImGui::DragInt("SpawnHp", &_cfg.SpawnHp, 1.0f, 1, 99999);
    ImGui::DragFloat("SpeedMult", &_cfg.SpeedMult, 0.01f, 0.0f, 5.0f, "%.2f");
    ImGui::Checkbox("CanMove", &_cfg.CanMove);
    ImGui::SameLine();
    ImGui::Checkbox("AutoRespawn", &_cfg.AutoRespawn);
    ImGui::SameLine();
    ImGui::Checkbox("WrapNextSpawn", &_cfg.WrapNextSpawn);
    trigger("Spawn selected", _cfg.TriggerSpawnSelected);
    trigger("Clear all", _cfg.TriggerClearAll, Half);
    ImGui::SameLine();
    trigger("Freeze 2 s", _cfg.TriggerFreeze2s);
}

void EnemyTestPanel::drawScenarios()
{
    Heading("Scenarios");
    trigger("Pusher", _cfg.TriggerScenarioPusher, Third);
    ImGui::SameLine();
    trigger("Merge", _cfg.TriggerScenarioMerge, Half);
    ImGui::SameLine();
    // With no share given, the button fills what the first two have left of the line.
    trigger("Spawner kill", _cfg.TriggerScenarioSpawnerKill);
    trigger("Captain", _cfg.TriggerScenarioCaptain, Third);
    ImGui::SameLine();
    trigger("Laser", _cfg.TriggerScenarioLaser, Half);
    ImGui::SameLine();
    trigger("Shield", _cfg.TriggerScenarioShield);
    trigger("Dashing", _cfg.TriggerScenarioDashing);
}

void EnemyTestPanel::drawFiring()
{
    Heading("Firing and view");
    ImGui::Checkbox("AutoFire", &_cfg.AutoFire);
    ImGui::SameLine();
    ImGui::Checkbox("FreeAim", &_cfg.FreeAim);
    ImGui::SameLine();
    ImGui::Checkbox("AutoPlay", &_cfg.AutoPlay);
    ImGui::SameLine();
    // Fills the rest of the line after the three checkboxes, so a longer checkbox label makes this
    // button narrower.
    trigger("Fire one", _cfg.TriggerFireOne);
    ImGui::DragInt("BallDamage", &_cfg.BallDamage, 0.2f, 0, 9999);
    ImGui::DragFloat("BallSpeed", &_cfg.BallSpeed, 0.1f, 0.0f, 80.0f, "%.1f");
    ImGui::DragInt("MaxBounce", &_cfg.MaxBounce, 0.1f, 0, 99);
    ImGui::DragFloat("BallLifetime", &_cfg.BallLifetime, 0.05f, 0.1f, 60.0f, "%.2f s");
    ImGui::DragFloat("FireRate", &_cfg.FireRate, 0.05f, 0.1f, 40.0f, "%.2f /s");
    // This field and the zoom below are clamped for typed values too: the time scale stays within
    // 0 to 4 and the zoom within 4 to 20.
    ImGui::DragFloat("TimeScale", &_cfg.TimeScale, 0.01f, 0.0f, 4.0f, "%.2f", ImGuiSliderFlags_AlwaysClamp);
    ImGui::DragFloat("CameraZoom", &_cfg.CameraZoom, 0.05f, 4.0f, 20.0f, "%.1f", ImGuiSliderFlags_AlwaysClamp);
}

void EnemyTestPanel::drawStatus()
{
    Heading("Status");
    WrittenText("StatusText", _cfg.StatusText, 3);
    Heading("Event log");
    WrittenText("EventLog", _cfg.EventLog, 8);
}

void EnemyTestPanel::drawSkills()
{
    Heading("Skills");
    const auto& skills = chapter::LevelData::Skills().Skills;
    // With no skills the upper bound below would be -1, under the lower bound, which std::clamp
    // does not allow. The list is then left out and SkillIndex stays as it is, while the buttons
    // are still drawn.
    if (!skills.empty()) {
        // Brings an index from outside the list back into it before it is used to look up a name:
        // with 10 skills, 12 becomes 9 and -1 becomes 0.
        _cfg.SkillIndex = std::clamp(_cfg.SkillIndex, 0, static_cast<int>(skills.size()) - 1);
        const std::string shown = fmt::format("{}: {}", _cfg.SkillIndex, skills[_cfg.SkillIndex].Name);
        if (ImGui::BeginCombo("SkillIndex", shown.c_str(), ImGuiComboFlags_HeightLargest)) {
            for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
                // The number in front keeps two skills of the same name apart, since ImGui derives
                // a row's identity from its label.
                const std::string line = fmt::format("{}: {}", i, skills[i].Name);
                if (ImGui::Selectable(line.c_str(), i == _cfg.SkillIndex)) {
                    _cfg.SkillIndex = i;
                }
            }
            ImGui::EndCombo();
        }
    }
    trigger("Add skill", _cfg.TriggerAddSkill, Third);
    ImGui::SameLine();
    trigger("Add x5", _cfg.TriggerAddSkillX5, Half);
    ImGui::SameLine();
    trigger("Reset", _cfg.TriggerResetSkills);
    WrittenText("LearnedSkills", _cfg.LearnedSkills, 4);
}

void EnemyTestPanel::drawHorde()
{
    Heading("Horde");
    // The switch does not grey out the fields below, so the horde can be set up before it is
    // turned on.
    ImGui::Checkbox("HordeOn", &_cfg.HordeOn);
    ImGui::DragInt("HordeCount", &_cfg.HordeCount, 0.2f, 0, 200);
    ImGui::DragFloat("HordeInterval", &_cfg.HordeInterval, 0.01f, 0.0f, 30.0f, "%.2f s");
    ImGui::DragInt("HordeMaxAlive", &_cfg.HordeMaxAlive, 1.0f, 0, 999);
}

void EnemyTestPanel::drawTuning()
{
    // A closed header only skips the drawing of the fields. Their values stay in the config
    // unchanged.
    if (!ImGui::CollapsingHeader("Behaviour tuning")) {
        return;
    }
    share("InvisibleMinDistPct", _cfg.InvisibleMinDistPct);
    share("InvisibleMaxDistPct", _cfg.InvisibleMaxDistPct);
    ImGui::DragFloat("InvisibleSeconds", &_cfg.InvisibleSeconds, 0.05f, 0.0f, 20.0f, "%.2f s");
    share("TeleportDistPct", _cfg.TeleportDistPct);
    share("SplitDistPct", _cfg.SplitDistPct);
    share("SpiralRunAround", _cfg.SpiralRunAround);
    share("AbsorbRate", _cfg.AbsorbRate);
}

// Each section stands in its own condition, without the early return of drawTuning, because a
// closed header must not hide the sections after it.
void EnemyTestPanel::drawKindRows()
{
    if (ImGui::CollapsingHeader("Uni (pusher) row")) {
        ImGui::DragFloat("PusherCooldown", &_cfg.PusherCooldown, 0.05f, 0.0f, 30.0f, "%.2f");
        ImGui::DragFloat("PusherImpulse", &_cfg.PusherImpulse, 0.01f, 0.0f, 10.0f, "%.2f");
        ImGui::DragFloat("PusherRadius", &_cfg.PusherRadius, 0.01f, 0.0f, 10.0f, "%.2f");
        ImGui::DragFloat("PusherTriggerRadius", &_cfg.PusherTriggerRadius, 0.01f, 0.0f, 10.0f, "%.2f");
        ImGui::DragFloat("PusherActionDelay", &_cfg.PusherActionDelay, 0.01f, 0.0f, 5.0f, "%.2f");
        ImGui::DragFloat("PusherKnockbackDuration", &_cfg.PusherKnockbackDuration, 0.01f, 0.0f, 5.0f, "%.2f");
    }
    if (ImGui::CollapsingHeader("Egg spawner row")) {
        ImGui::DragInt("SpawnerMinionCount", &_cfg.SpawnerMinionCount, 0.1f, 0, 20);
        ImGui::DragFloat("SpawnerSizeFraction", &_cfg.SpawnerSizeFraction, 0.01f, 0.1f, 2.0f, "%.2f");
        ImGui::DragFloat("SpawnerHpFraction", &_cfg.SpawnerHpFraction, 0.01f, 0.0f, 2.0f, "%.2f");
        ImGui::DragFloat("SpawnerSpawnRadius", &_cfg.SpawnerSpawnRadius, 0.01f, 0.0f, 5.0f, "%.2f");
        ImGui::DragFloat("SpawnerMinSeparation", &_cfg.SpawnerMinSeparation, 0.01f, 0.0f, 5.0f, "%.2f");
        ImGui::DragFloat("SpawnerSpeedMult", &_cfg.SpawnerSpeedMult, 0.01f, 0.0f, 5.0f, "%.2f");
    }
    if (ImGui::CollapsingHeader("Tako (boss) row")) {
        pathChoice("BossPathType", _cfg.BossPathType);
        ImGui::DragFloat("BossAmplitude", &_cfg.BossAmplitude, 0.01f, 0.0f, 10.0f, "%.2f");
        ImGui::DragFloat("BossFrequency", &_cfg.BossFrequency, 0.01f, 0.0f, 10.0f, "%.2f");
        ImGui::DragFloat("BossHoldDistance", &_cfg.BossHoldDistance, 0.01f, 0.0f, 12.0f, "%.2f");
        ImGui::DragFloat("BossCastCooldown", &_cfg.BossCastCooldown, 0.05f, 0.0f, 30.0f, "%.2f");
        ImGui::DragInt("BossBlobCount", &_cfg.BossBlobCount, 0.1f, 0, 20);
        ImGui::DragFloat("BossBlobSize", &_cfg.BossBlobSize, 0.05f, 0.0f, 20.0f, "%.2f");
        ImGui::DragFloat("BossHoldSeconds", &_cfg.BossHoldSeconds, 0.05f, 0.0f, 20.0f, "%.2f");
        ImGui::DragFloat("BossFadeSeconds", &_cfg.BossFadeSeconds, 0.05f, 0.0f, 20.0f, "%.2f");
    }
    if (ImGui::CollapsingHeader("Zig zag row and wrapper")) {
        pathChoice("ZigZagPathType", _cfg.ZigZagPathType);
        ImGui::DragFloat("ZigZagAmplitude", &_cfg.ZigZagAmplitude, 0.01f, 0.0f, 10.0f, "%.2f");
        ImGui::DragFloat("ZigZagWavelength", &_cfg.ZigZagWavelength, 0.01f, 0.1f, 20.0f, "%.2f");
        ImGui::DragFloat("ZigZagHoldDistance", &_cfg.ZigZagHoldDistance, 0.01f, 0.0f, 12.0f, "%.2f");
        ImGui::DragFloat("WrapperHpBonusPercent", &_cfg.WrapperHpBonusPercent, 0.01f, 0.0f, 10.0f, "%.2f");
    }
}

} // namespace devtools
