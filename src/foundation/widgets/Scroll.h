#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

class XText;

/// A message that unrolls and rolls up again, on real time.
class Scroll final : public engine::Component {
public:
    enum class Type { Vertical, Horizontal };

    struct Data {
        std::string Content;
        /// It stays up with 0.
        float AutoHideTime = 2.0f;
        engine::Callback<> OnShown;
        engine::Callback<> OnHidden;
    };

    /// `content` may be null.
    Scroll(Type type, engine::ui::RectTransform& background, XText* content);

    /// Takes the background's present size as the unrolled one.
    void Init(float animationTime);
    /// Without data it shows the last message again.
    void Show(std::optional<Data> data, engine::Callback<> showCompleted = {});
    void Hide(engine::Callback<> hideCompleted = {});

private:
    void roll(engine::Vec2 size, engine::Callback<> then);
    engine::Vec2 rolledUpSize() const;

    Type _type = Type::Vertical;
    engine::ui::RectTransform& _background;
    XText* _content = nullptr;
    float _animationTime = 0.0f;
    engine::Vec2 _fullSize{};
    Data _data;
    engine::TaskHandle _hideRoutine;
};

} // namespace foundation
