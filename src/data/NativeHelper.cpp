#include "data/NativeHelper.h"

#include "data/cloud/CloudGetCountryRequest.h"
#include "data/cloud/MDebug.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "kit/Toast.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace data {

using platform::Preferences;

namespace {

constexpr std::string_view UnknownCountry = "Unknown";
constexpr std::string_view NotLookedUp = "unk";

void storeCountry(const data::CloudGetCountryResponse& response)
{
    // A hotel's login page is a successful reply too, and a stored name is never looked up again.
    if (response.CountryName.empty()) {
        return;
    }
    Preferences::SetString(C::PlayerPrefKeys::CountryCode, response.IsoCountryCode);
    Preferences::SetString(C::PlayerPrefKeys::CountryName, response.CountryName);
    Preferences::Save();
}

} // namespace

double NativeHelper::GetTotalSecondsFromSystemStart()
{
    return static_cast<double>(platform::Device::SecondsSinceBoot());
}

// A stored value that is out of form, from an older game or an edited file, counts as none.
std::string NativeHelper::GetCountry()
{
    const std::string name = Preferences::GetString(C::PlayerPrefKeys::CountryName, UnknownCountry);
    return data::IsCountryName(name) ? name : std::string(UnknownCountry);
}

std::string NativeHelper::GetCountryCode()
{
    const std::string code = Preferences::GetString(C::PlayerPrefKeys::CountryCode, UnknownCountry);
    return data::IsCountryCode(code) ? code : std::string(UnknownCountry);
}

void NativeHelper::FindCountryByApi()
{
    const std::string stored = Preferences::GetString(C::PlayerPrefKeys::CountryName, NotLookedUp);
    if (stored != NotLookedUp && data::IsCountryName(stored)) {
        return;
    }
    const auto request = G::CloudController().getRequest<data::CloudGetCountryRequest>();
    request.sendRequest(&storeCountry, [](const data::CloudError&) { data::MDebug::LogRed("fail"); });
}

void NativeHelper::ShowToast(std::string_view message)
{
    kit::Toast(std::string(message));
}

} // namespace data
