/*
 * Shows a time in three separate texts.
 */
#pragma once

#include "foundation/widgets/XText.h"

#include <fmt/format.h>

namespace classic {

/// The hours, minutes and seconds until the next quest.
class QuestTime final : public engine::Component {
public:
    QuestTime(foundation::XText& hour, foundation::XText& minute, foundation::XText& second)
        : _hour(hour), _minute(minute), _second(second)
    {
    }

    // Pads to two digits, so 1, 5 and 9 read 01, 05 and 09. Nothing is carried over: 75 minutes
    // stay 75.
    void SetTime(int hour, int minute, int second)
    {
        _hour.SetValue(fmt::format("{:02}", hour));
        _minute.SetValue(fmt::format("{:02}", minute));
        _second.SetValue(fmt::format("{:02}", second));
    }

private:
    foundation::XText& _hour;
    foundation::XText& _minute;
    foundation::XText& _second;
};

} // namespace classic
