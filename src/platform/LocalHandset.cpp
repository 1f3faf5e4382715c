/*
 * Answers for the phone with fixed densities, the canvas size and, unless the device is simulated,
 * the country of the machine's locale.
 */
#include "platform/LocalHandset.h"

#include "engine/core/ScopeExit.h"
#include "engine/scene/Camera.h"
#include "platform/Device.h"

#include <clocale>
#include <langinfo.h>

namespace platform {

std::unique_ptr<IHandset> IHandset::MakeLocal()
{
    return std::make_unique<LocalHandset>();
}

DisplayMetrics LocalHandset::Display() const
{
    // A phone of a little over five inches.
    constexpr float Density = 3.0f;
    constexpr float Dpi = 420.0f;
    // `SafeBottomPixels` keeps its default of 0, so the whole canvas is usable.
    return {.WidthPixels = static_cast<int>(engine::CanvasSize.x),
            .HeightPixels = static_cast<int>(engine::CanvasSize.y),
            .Density = Density,
            .HorizontalDpi = Dpi,
            .VerticalDpi = Dpi};
}

std::optional<Country> LocalHandset::LocaleCountry() const
{
    // A simulated device takes the same way out as a locale that cannot be loaded: no country,
    // whatever machine it runs on.
    const locale_t locale =
        Device::IsSimulated() ? nullptr : ::newlocale(LC_ADDRESS_MASK | LC_IDENTIFICATION_MASK, "", nullptr);
    if (!locale) {
        return std::nullopt;
    }
    const engine::ScopeExit release([&] { ::freelocale(locale); });
    // The strings belong to the locale, so they are copied into `country` before `release` frees
    // it.
    const Country country{.Code = ::nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB2, locale),
                          .EnglishName = ::nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale)};
    // Anything but a two-character code that does not start with a blank counts as no country.
    const bool named = country.Code.size() == 2 && country.Code.front() != ' ';
    return named ? std::optional(country) : std::nullopt;
}

} // namespace platform
