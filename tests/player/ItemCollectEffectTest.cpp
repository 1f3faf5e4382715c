/*
 * Checks that a pickup's label shows its amount, rises, and destroys its own object after half a
 * second.
 */
#include "player/pickups/ItemCollectEffect.h"

#include "engine/render/WorldText.h"
#include "support/GameBattleTest.h"

using namespace engine;

namespace {

using ItemCollectEffectTest = GameBattleTest;

TEST_F(ItemCollectEffectTest, TheLabelRisesForHalfASecondAndIsGone)
{
    // A Ref turns false once its object is destroyed, so it can still be asked afterwards.
    const Ref<Object> label = Object::Create("Label");
    auto& text = label->Add<WorldText>();
    label->Add<player::ItemCollectEffect>(text).Init(3);

    Wait(0.4f);
    ASSERT_TRUE(label);
    EXPECT_EQ(text.Text(), "+3");
    EXPECT_NEAR(label->Position().y, 0.4f, 0.05f);
    Wait(0.2f);
    EXPECT_FALSE(label);
}

} // namespace
