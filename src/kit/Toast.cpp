/*
 * Builds a toast as an object tree of its own, fades it in and out, and destroys it at the end.
 * One shared reference remembers the latest toast, so that a new message can remove the one
 * before.
 */
#include "kit/Toast.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Shared.h"
#include "engine/render/CanvasGroup.h"
#include "kit/Containers.h"
#include "kit/Labels.h"
#include "kit/Pictures.h"

namespace kit {

using namespace engine;

namespace {

constexpr int ToastSortOrder = 32000;
constexpr float FadeSeconds = 0.2f;

struct Showing {
    Ref<Object> toast;
};

} // namespace

void Toast(std::string_view message, float seconds)
{
    Object& root = Object::Create("Toast");
    root.KeepAcrossLoads();
    // The new toast takes the slot in the same step that hands out the old one; on the first call
    // there is none to destroy.
    if (Object* previous = std::exchange(Shared<Showing>().toast, root).Get()) {
        previous->Destroy();
    }

    auto& area = Column(ScreenCanvas(root, ToastSortOrder), {}, {.anchor = Bottom, .at = {0, 280}, .size = {920, Hug}});
    auto& bubble = AsColumn(Rounded(area, color::Plum.WithAlpha(0.92f), {.size = {Hug, Hug}}), {.padding = {44, 26}});
    auto& text = Label(bubble, message, Prose.In(color::Cream), {.size = {Hug, Hug}});
    TextStyle style = text.Style();
    // The message is shown as it stands, whatever markup it may contain.
    style.markup = false;
    text.SetStyle(style);

    auto& group = root.Add<CanvasGroup>(0.0f);
    // With the default of 2.5 seconds the whole sequence takes 0.2 + 2.5 + 0.2 = 2.9.
    tween::Sequence(root)
        .OnRealTime()
        .Append(tween::Fade(group, 1.0f, FadeSeconds))
        .AppendInterval(seconds)
        .Append(tween::Fade(group, 0.0f, FadeSeconds))
        .OnComplete([&root] { root.Destroy(); });
}

} // namespace kit
