#include "data/cloud/CloudGetCountryRequest.h"

#include "data/json/JsonObjectExtensions.h"
#include "platform/Settings.h"

namespace data {

void CloudGetCountryResponse::parseResponse(const platform::HttpReply& reply)
{
    CloudResponse::parseResponse(reply);
    IsoCountryCode = JsonObjectExtensions::tryParseJsonString(responseData, "countryCode");
    CountryName = JsonObjectExtensions::tryParseJsonString(responseData, "country");
}

std::string CloudGetCountryRequest::uri() const
{
    return platform::Settings::Text("country_lookup_url");
}

} // namespace data
