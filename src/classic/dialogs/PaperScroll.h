#pragma once

#include "foundation/widgets/Scroll.h"
#include "kit/Place.h"

namespace classic {

/// A hanging scroll, ready to unroll between its two rods.
struct PaperScroll {
    foundation::Scroll& scroll;
    /// Keeps its size and is uncovered as the scroll unrolls.
    engine::Object& sheet;
};

/// A blank one. The place must give a size in pixels.
PaperScroll BuildPaperScroll(kit::Parent parent, const kit::Place& place);
/// One that shows the message that it is opened with.
foundation::Scroll& BuildMessageScroll(kit::Parent parent, const kit::Place& place);

} // namespace classic
