#pragma once

#include "foundation/screens/Controller.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace foundation {
class XButton;
}

namespace chapter {

struct SkillDef;

/// The older draft popup: a plain list of cards and a free reroll. Its records also serve `TarnelSkillDraft`.
class CardDraft final : public foundation::Controller {
public:
    struct Choice {
        const SkillDef* Def = nullptr;
        /// The rank that the skill reaches if this card is picked.
        int Rank = 0;
    };

    struct Data : foundation::Data {
        int ChapterId = 0;
        int Level = 0;
        std::vector<Choice> Choices;
        engine::Callback<const SkillDef&> OnPick;
        /// Draws a new set of cards.
        std::function<std::vector<Choice>()> OnReroll;
        engine::Callback<> OnClosed;

        /// For the screen that hides: clears every callback, and then runs what was `OnClosed`.
        void Close()
        {
            OnPick = nullptr;
            OnReroll = nullptr;
            std::exchange(OnClosed, nullptr)();
        }
    };

    struct Card {
        foundation::XButton& button;
        engine::ui::Image& icon;
        engine::ui::Text& name;
        engine::ui::Text& meta;
        engine::ui::Text& description;
    };

    CardDraft(engine::ui::Text& title, std::vector<Card> cards, foundation::XButton& rerollButton);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override { pick(0); }

private:
    void fillCards();
    void pick(size_t index);
    void reroll();

    engine::ui::Text& _title;
    std::vector<Card> _cards;
    std::shared_ptr<Data> _data;
};

void BuildCardDraft(engine::Object& root);

} // namespace chapter
