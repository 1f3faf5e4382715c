/*
 * Checks how records turn into JSON text and back, using Box, whose members cover numbers, text,
 * lists, a map, an optional, a nested record and a date. readBox parses a text under the name
 * box.json and fills a Box from it, while ToJson and Dump go the other way through the same
 * Members functions. The tests compare the text, the fields or the message of the JsonError
 * thrown.
 */
#include "engine/core/JsonRecord.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Filling { Plum, Salmon };

struct Box {
    struct Ball {
        Filling Kind = Filling::Plum;
        float Weight = 1.0f;

        void Members(JsonMembers& json)
        {
            // A ball without Kind is an error, whereas an absent Weight keeps its initial value.
            json.Required("Kind", Kind);
            json("Weight", Weight);
        }
    };

    int Price = 7;
    std::string Name;
    std::vector<Ball> Balls;
    std::vector<bool> Eaten;
    std::map<std::string, int> Sides;
    std::optional<Ball> Spare;
    Ball Sample;
    DateTime Packed;

    void Members(JsonMembers& json)
    {
        json("Price", Price);
        json("Name", Name);
        json("Balls", Balls);
        json("Eaten", Eaten);
        json("Sides", Sides);
        json("Spare", Spare);
        json("Sample", Sample);
        json("Packed", Packed);
    }
};

Box readBox(std::string_view text)
{
    return FromJson<Box>(Json::Parse(text, "box.json"));
}

using JsonTest = EngineTest;

TEST_F(JsonTest, ARecordIsWrittenInItsOwnOrderAndReadsBack)
{
    // The comparison is character for character, so the text has no spaces and follows the order
    // of Members. Weight is a float, yet 0.1 must come back without extra digits, and 2.0 must
    // keep its fraction.
    const std::string text = R"({"Price":-3,"Name":"é\"","Balls":[{"Kind":1,"Weight":0.1}],"Eaten":[true,false],)"
                             R"("Sides":{"tea":2},"Spare":null,"Sample":{"Kind":0,"Weight":2.0},)"
                             R"("Packed":"2025-01-06T12:00:00.25+00:00"})";
    EXPECT_EQ(ToJson(readBox(text)).Dump(), text);
}

TEST_F(JsonTest, OfMembersWithOneNameTheLastIsWrittenAtThePlaceOfTheFirst)
{
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3,"c":{"d":4,"d":5}})", "twice.json").Dump(),
              R"({"a":3,"b":2,"c":{"d":5}})");
}

TEST_F(JsonTest, MissingAndNullMembersAreHarmless)
{
    const Box box = readBox(R"({"Name":null,"Balls":null,"Sides":null,"Sample":null,"Spare":{"Kind":1},"Other":1})");
    EXPECT_EQ(box.Price, 7);
    EXPECT_TRUE(box.Balls.empty());
    EXPECT_EQ(box.Sample.Weight, 1.0f);
    EXPECT_EQ(box.Spare.value().Kind, Filling::Salmon);
}

TEST_F(JsonTest, ErrorsNameTheFileAndTheMember)
{
    // Messages are matched as substrings. 3000000000 exceeds the int maximum of 2147483647, and
    // 1e39 the float maximum of about 3.4e38.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Balls":[{"Kind":0},{"Kind":0,"Weight":"x"}]})", "box.json: Balls[1].Weight: expected a number"},
        {R"({"Balls":[{}]})", "box.json: Balls[0]: the member \"Kind\" is missing"},
        {R"({"Price":3000000000})", "Price: the number is out of range"},
        {R"({"Price":1e300})", "Price: expected a whole number"},
        {R"({"Sample":{"Kind":0,"Weight":1e39}})", "Sample.Weight: the number is out of range"},
        {R"({"Packed":"soon"})", "Packed: expected a date"},
        {"null", "box.json: expected an object"},
        {"{\n\"Price\":", "box.json: parse error at line 2"},
        {std::string(100'000, '['), "box.json: nested more than"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { readBox(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST_F(JsonTest, WhateverIsWrittenCanBeReadAgain)
{
    Box box;
    box.Name = "\xff";
    // JSON has no NaN or infinity. Infinity must read back as the largest float; for NaN it is
    // enough that reading does not throw.
    box.Balls = {{.Weight = NAN}, {.Weight = INFINITY}};
    EXPECT_EQ(readBox(ToJson(box).Dump()).Balls.at(1).Weight, std::numeric_limits<float>::max());
}

} // namespace
