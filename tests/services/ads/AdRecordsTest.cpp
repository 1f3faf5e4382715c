/*
 * Checks the ad records as plain data: reading them from JSON, writing them back and merging the
 * two network lists.
 */
#include "engine/core/Json.h"
#include "services/ads/AdConfigurationData.h"
#include "services/ads/AdMediationData.h"
#include "support/EngineTest.h"

using namespace services;

using AdRecordsTest = EngineTest;

TEST_F(AdRecordsTest, AConfigurationSurvivesItsJsonAndIgnoresTheEmptyText)
{
    AdConfigurationData copy;
    copy.LoadFromJson(AdConfigurationData{"url", "banner", "inter", "video"}.ToJsonString());
    // Empty text must leave the fields loaded before it untouched.
    copy.LoadFromJson("");
    EXPECT_EQ(copy.Sorvit_Rewarded_AUID, "video");
}

TEST_F(AdRecordsTest, NetworksMergeByHost)
{
    const auto json = engine::Json::Parse(R"({
        "adnetwork_nonincentive": [{"ad_host": "sorvit", "ad_ratio": 7}],
        "adnetwork_incentive": [{"ad_host": "other", "ad_ratio": 1},
            {"ad_host": "sorvit", "ad_ratio": 3, "ad_video_list": [{"ad_unit_id": "v", "ad_unit_ratio": 1}]}]})");
    // The host "sorvit" stands in both lists and becomes one record, with banner ratio 7 from the
    // first and video ratio 3 from the second. It comes first because its host was met first.
    const auto merged = AdMediationData::FromJson(&json)->MergeNetworkData();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].GetAdType(), IAdType::Sorvit);
    EXPECT_EQ(std::pair(merged[0].ad_banner_ratio, merged[0].ad_video_ratio), std::pair(7, 3));
    EXPECT_EQ(merged[0].ad_video_list.value().at(0).ad_unit_id, "v");
    EXPECT_EQ(merged[1].ad_video_ratio, 1);
    EXPECT_THROW(AdMediationData().MergeNetworkData(), engine::InvalidOperation);
}
