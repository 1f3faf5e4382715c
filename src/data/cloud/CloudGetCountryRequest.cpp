/*
 * Reads the look-up's address from the settings and takes a country's code and name from the
 * reply, keeping both or neither.
 */
#include "data/cloud/CloudGetCountryRequest.h"

#include "data/json/JsonObjectExtensions.h"
#include "engine/core/Log.h"
#include "platform/HttpRequest.h"
#include "platform/Settings.h"

namespace data {

bool IsCountryName(std::string_view name)
{
    // The longest in use has 56 letters.
    constexpr std::size_t LongestName = 100;
    return !name.empty() && name.size() <= LongestName && platform::IsPrintableLine(name);
}

bool IsCountryCode(std::string_view code)
{
    // "US" passes; "us" and "USA" do not.
    return code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

void CloudGetCountryResponse::parseResponse(const platform::HttpReply& reply)
{
    // Must come first, as it fills responseData. When the body is no object, responseData is null,
    // both texts read as empty and the check below fails.
    CloudResponse::parseResponse(reply);
    IsoCountryCode = JsonObjectExtensions::tryParseJsonString(responseData, "countryCode");
    CountryName = JsonObjectExtensions::tryParseJsonString(responseData, "country");
    if (!IsCountryName(CountryName) || !IsCountryCode(IsoCountryCode)) {
        engine::Log::Warning("[Cloud] The country look-up's reply names no country: {}", reply.BodyExcerpt());
        // One bad text clears the other too, so a caller need test just one of them.
        IsoCountryCode.clear();
        CountryName.clear();
    }
}

std::string CloudGetCountryRequest::uri() const
{
    return platform::Settings::Text("country_lookup_url");
}

} // namespace data
