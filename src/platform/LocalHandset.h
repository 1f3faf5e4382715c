#pragma once

#include "platform/IHandset.h"

namespace platform {

/// The phone that the window stands for. Its screen is the canvas, whatever the window's size, so a pixel here is a
/// canvas pixel. It has no advertising id and allows no tracking.
class LocalHandset : public IHandset {
public:
    DisplayMetrics Display() const override;
    AdvertisingInfo Advertising() const override { return {.TrackingEnabled = false}; }
    std::optional<Country> LocaleCountry() const override;
};

} // namespace platform
