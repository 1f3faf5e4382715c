/*
 * Writes the counter and the timer into two texts that it is handed, and keeps no values of its
 * own.
 */
#pragma once

#include "foundation/widgets/XText.h"

namespace foundation {

/// The stamina counter and its refill timer.
class UIStamina final : public engine::Component {
public:
    UIStamina(XText& txtStamina, XText& txtTimer) : _txtStamina(txtStamina), _txtTimer(txtTimer) {}

    // Prints both as given, so 12 of 10 shows as "12/10".
    void SetValueStamina(int value, int max)
    {
        _txtStamina.SetValue(std::to_string(value) + "/" + std::to_string(max));
    }
    void SetValueTimer(std::string_view text) { _txtTimer.SetValue(text); }

private:
    XText& _txtStamina;
    XText& _txtTimer;
};

} // namespace foundation
