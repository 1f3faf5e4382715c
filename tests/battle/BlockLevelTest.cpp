/*
 * Checks the level worked out for a block kind from a running total and a list of unlock values.
 */
#include "battle/blocks/BlockLevel.h"
#include "support/EngineTest.h"

namespace battle {
namespace {

using BlockLevelTest = EngineTest;

TEST_F(BlockLevelTest, UnlockedKindsGainTheirLevelsLater)
{
    using enum data::BlockType;
    const std::vector unlocks{0, 0, 100, 300, 700, 1500, 3000};
    EXPECT_EQ(BlockLevel::GetLevel(Tamago, 10, unlocks), 0);
    EXPECT_EQ(BlockLevel::GetLevel(Onigiri, 6799, unlocks), 0);
    // The same total of 13700 gives Onigiri level 2, MochiMizuSakura 1 and Uni still 0.
    EXPECT_EQ(BlockLevel::GetLevel(Onigiri, 13700, unlocks), 2);
    EXPECT_EQ(BlockLevel::GetLevel(NegikiriSakura, 13700, unlocks), 2);
    EXPECT_EQ(BlockLevel::GetLevel(MochiMizuSakura, 13700, unlocks), 1);
    EXPECT_EQ(BlockLevel::GetLevel(Uni, 13700, unlocks), 0);
}

} // namespace
} // namespace battle
