#pragma once

#include "engine/render/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "kit/Place.h"

namespace kit {

/// How a row or column sets its children out.
struct Flow {
    float gap = 24.0f;
    engine::ui::Padding padding{};
    /// Where they gather when there is room to spare: `kit::Left`, `kit::Top`, ...
    Vec2 align = Centre;
};

/// A child of `root` that is the whole canvas.
engine::Canvas& ScreenCanvas(engine::Object& root, int sortOrder = 0);

/// These three hug their content unless given a size.
engine::Object& Row(Parent parent, const Flow& flow = {}, const Place& place = {});
engine::Object& Column(Parent parent, const Flow& flow = {}, const Place& place = {});
engine::Object& Grid(Parent parent, const engine::ui::GridLayout::Options& grid, const Place& place = {});

/// Makes a row or column of something that exists, such as a card; it may then be sized `Hug`.
engine::Object& AsRow(Parent thing, const Flow& flow = {});
engine::Object& AsColumn(Parent thing, const Flow& flow = {});

/// Empty room in a row or column: that much, or all there is to spare.
engine::Object& Spacer(Parent parent, float length = Full);

/// A clipped, scrolling column or row; by default all of the parent. What is built in it goes into its content.
engine::ui::ScrollView& ScrollList(Parent parent, const Flow& flow = {}, const Place& place = {});
engine::ui::ScrollView& ScrollRow(Parent parent, const Flow& flow = {}, const Place& place = {});

} // namespace kit
