/*
 * Runs the caller's continuation after an interstitial, or straight away if none can be shown now.
 */
#include "services/ads/TarnelAds.h"

#include "foundation/G.h"
#include "services/ads/IAdsService.h"

namespace services {

void TarnelAds::TryShowInterstitial(const std::string& placement, engine::Callback<> onDone)
{
    IAdsService* ads = G::Find<IAdsService>();
    if (!ads || !ads->CanShowInterstitial()) {
        onDone();
        return;
    }
    if (!ads->IsInterstitialLoaded()) {
        ads->LoadInterstitial();
        onDone();
        return;
    }
    // The handler keeps its own owner alive, until it has run.
    const auto wait = std::make_shared<engine::Owner>();
    ads->AddInterstitialCloseEvent(wait.get(), [ads, wait, onDone] {
        // Removed first, so the close of a later ad does not run `onDone` again.
        ads->RemoveInterstitialCloseEvent(wait.get());
        ads->LoadInterstitial();
        onDone();
    });
    // The handler must already be in place, since the closed event can come within this call.
    ads->ShowInterstitial(placement);
}

} // namespace services
