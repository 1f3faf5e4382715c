#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "chapter/LevelData.h"
#include "chapter/draft/SkillConfig.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/draft/SkillPool.h"
#include "devtools/panels/Inspector.h"
#include "devtools/panels/PanelHost.h"
#include "devtools/skills/SkillTestController.h"
#include "engine/core/Time.h"

#include <imgui.h>

// The skill test's two panels: the sandbox's settings on the left, and the catalogue to pick from on the right.

namespace devtools {

using namespace inspector;

namespace {

const ImVec4 Yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const ImVec4 Green{0.3f, 1.0f, 0.5f, 1.0f};
const ImVec4 Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float RowHeight = 34.0f;
constexpr float FiveWidth = 56.0f;

ImVec4 rarityTint(chapter::SkillRarity rarity)
{
    switch (rarity) {
    case chapter::SkillRarity::Rare:
        return {0.15f, 0.28f, 0.45f, 1.0f};
    case chapter::SkillRarity::Epic:
        return {0.36f, 0.20f, 0.46f, 1.0f};
    case chapter::SkillRarity::Legendary:
        return {0.55f, 0.42f, 0.10f, 1.0f};
    default:
        return {0.22f, 0.24f, 0.28f, 1.0f};
    }
}

const char* onOff(bool on)
{
    return on ? "ON" : "off";
}

/// A row of buttons that share its width evenly; gives the index of the one clicked, or -1.
int buttonRow(std::initializer_list<const char*> labels)
{
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float width = (ImGui::GetContentRegionAvail().x - gap * static_cast<float>(labels.size() - 1)) /
                        static_cast<float>(labels.size());
    int clicked = -1;
    int index = 0;
    for (const char* label : labels) {
        if (index > 0) {
            ImGui::SameLine();
        }
        if (ImGui::Button(label, {width, RowHeight})) {
            clicked = index;
        }
        ++index;
    }
    return clicked;
}

} // namespace

void SkillTestController::OnCreate()
{
    PanelHost::Get().OnPanels.Subscribe(this, &SkillTestController::drawPanels);
}

void SkillTestController::drawPanels()
{
    if (!_ready) {
        return;
    }
    if (BeginBandPanel("SKILL SANDBOX", LeftBand())) {
        drawSandbox();
    }
    EndBandPanel();
    if (BeginBandPanel("PICK / STACK", RightBand())) {
        drawPicks();
    }
    EndBandPanel();
}

void SkillTestController::drawSandbox()
{
    chapter::SkillConfig& config = chapter::LevelData::SkillConfig();
    const chapter::RunStats& stats = _skills.Stats();

    Heading("Dummy HP");
    const std::vector<battle::Block*> dummies = Dummies();
    if (dummies.empty()) {
        ImGui::TextUnformatted("(no dummy)");
    } else {
        ImGui::Text("HP %d / %d", dummies.front()->Health().Current(), dummies.front()->Health().Max());
    }
    constexpr std::array HpChoices{50, 500, 5000, 99999};
    if (const int choice = buttonRow({"50", "500", "5k", "99999"}); choice >= 0) {
        SetDummyHp(HpChoices.at(static_cast<std::size_t>(choice)));
    }
    if (ImGui::Button("Respawn Formation", {-FLT_MIN, RowHeight})) {
        spawnDummies();
    }
    ImGui::PushStyleColor(ImGuiCol_Button, _autoFire ? ImVec4{0.15f, 0.48f, 0.22f, 1} : ImVec4{0.16f, 0.18f, 0.24f, 1});
    const bool flipFire = ImGui::Button("Auto-fire", {ImGui::GetContentRegionAvail().x / 3 - 6, RowHeight});
    ImGui::PopStyleColor();
    ImGui::SameLine();
    const bool fireOne = ImGui::Button("Fire 1", {ImGui::GetContentRegionAvail().x / 2 - 4, RowHeight});
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, _freeAim ? ImVec4{0.15f, 0.48f, 0.22f, 1} : ImVec4{0.16f, 0.18f, 0.24f, 1});
    const bool flipAim = ImGui::Button("Free Aim", {-FLT_MIN, RowHeight});
    ImGui::PopStyleColor();
    if (flipFire) {
        SetAutoFire(!_autoFire);
    }
    if (fireOne) {
        shoot();
    }
    if (flipAim) {
        _freeAim = !_freeAim;
        if (!_freeAim) {
            aimAtDummies();
        }
    }

    Heading("Time scale");
    constexpr std::array Scales{0.25f, 0.5f, 1.0f, 2.0f};
    if (const int choice = buttonRow({"0.25x", "0.5x", "1x", "2x"}); choice >= 0) {
        engine::Time::SetScale(Scales.at(static_cast<std::size_t>(choice)));
    }
    ImGui::Text("%.2fx   autofire: %s", engine::Time::Scale(), onOff(_autoFire));
    ImGui::PushFont(PanelHost::Get().BoldFont());
    if (const std::optional<float> rate = ShotsPerSecond()) {
        ImGui::TextColored(_shotCount < ShotWindowSize ? Yellow : Green, "%.2f shots/sec", *rate);
    } else {
        ImGui::TextColored(Grey, "shots/sec: --");
    }
    ImGui::PopFont();

    ImGui::Spacing();
    if (SwitchButton("Toggle rarity-bias draw", config.RarityAffectsDropRate)) {
        config.RarityAffectsDropRate = !config.RarityAffectsDropRate;
    }
    if (SwitchButton("Toggle bounce-dmg cumulative", config.BounceDamageCumulative)) {
        config.BounceDamageCumulative = !config.BounceDamageCumulative;
    }
    if (SwitchButton("Toggle pool-draw (Control/Power/Booster)", config.PoolDrawEnabled)) {
        config.PoolDrawEnabled = !config.PoolDrawEnabled;
    }
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4{0.91f, 0.29f, 0.23f, 1.0f});
    if (ImGui::Button("RESET RUN", {-FLT_MIN, RowHeight + 6})) {
        ResetRun();
    }
    ImGui::PopStyleColor();

    Heading("Stats");
    const float speed = _shuriken ? _shuriken->Speed : 18.0f;
    const float damage = _shuriken ? _shuriken->Damage : 1.0f;
    ImGui::Text("dmg %d", stats.GetInt(chapter::StatType::Damage, damage));
    ImGui::Text("fire rate %.1f", stats.Get(chapter::StatType::FireRate, baseFireRate()));
    ImGui::Text("shuriken spd %.1f", stats.Get(chapter::StatType::ProjectileSpeed, speed));
    ImGui::Text("max bounce %d", stats.GetInt(chapter::StatType::MaxBounce, static_cast<float>(config.BaseMaxBounce)));
    ImGui::TextWrapped("rarity-bias %s  bounce-cumul %s  pool-draw %s", onOff(config.RarityAffectsDropRate),
                       onOff(config.BounceDamageCumulative), onOff(config.PoolDrawEnabled));
}

void SkillTestController::drawPicks()
{
    const auto& skills = chapter::LevelData::Skills().Skills;
    ImGui::BeginChild("Scroll", {0.0f, 0.0f}, false);
    for (const chapter::SkillDef& def : skills) {
        ImGui::PushID(def.Id.c_str());
        const std::string caption =
            fmt::format("{}   {}/{}  ({})", def.Name, _skills.TimesPicked(def), def.MaxPicks, def.CategoryDisplay());
        const float pickWidth = def.MaxPicks > 1 ? -(FiveWidth + ImGui::GetStyle().ItemSpacing.x) : -FLT_MIN;
        ImGui::PushStyleColor(ImGuiCol_Button, rarityTint(def.Rarity()));
        ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, {0.0f, 0.5f});
        if (ImGui::Button(caption.c_str(), {pickWidth, RowHeight})) {
            Pick(def, 1);
        }
        ImGui::PopStyleVar();
        ImGui::PopStyleColor();
        if (def.MaxPicks > 1) {
            ImGui::SameLine();
            if (ImGui::Button("x5", {FiveWidth, RowHeight})) {
                Pick(def, 5);
            }
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
}

} // namespace devtools
