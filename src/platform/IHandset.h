#pragma once

#include "platform/Replaceable.h"

#include <optional>
#include <string>

namespace platform {

struct DisplayMetrics {
    int WidthPixels = 0;
    int HeightPixels = 0;
    /// Pixels to a density-independent pixel.
    float Density = 1.0f;
    float HorizontalDpi = 160.0f;
    float VerticalDpi = 160.0f;
    /// The strip along the bottom that the system keeps for itself.
    int SafeBottomPixels = 0;
};

struct AdvertisingInfo {
    std::string Id;
    bool TrackingEnabled = true;
    /// Empty when the device could answer.
    std::string Error;
};

struct Country {
    std::string Code;
    std::string EnglishName;
};

/// What ads and analytics want to know about the phone in the player's hand.
class IHandset : public Replaceable<IHandset> {
public:
    static std::unique_ptr<IHandset> MakeLocal();

    virtual DisplayMetrics Display() const = 0;
    virtual AdvertisingInfo Advertising() const = 0;
    /// Nothing when the locale names no country.
    virtual std::optional<Country> LocaleCountry() const = 0;
};

} // namespace platform
