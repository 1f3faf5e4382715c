/*
 * Checks the text form of a parade level without a scene: how coordinates are cut, that Write and
 * Parse undo each other, which errors Parse throws, and how level files become the list that the
 * game reads. What the functions return is compared as values, and the temporary folder serves
 * just the listing of names.
 */
#include "devtools/parade/ParadeFile.h"
#include "engine/core/Json.h"
#include "platform/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace devtools::parade;

TEST(ParadeFileTest, CoordinatesAreCutToHundredthsTowardsZeroAndStayPutWhenSavedAgain)
{
    // 0.53f is really about 0.52999997, so plain truncation would give 0.52; the cut must allow
    // for float error. -0.519 becomes -0.51, towards zero, where rounding down would give -0.52.
    const std::vector<std::pair<float, double>> cases{{1.239f, 1.23}, {-0.519f, -0.51}, {-0.5f, -0.5}, {0.53f, 0.53},
                                                      {2.2f, 2.2},    {-4.4f, -4.4},    {0.0f, 0.0}};
    for (const auto& [value, kept] : cases) {
        EXPECT_DOUBLE_EQ(TruncateToHundredths(value), kept) << value;
        // What is read back is a float again, and a second save must not cut it further.
        EXPECT_DOUBLE_EQ(TruncateToHundredths(static_cast<float>(kept)), kept) << value;
    }
}

TEST(ParadeFileTest, ALevelIsReadBackAsItWasWritten)
{
    // No coordinate has more than two decimals, so the cut on writing changes nothing and the
    // levels can be compared for equality.
    ParadeList level{
        12.5f, true, {{5, {{5, {0.0f, 0.0f, 0.0f}}, {1, {-2.2f, 0.53f, 0.0f}}}}, {24, {{2, {2.2f, -1.0f, 0.0f}}}}}};
    const std::string text = Write(level);
    EXPECT_EQ(Parse(text, "level"), level);
    EXPECT_EQ(Write(Parse(text, "level")), text);
}

TEST(ParadeFileTest, TextThatIsNoLevelIsRefusedWithTheMemberThatIsWrong)
{
    // Each text is paired with a word that the error must contain. The last one breaks off before
    // any member can be blamed, so it is the name given to Parse that has to appear.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"TimeWaitNextWave": 1, "IsClearAllEnemies": false})", "ListObjectParade"},
        {R"({"TimeWaitNextWave": 1, "IsClearAllEnemies": false, "ListObjectParade": [{"IdPointSpawn": 3}]})", "Blocks"},
        {R"({"TimeWaitNextWave": "soon", "IsClearAllEnemies": false, "ListObjectParade": []})", "TimeWaitNextWave"},
        {R"({"TimeWaitNextWave": 1, )", "level"},
    };
    for (const auto& [text, named] : cases) {
        try {
            Parse(text, "level");
            // Reached only when Parse accepts the text, which is the failure here.
            ADD_FAILURE() << text;
        } catch (const engine::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST(ParadeFileTest, TheFileListNamesEachLevelAsTheGameLoadsIt)
{
    const platform::TemporaryFolder folder;
    // Written out of order, with a file that is no level and a name with a dot of its own:
    // "Fast.v2.json" must lose its last extension only.
    for (const char* name : {"B.json", "A.json", "Fast.v2.json", "notes.txt"}) {
        std::ofstream(folder.Path() / name) << "{}";
    }
    const std::vector<std::string> names = LevelNames(folder.Path());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Fast.v2"}));
    EXPECT_EQ(engine::Json::Parse(WriteFileList(names)).At("fileNames").Items().size(), 3U);
    // The order that the game goes by stays; a level that is gone leaves it, and a new one is added at the end.
    EXPECT_EQ(ListedInOrder(names, {"B", "Gone", "A"}), (std::vector<std::string>{"B", "A", "Fast.v2"}));
}
