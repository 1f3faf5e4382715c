#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// Content that knows how much room it wants. Widths are settled first, so a height may depend on the width.
class Measurable {
public:
    virtual float PreferredLength(Axis axis) const = 0;

protected:
    ~Measurable() = default;
};

/// A component that sizes or places rectangles. The engine settles all active ones at the end of every frame.
class Layout : public Component {
public:
    /// Settles every active layout now, for code that must read sizes in the frame in which it changed them.
    static void Settle();
    /// Settles one object and what is switched on below it, even while an ancestor is inactive.
    static void Settle(Object& root);

    RectTransform& GetRect() const { return _rect; }

protected:
    /// On one object, the size is found before the children are arranged in it.
    enum class Stage { OwnSize, Children };

    explicit Layout(Stage stage);

private:
    void OnEnable() override;
    void OnDisable() override;

    virtual void apply(Axis axis) = 0;
    static void settle(const std::vector<Layout*>& layouts);

    RectTransform& _rect;
    Stage _stage = Stage::OwnSize;
};

} // namespace engine::ui
