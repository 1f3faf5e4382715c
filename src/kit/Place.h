#pragma once

#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine::ui {
class ScrollView;
}

namespace kit {

using engine::Vec2;

// Anchors. Any other fraction of the parent will do too.
inline constexpr Vec2 TopLeft{0.0f, 1.0f};
inline constexpr Vec2 Top{0.5f, 1.0f};
inline constexpr Vec2 TopRight{1.0f, 1.0f};
inline constexpr Vec2 Left{0.0f, 0.5f};
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Right{1.0f, 0.5f};
inline constexpr Vec2 BottomLeft{0.0f, 0.0f};
inline constexpr Vec2 Bottom{0.5f, 0.0f};
inline constexpr Vec2 BottomRight{1.0f, 0.0f};

// Lengths other than a number of pixels.
/// Whatever suits the thing.
inline constexpr float Auto = 0.0f;
/// As long as its content.
inline constexpr float Hug = -1.0f;
/// All of the parent; along a row or column, a share of the spare room.
inline constexpr float Full = -2.0f;

/// Where a thing goes and how large it is: `{.anchor = kit::TopLeft, .at = {40, -40}, .size = {300, kit::Hug}}`.
struct Place {
    /// Of the object; the driver finds controls by it.
    std::string_view name{};
    /// This point of the thing is put on the same point of its parent. Without one, the thing takes its turn in a row,
    /// column or grid, and is centred in anything else.
    std::optional<Vec2> anchor{};
    /// Moves it from there; y is up.
    Vec2 at{};
    Vec2 size{Auto, Auto};
    /// Kept free at both ends of a `Full` length, outside rows and columns.
    Vec2 margin{};
    /// What it scales and turns about: by default its middle, or its anchor where it hugs.
    std::optional<Vec2> pivot{};

    /// This place, with a builder's own choices for what it leaves open.
    Place Or(std::string_view defaultName, Vec2 defaultSize) const;
};

/// All over the parent, and out of its row or column.
inline constexpr Place Cover{.anchor = Centre, .size = {Full, Full}};

/// What to build in: an object, any component of it, or a scroll view, which stands for its content.
class Parent {
public:
    Parent(engine::Object& object) : _object(object) {}
    Parent(const engine::Component& component) : _object(component.GetObject()) {}
    Parent(const engine::ui::ScrollView& view);

    engine::Object& Get() const { return _object; }

private:
    engine::Object& _object;
};

/// Places an object that exists already, such as a template's root. `Auto` is `Full` here.
engine::ui::RectTransform& Put(engine::Object& object, const Place& place, Vec2 minSize = {});

/// An empty rectangle to group things in; by default all of the parent.
engine::Object& Box(Parent parent, const Place& place = {}, Vec2 minSize = {});

} // namespace kit
