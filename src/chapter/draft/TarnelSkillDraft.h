#pragma once

#include "chapter/screens/CardDraft.h"
#include "engine/core/TaskGroup.h"

#include <array>

namespace chapter {

class SkillCard;

/// The level-up popup: three cards spin like a slot machine, and the player picks one or pays for three others. Its
/// argument is a `CardDraft::Data`. The run is frozen behind it, so all of it moves on real time.
class TarnelSkillDraft final : public foundation::Controller {
public:
    static constexpr size_t CardCount = 3;

    struct Layout {
        std::array<SkillCard*, CardCount> cards{};
        foundation::XButton& rerollForAd;
        foundation::XButton& rerollForCoins;
    };

    explicit TarnelSkillDraft(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override { pick(0); }

private:
    size_t cardsDealt() const;
    void prepareCards();
    engine::Task<> spinReels();
    void setArmed(bool armed);
    void pick(size_t index);
    bool canReroll() const;
    void reroll();
    void onPay();
    void onWatchAd();

    Layout _layout;
    std::shared_ptr<CardDraft::Data> _data;
    int _cost = 0;
    /// The reels have stopped and no card has been picked yet.
    bool _armed = false;
    engine::TaskGroup _spin;
};

void BuildTarnelSkillDraft(engine::Object& root);
/// The draft opens in the middle of a fight: what it shows is rasterised when the run begins.
void PreloadTarnelSkillDraft();

} // namespace chapter
