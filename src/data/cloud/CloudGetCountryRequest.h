#pragma once

#include "data/cloud/CloudUnauthenticatedRequest.h"

namespace data {

/// A country's name as the look-up gives it: a short line of text.
bool IsCountryName(std::string_view name);
/// Two capital letters.
bool IsCountryCode(std::string_view code);

/// Both texts are empty when the reply does not name a country in that form.
struct CloudGetCountryResponse : CloudResponse {
    std::string IsoCountryCode;
    std::string CountryName;

    void parseResponse(const platform::HttpReply& reply);
};

/// Asks the service at the setting "country_lookup_url" which country the player's IP address is in.
class CloudGetCountryRequest final : public CloudUnauthenticatedRequest<CloudGetCountryResponse> {
public:
    CloudGetCountryRequest() : CloudUnauthenticatedRequest(true) {}

private:
    std::string uri() const override;
    CloudController::RequestType requestType() const override
    {
        return CloudController::RequestType::SendAuthenticated;
    }
};

} // namespace data
