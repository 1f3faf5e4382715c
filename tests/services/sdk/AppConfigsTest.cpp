/*
 * Checks the configuration parser on small texts: what it accepts, how it reports a malformed line
 * and how strictly a value converts when it is read as a type.
 */
#include "services/sdk/config/AppConfigs.h"

#include "support/EngineTest.h"

using namespace services::sdk;
using namespace testing;

using AppConfigsTest = EngineTest;

TEST_F(AppConfigsTest, ReadsSectionsAndKeysAsWritten)
{
    AppConfigs configs;
    // The text starts with a byte order mark and mixes all three line endings; a lone carriage
    // return ends the section line. Keys and values are trimmed, section names are not, and only
    // the first equals sign splits a line.
    configs.Load("\xEF\xBB\xBF; note\r\n[ Ads ]\r  key = some value  \n   \na=b=c\nempty=\nx=1 ; note\n[B]\na=2");
    EXPECT_EQ(configs.GetValue("key", " Ads ").StringValue(), "some value");
    EXPECT_EQ(configs.GetValue("a", " Ads ").StringValue(), "b=c");
    EXPECT_EQ(configs.GetValue("empty", " Ads ").StringValue(), "");
    EXPECT_EQ(configs.GetValue("x", " Ads ").StringValue(), "1 ; note");
    EXPECT_EQ(configs.GetValue("a", "B").IntValue(), 2);
    // Names must match exactly, with the spaces of the section and the case of the key.
    EXPECT_THROW(configs.GetValue("key", "Ads"), ConfigError);
    EXPECT_THROW(configs.GetValue("A", "B"), ConfigError);
}

TEST_F(AppConfigsTest, AMalformedLineIsLoggedWithItsNumberAndEmptiesTheConfiguration)
{
    AllowError("Parse configs failed");
    const std::pair<const char*, const char*> cases[] = {
        {"[A]\r\nk=v\r\n\r\n[General] ; note", "at line 4. Expect ']'!"},
        {"k=v\n[A]\nk=v", "at line 1. Section not found!"},
        {"[A]\nk=v\nword", "at line 3. Key and value not found!"},
    };
    for (const auto& [text, message] : cases) {
        AppConfigs configs;
        configs.Load(text);
        EXPECT_EQ(Logged(message), 1) << message;
        // The pair k=v may have been read before the bad line, but nothing of it is kept.
        EXPECT_THROW(configs.GetValue("k", "A"), ConfigError);
    }
    // Unlike a malformed line, a repeated section or key throws out of Load. Keys are compared
    // after trimming, so "k " repeats "k".
    EXPECT_THROW(AppConfigs().Load("[A]\n[A]"), ConfigError);
    EXPECT_THROW(AppConfigs().Load("[A]\nk=1\nk =2"), ConfigError);
}

TEST_F(AppConfigsTest, ValuesConvertStrictly)
{
    EXPECT_TRUE(ConfigValue(" TRUE ").BooleanValue());
    EXPECT_THROW(ConfigValue("1").BooleanValue(), ConfigError);
    EXPECT_EQ(ConfigValue("+3000000000").LongValue(), 3'000'000'000);
    EXPECT_THROW(ConfigValue("3000000000").IntValue(), ConfigError);
    EXPECT_THROW(ConfigValue("1 ; note").IntValue(), ConfigError);
    // The comma is a group separator and is dropped, not a decimal point.
    EXPECT_EQ(ConfigValue("1,5").DoubleValue(), 15.0);
    EXPECT_EQ(ConfigValue("5e-1").DoubleValue(), 0.5);
    EXPECT_THAT(ConfigValue("a;b;").ListValue(), ElementsAre("a", "b", ""));
}
