#pragma once

#include "engine/core/TaskGroup.h"
#include "platform/ads/IAdMediationSdk.h"

#include <map>
#include <set>

namespace engine {
class Object;
}

namespace platform {

/// Stands in for an ad network with a demo card and a demo banner of the game's own. The settings "ads_no_fill" and
/// "ads_display_failure" make its loads and its shows fail.
class LocalAdMediation final : public engine::Owner, public IAdMediationSdk {
public:
    // A demo ad is the same for everyone, and silent.
    void SetSdkKey(Text) override {}
    void SetUserId(Text) override {}
    void SetTestDevices(const std::vector<std::string>&) override {}
    void SetMuted(bool) override {}
    void SetBannerExtraParameter(Text, Text, Text) override {}

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void ShowMediationDebugger() override;

    void Load(FullscreenFormat format, Text adUnitId) override;
    bool IsReady(FullscreenFormat format, Text adUnitId) const override;
    void Show(FullscreenFormat format, Text adUnitId, Text placement) override;

    void CreateBanner(Text adUnitId, std::optional<engine::Vec2> topLeft) override;
    void SetBannerPlacement(Text adUnitId, Text placement) override;
    void SetBannerWidth(Text adUnitId, float width) override;
    void ShowBanner(Text adUnitId) override;
    void HideBanner(Text adUnitId) override;
    void DestroyBanner(Text adUnitId) override;
    float AdaptiveBannerHeight(float width) const override;

    /// Lets the loaded ads go stale without a word, as a network's do after a while.
    void ExpireAds() { _ready.clear(); }

private:
    using Unit = std::pair<FullscreenFormat, std::string>;

    struct BannerView {
        AdInfo info;
        std::optional<engine::Vec2> topLeft;
        std::optional<float> width;
        bool loaded = false;
        bool wanted = false;
        bool paid = false;
        engine::Ref<engine::Object> strip;
    };

    AdCallbacks& callbacksOf(FullscreenFormat format);
    engine::Task<> load(Unit unit);
    engine::Task<> failToDisplay(FullscreenFormat format, AdInfo info, std::string error);
    engine::Task<> loadBanner(std::string adUnitId);
    BannerView* findBanner(Text adUnitId);
    void refresh(BannerView& banner);

    bool _initialized = false;
    bool _showing = false;
    std::set<Unit> _loading;
    std::set<Unit> _ready;
    std::map<std::string, BannerView> _banners;
    engine::TaskGroup _tasks;
};

} // namespace platform
