/*
 * Stands one unit on the field and compares the dump's objects with its kind, place in pixels and
 * health.
 */
#include "drive/Dump.h"

#include "engine/core/Json.h"
#include "support/GameBattleTest.h"

namespace {

using DumpTest = GameBattleTest;

TEST_F(DumpTest, ListsTheBattleObjectsWhereAFingerWouldFindThem)
{
    Stand(Kind::Uni, {0, 5.5f}, 7);
    EXPECT_EQ(engine::Json::Parse(drive::Dump(), "dump").At("objects").Dump(),
              R"([{"kind":"Uni","x":540,"y":480,"hp":7}])");
}

} // namespace
