/*
 * Fills a popup with one skill's title, card frame, icon and text. BuildTarnelSkillDetail makes
 * the widgets and hands them to the controller; OnActive then sets their content from the
 * argument.
 */
#include "chapter/draft/TarnelSkillDetail.h"

#include "chapter/draft/SkillLook.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

TarnelSkillDetail::TarnelSkillDetail(const Options& parts) : _parts(parts)
{
    // The close button takes the same way out as the back key.
    parts.close.OnClicked.Subscribe(this, &TarnelSkillDetail::OnKeyBack);
}

void TarnelSkillDetail::OnActive(const foundation::DataPtr&)
{
    const auto args = Argument<Args>();
    const SkillDef none;
    // With no argument, or an entry without a Def, the blank skill is shown, so the lines below
    // need no null checks. It is a local because skill only refers to it.
    const SkillDef& skill = args && args->Entry.Def ? *args->Entry.Def : none;
    const SkillLook look = SkillLook::Of(skill);
    _parts.title.SetText(skill.Name);
    _parts.frame.SetPicture(kit::CardPicture(look.frame));
    _parts.icon.SetPicture(look.icon);
    _parts.description.SetText(skill.Description);
}

void BuildTarnelSkillDetail(engine::Object& root)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(root), "Skill", kit::Indigo);
    auto& frame = kit::Card(dialog, kit::Jade, {.size = {330, 340}});
    kit::Disc(frame, engine::White.WithAlpha(0.28f), {.at = {0, 6}, .size = {272, 272}});
    auto& screen = root.Add<TarnelSkillDetail>({.title = dialog.Text,
                                                .frame = frame,
                                                .icon = kit::Icon(frame, "", 255, {.at = {0, 6}}),
                                                .description = kit::Label(dialog, "", kit::Prose.Sized(48)),
                                                .close = widgets::CloseButton(dialog)});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

} // namespace chapter
