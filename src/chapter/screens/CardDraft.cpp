/*
 * Builds a popup of three reusable cards, fills them from the choices in its argument and reports
 * the one that is picked. BuildCardDraft makes the controls once; OnActive fetches the data for a
 * showing, and fillCards writes it into them, again after a reroll. A pick calls OnPick before the
 * popup closes, as hiding runs Data::Close, which drops the callbacks.
 */
#include "chapter/screens/CardDraft.h"

#include "chapter/draft/SkillDef.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

namespace {

constexpr int CardCount = 3;

CardDraft::Card buildCard(kit::Parent dialog, int number)
{
    const std::string name = fmt::format("Card{}", number);
    auto& card = kit::AsRow(kit::Well(dialog, {.name = name, .size = {kit::Full, 250}}), {.padding = {20}});
    auto& icon = kit::Icon(card, "", 150);
    auto& texts = kit::Column(card, {.gap = 4, .align = kit::Left}, {.size = {kit::Full, kit::Hug}});
    // Braced initialisers run in the order written, so the name, meta and description labels join
    // the column from top to bottom.
    return {.button = widgets::AsButton(card),
            .icon = icon,
            .name = kit::Label(texts, "", kit::Strong.Left()),
            .meta = kit::Label(texts, "", kit::Note.In(kit::color::Vermilion).Left()),
            .description = kit::Label(texts, "", kit::Note.Left())};
}

} // namespace

CardDraft::CardDraft(engine::ui::Text& title, std::vector<Card> cards, foundation::XButton& rerollButton)
    : _title(title), _cards(std::move(cards))
{
    for (size_t i = 0; i < _cards.size(); ++i) {
        // The index is captured by value and serves for both the card and its choice, since
        // fillCards puts choice i on card i.
        _cards[i].button.OnClicked.Subscribe(this, [this, i] { pick(i); });
    }
    rerollButton.OnClicked.Subscribe(this, &CardDraft::reroll);
}

void CardDraft::OnActive(const foundation::DataPtr&)
{
    _data = foundation::ArgumentOf<Data>(*this);
    _title.SetText(_data->Level > 0 ? fmt::format("LEVEL {} — CHOOSE ONE", _data->Level) : "CHOOSE ONE");
    fillCards();
}

void CardDraft::OnHidden()
{
    _data->Close();
}

void CardDraft::fillCards()
{
    for (size_t i = 0; i < _cards.size(); ++i) {
        const Card& card = _cards[i];
        // With two choices the third card is hidden; a fourth choice would have no card and would
        // not be shown.
        card.button.GetObject().SetActive(i < _data->Choices.size());
        if (i >= _data->Choices.size()) {
            continue;
        }
        // Def is dereferenced here and in pick, so a choice must carry a skill.
        const auto& [skill, rank] = _data->Choices[i];
        card.icon.SetPicture(engine::Picture::Find(skill->IconPath));
        card.name.SetText(skill->Name);
        card.meta.SetText(fmt::format("RANK {} · {} · {}", rank, NameOf(skill->Rarity()), NameOf(skill->Category())));
        card.description.SetText(skill->Description);
    }
}

void CardDraft::pick(size_t index)
{
    // The Back key arrives here with index 0. With no choices nothing is picked and the popup just
    // closes.
    if (index < _data->Choices.size()) {
        _data->OnPick(*_data->Choices[index].Def);
    }
    foundation::SceneManager::Close();
}

void CardDraft::reroll()
{
    if (_data->OnReroll) {
        _data->Choices = _data->OnReroll();
    }
    fillCards();
}

void BuildCardDraft(engine::Object& root)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(root), "CHOOSE ONE");
    std::vector<CardDraft::Card> cards;
    for (int number = 1; number <= CardCount; ++number) {
        cards.push_back(buildCard(dialog, number));
    }
    auto& reroll = widgets::Button(dialog, "Reroll", {kit::Blue, "ui/retry"});
    auto& screen = root.Add<CardDraft>(dialog.Text, std::move(cards), reroll);
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

} // namespace chapter
