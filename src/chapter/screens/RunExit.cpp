/*
 * Runs the callback that leads out of a popup, at once or handed to the interstitial call as its
 * continuation.
 */
#include "chapter/screens/RunExit.h"

#include "foundation/screens/SceneManager.h"
#include "services/ads/TarnelAds.h"

namespace chapter {

void RunExit::leave(const engine::Callback<>& way)
{
    if (way) {
        way();
    } else {
        foundation::SceneManager::Close();
    }
}

void RunExit::showAd(const engine::Callback<>& then)
{
    services::TarnelAds::TryShowInterstitial("inter_gameover_classic", then);
}

} // namespace chapter
