/*
 * Builds tweens that bring one float property of a rectangle, image or slider to a target, each
 * from a getter and a setter.
 */
#include "engine/ui/Tweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine::tween {

Tween AnchorMoveX(ui::RectTransform& rect, float to, float seconds)
{
    // The getter narrows the position to its x, as the tween works on a single float.
    return To(
        rect, [&rect] { return rect.AnchoredPosition().x; }, [&rect](float x) { rect.SetAnchoredX(x); }, to, seconds);
}

Tween AnchorMoveY(ui::RectTransform& rect, float to, float seconds)
{
    return To(
        rect, [&rect] { return rect.AnchoredPosition().y; }, [&rect](float y) { rect.SetAnchoredY(y); }, to, seconds);
}

Tween Fill(ui::Image& image, float to, float seconds)
{
    return Property(image, &ui::Image::FillAmount, &ui::Image::SetFillAmount, to, seconds);
}

Tween Fill(ui::Slider& slider, float to, float seconds)
{
    return Property(slider, &ui::Slider::Value, &ui::Slider::SetValue, to, seconds);
}

} // namespace engine::tween
