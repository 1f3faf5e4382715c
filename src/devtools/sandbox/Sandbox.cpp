/*
 * Finds scene objects by name, depth first from the scene's roots, and uses that search to clear
 * the banner and cheat panels away.
 */
#include "devtools/sandbox/Sandbox.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "foundation/G.h"
#include "services/ads/IAdsService.h"

namespace devtools {

namespace {

// An object is tested before its children and the first match ends the search, so among objects of
// one name the earliest in that order is returned.
engine::Object* findBelow(engine::Object& object, std::string_view name)
{
    if (object.Name() == name) {
        return &object;
    }
    for (engine::Object* child : object.Children()) {
        if (engine::Object* found = findBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

engine::Object* FindObjectNamed(std::string_view name)
{
    for (engine::Object* root : engine::Scene::Roots()) {
        if (engine::Object* found = findBelow(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

void SuppressAdsAndCheat()
{
    services::IAdsService& ads = G::AdsService();
    ads.SetAutoLoadAndShowBanner(false);
    ads.HideBanner();
    if (engine::Object* banner = FindObjectNamed("BannerBottom(Clone)")) {
        banner->SetActive(false);
    }
    for (const std::string_view name : {"Cheat(Clone)", "Cheat", "BtnCheat"}) {
        // A call removes at most one object for each name.
        if (engine::Object* cheat = FindObjectNamed(name)) {
            cheat->Destroy();
        }
    }
}

} // namespace devtools
