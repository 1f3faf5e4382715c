#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

namespace classic {

/// A badge that hops on a button's corner until the player has used what it points at.
class PassionTutIcon final : public engine::Component {
public:
    enum class Type { None, ControlThenHelp, Help, Control };

    /// Hidden until `Init`.
    static PassionTutIcon& Build(kit::Parent button, Type type = Type::ControlThenHelp);

    explicit PassionTutIcon(Type type) : _type(type) {}

    /// Shows or hides it by what the player has used so far.
    void Init();
    /// Holds its hop, at rest, while a dialog covers it, and lets it hop again.
    void Hold(bool held);

private:
    Type _type = Type::ControlThenHelp;
};

/// A hidden mark on the parent's top right corner that hops, on real time, whenever it is active.
engine::Object& AttentionMark(kit::Parent parent);

} // namespace classic
