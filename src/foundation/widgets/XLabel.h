#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace foundation {

/// Shows the text table's entry for a key.
class XLabel final : public engine::Component {
public:
    /// An unknown key is logged as an error.
    XLabel(engine::ui::Text& text, std::string key, bool upcase = false);

    const std::string& Value() const { return _value; }
    /// Throws `InvalidOperation` for an unknown key, and the old text stays.
    void SetValue(std::string key);
    engine::ui::Text& Text() const { return _text; }

private:
    void OnCreate() override;
    void setValue(std::string text);

    engine::ui::Text& _text;
    std::string _value;
    bool _isUpcase = false;
};

} // namespace foundation
