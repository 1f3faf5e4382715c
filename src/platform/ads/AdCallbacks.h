#pragma once

#include "engine/core/Event.h"

#include <string>

namespace platform {

/// What the mediation service says about one ad.
struct AdInfo {
    std::string AdUnitId;
    std::string AdFormat;
    std::string Placement;
    std::string NetworkName;
    /// In US dollars.
    double Revenue = 0.0;
    std::string RevenuePrecision;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

/// What can happen to the ads of one format, whoever asked for them. The first argument is always the ad unit's id.
struct AdCallbacks {
    using Text = const std::string&;

    engine::Event<Text, const AdInfo&> OnLoaded;
    engine::Event<Text, Text /*error*/> OnLoadFailed;
    engine::Event<Text, const AdInfo&> OnDisplayed;
    engine::Event<Text, Text /*error*/, const AdInfo&> OnDisplayFailed;
    engine::Event<Text, const AdInfo&> OnClicked;
    engine::Event<Text, const AdReward&, const AdInfo&> OnReceivedReward;
    engine::Event<Text, const AdInfo&> OnHidden;
    engine::Event<Text, const AdInfo&> OnRevenuePaid;

    void Unsubscribe(const engine::Owner* owner)
    {
        for (engine::EventBase* event :
             std::initializer_list<engine::EventBase*>{&OnLoaded, &OnLoadFailed, &OnDisplayed, &OnDisplayFailed,
                                                       &OnClicked, &OnReceivedReward, &OnHidden, &OnRevenuePaid}) {
            event->Unsubscribe(owner);
        }
    }
};

} // namespace platform
