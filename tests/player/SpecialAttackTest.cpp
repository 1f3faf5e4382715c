/*
 * Plays the special attacks through touches and shakes and checks hits, holds, effects and the
 * overlay's hints. A test equips an attack, which sets up the controller and the overlay and reads
 * the damage of one hit, then arms it with SetReadyToAttack and feeds a gesture. Hits are worked
 * out from lost health, so they need Equip to have run and a target that began with Tough health.
 * The controller's events feed the Starts and Active fields, and its start event is passed on to
 * the overlay.
 */
#include "engine/animation/Rig.h"
#include "engine/input/Input.h"
#include "engine/ui/Query.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "player/SkeletonColorBlink.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/attacks/SpecialAttackOverlay.h"
#include "services/tracking/TrackingManager.h"
#include "support/PlayerTest.h"

using namespace engine;
using battle::Block;
using player::SpecialAttackOverlay;
using Attack = data::SpecialAttackType;
using Fx = battle::Effect::Type;

namespace {

// Large enough for a target to live through many hits, so that its lost health can be turned back
// into a count.
constexpr int Tough = 1000;

class SpecialAttackTest : public PlayerTest {
protected:
    SpecialAttackTest()
    {
        // The overlay learns of a start only through this call, and the intro test relies on it to
        // have the first use saved.
        Attacks.OnStartAttack.Subscribe(&Arena, [this] {
            ++Starts;
            Overlay.OnAttackStart();
        });
        Attacks.OnActiveAttack.Subscribe(&Arena, [this](bool active) { Active = active; });
    }

    // Katana ids count from 1 and attack types from their enum value, so value 0 gives "ktn001".
    // The profile is changed before the damage is read, so that Damage belongs to the katana now
    // in hand.
    void Equip(Attack type)
    {
        const std::string id = "ktn00" + std::to_string(static_cast<int>(type) + 1);
        // The attack of a withdrawn katana takes its damage from the starting one.
        if (Tables().GetKatanaDataById(id)) {
            Profile().AddKatana(id);
            Profile().SetCurrentKatana(id);
        }
        Damage = RoundToInt(Tables().GetKatanaDamage());
        Attacks.Init(type);
        Overlay.Init(type);
    }

    void Arm(Attack type)
    {
        Equip(type);
        Attacks.SetReadyToAttack(true);
    }

    Block& Target(Vec2 position, int health = Tough) { return Stand(Kind::Onigiri, position, health); }
    // Whole hits only: with Damage 10, a block down to 970 gives 3. It divides by Damage, which is
    // 0 until Equip has run, and is wrong for hits that carry a bonus.
    int HitsOn(const Block& block) const { return (Tough - block.Health().Current()) / Damage; }

    // Needs at least one point. With a single point it is a press held for two frames, which the
    // tap attack uses; with more, the finger jumps from point to point, so their spacing sets the
    // speed of the swipe.
    void Stroke(std::initializer_list<Vec2> points)
    {
        Press(*points.begin());
        for (const Vec2& point : std::span(points).subspan(1)) {
            MoveTo(point);
        }
        Frames(2);
        Release();
    }

    void Shake(float seconds)
    {
        Input::FeedShake(true);
        Wait(seconds);
        Input::FeedShake(false);
    }

    // One closed clockwise turn of radius 3 around the origin, ending where it began.
    void Circle() { Stroke({{0, 3}, {3, 0}, {0, -3}, {-3, 0}, {0, 3}}); }

    static bool Shows(std::string_view part)
    {
        return std::ranges::any_of(ui::VisibleTexts(),
                                   [&](const std::string& text) { return text.find(part) != text.npos; });
    }

    player::SpecialAttackController& Attacks = Player.SpecialAttackController;
    SpecialAttackOverlay& Overlay = Player.SpecialAttackOverlay;
    int Damage = 0;
    int Starts = 0;
    bool Active = false;
};

TEST_F(SpecialAttackTest, OnlyAnArmedFastSwipeCutsAndItCutsAllThatItCrosses)
{
    const Block& leapt = Target({0, 5});
    const Block& aside = Target({0, 8});
    Equip(Attack::KATANA_BASIC);
    // The same stroke that cuts further down, but before arming, so it must not start anything.
    Stroke({{-5, 5}, {-3, 5}, {3, 5}});
    Attacks.SetReadyToAttack(true);
    // Armed, but with steps of 0.9 units where the cutting stroke has one of 6: too slow to count
    // as a swipe.
    Stroke({{-1.8f, 5}, {-0.9f, 5}, {0, 5}, {0.9f, 5}});
    EXPECT_EQ(Starts, 0);

    // The step from x = -3 to x = 3 jumps over the block at x = 0, so the cut has to test the path
    // and not just the points. The other block lies 3 units above it.
    Stroke({{-5, 5}, {-3, 5}, {3, 5}});
    EXPECT_EQ(HitsOn(leapt), 1);
    EXPECT_EQ(HitsOn(aside), 0);
    EXPECT_EQ(Effects.Count(Fx::SPLASH_SWORD), 1);
    EXPECT_FALSE(Active);

    // Staying in an enemy is one cut; leaving and coming back is another.
    Stroke({{-5, 5}, {-3, 5}, {0, 5}, {0.1f, 5}, {0, 5}, {3, 5}, {4, 5}, {0, 5}});
    // One cut from the stroke before, one on reaching x = 0 and one on coming back from x = 4; the
    // jitter of 0.1 adds none.
    EXPECT_EQ(HitsOn(leapt), 3);
    EXPECT_EQ(Starts, 2);
    Wait(1.5f);
    EXPECT_EQ(Effects.Count(Fx::SPLASH_SWORD), 0);
}

TEST_F(SpecialAttackTest, TheAdvancedKatanaReportsDoubleTapsUntilItIsDestroyed)
{
    const Block& block = Target({0, 5});
    Equip(Attack::KATANA_ADVANCED);
    int doubleTaps = 0;
    Attacks.OnDoubleTap.Subscribe(&Arena, [&] { ++doubleTaps; });
    Overlay.Show(SpecialAttackOverlay::WaitForDoubleTap);
    Tap({});
    Tap({});
    EXPECT_TRUE(Shows("Double tap"));
    EXPECT_EQ(doubleTaps, 1);

    Attacks.SetReadyToAttack(true);
    Stroke({{-5, 5}, {-3, 5}, {3, 5}});
    EXPECT_EQ(HitsOn(block), 1);

    // After this the two taps must not be reported, so the count stays at 1.
    Attacks.Destroy();
    Tap({});
    Tap({});
    EXPECT_EQ(doubleTaps, 1);
}

TEST_F(SpecialAttackTest, EachShakeStrikesOneEnemyMoreAndRearmingStartsOver)
{
    std::vector<Block*> blocks;
    for (int i = 0; i < 5; ++i) {
        // Distances run from 4.0 to 4.8 in steps of 0.2, so no two blocks are equally near and the
        // order of the strikes is fixed.
        blocks.push_back(&Target(Direction(72.0f * i) * (4.0f + 0.2f * i)));
    }
    const auto hits = [&] {
        std::vector<int> each;
        std::ranges::transform(blocks, std::back_inserter(each), [&](Block* block) { return HitsOn(*block); });
        return each;
    };
    Arm(Attack::LIGHTING_1);
    Shake(0.5f);
    // Two volleys fit into half a second: the first strikes three blocks and the second four,
    // which makes 2, 2, 2, 1, 0 and seven strikes in all.
    EXPECT_EQ(hits(), (std::vector{2, 2, 2, 1, 0}));
    EXPECT_EQ(Starts, 1);

    Attacks.SetReadyToAttack(false);
    // Disarmed, so this shake adds no strike to the seven.
    Shake(0.5f);
    EXPECT_EQ(Effects.Count(Fx::THUNDER_HIT), 7) << "strikes under way outlive the attack";
    Attacks.SetReadyToAttack(true);
    Shake(0.2f);
    // Rearming sets the volley back to three, so the first three blocks gain one hit and the
    // fourth none.
    EXPECT_EQ(hits(), (std::vector{3, 3, 3, 1, 0}));
    Wait(4.0f);
    EXPECT_EQ(Effects.Count(Fx::THUNDER_HIT) + Effects.Count(Fx::THUNDER_BOT) + Effects.Count(Fx::THUNDER_TOP), 0);
}

TEST_F(SpecialAttackTest, AStrayStrikeDoesNotKeepThePooledAreasDamage)
{
    std::vector<Block*> blocks{&Target({4, 0}), &Target({-4, 0}), &Target({0, 4})};
    Arm(Attack::LIGHTING_1);
    // Long enough for one volley of three, which strikes each block once.
    Shake(0.2f);
    Wait(1.0f);
    // The attack now wants more targets than there are.
    Shake(20.0f);
    for (const Block* block : blocks) {
        // Still the one hit of the first volley: the strikes of the long shake must do no damage,
        // even where their area was used by a strike that did.
        EXPECT_EQ(HitsOn(*block), 1);
    }
}

TEST_F(SpecialAttackTest, ATapStrikesAndStunsWhatIsUnderIt)
{
    // Spawned and not stood, as the test needs blocks that walk to see the stun begin and end.
    const Block& struck = Spawn(Kind::Onigiri, {3, 8}, Tough);
    const Block& spared = Spawn(Kind::Onigiri, {-3, 8}, Tough);
    Arm(Attack::LIGHTING_2);
    Frames(2);
    Stroke({{3, 8}});
    EXPECT_EQ(Starts, 1);
    EXPECT_EQ(HitsOn(struck), 1);
    EXPECT_EQ(HitsOn(spared), 0);

    const Vec2 stunnedAt = struck.Position();
    Wait(2.8f);
    EXPECT_EQ(struck.Position(), stunnedAt);
    // Brings the wait to 3.2 seconds, so the stun has to end between 2.8 and 3.2 seconds after the
    // tap.
    Wait(0.4f);
    EXPECT_NE(struck.Position(), stunnedAt);
    EXPECT_EQ(Effects.Count(Fx::STATUE_HIT), 0);
}

TEST_F(SpecialAttackTest, TheEndOfAStunLiftsNoOtherHold)
{
    Block& frozen = Spawn(Kind::Onigiri, {3, 8}, Tough);
    const Block& struckTwice = Spawn(Kind::Onigiri, {-3, 8}, Tough);
    Arm(Attack::LIGHTING_2);
    Frames(2);
    Stroke({{3, 8}});
    Stroke({{-3, 8}});
    // A second hold on top of the stun, under its own priority; the end of the stun may lift only
    // its own.
    frozen.SetActive(false, battle::ActivePriority::Freeze);
    Wait(2.0f);
    Stroke({{-3, 8}});
    // Now about 4 seconds after the first taps, whose stuns of some 3 seconds are over. The second
    // stun of the other block began 2 seconds ago and still holds it.
    Wait(2.0f);
    EXPECT_FALSE(frozen.BlockMove().Active());
    EXPECT_FALSE(struckTwice.BlockMove().Active());
    frozen.SetActive(true, battle::ActivePriority::Freeze);
    // Proves that the stun had really ended and that Freeze alone was holding the block.
    EXPECT_TRUE(frozen.BlockMove().Active());
}

TEST_F(SpecialAttackTest, AnEnemyKilledWhileStunnedCountsAsFrozen)
{
    Arm(Attack::LIGHTING_2);
    auto& quests = Profile().ListProgressQuest();
    quests.clear();
    quests.emplace_back().ID = "Medium09";
    // Health for exactly two hits, so the second tap kills while the stun of the first still
    // lasts. Damage is set by Arm, which therefore has to come first.
    Block& stunned = Spawn(Kind::Onigiri, {3, 8}, 2 * Damage);
    Frames(2);
    Stroke({{3, 8}});
    Stroke({{3, 8}});
    ASSERT_TRUE(stunned.Health().IsDead());
    EXPECT_EQ(quests.front().ProgressScore, 1);
}

TEST_F(SpecialAttackTest, AFlickSendsAWhirlwindThatHoldsWhatItMeetsUntilItDiesDown)
{
    const Block& block = Target({0, 10});
    Arm(Attack::WIND_1);
    // Arming alone puts up a whirlwind; the attack has not started until it is flicked away.
    EXPECT_EQ(Effects.Count(Fx::WIND1_BOT), 1);
    EXPECT_EQ(Starts, 0);

    Stroke({{0, 1}, {0, 3}});
    ASSERT_TRUE(WaitUntil([&] { return !block.Enable(); }, 2.0f));
    EXPECT_EQ(HitsOn(block), 1);
    // The one that holds the block and a further one.
    EXPECT_EQ(Effects.Count(Fx::WIND1_BOT), 2);
    // It is still inside when the whirlwind reaches the edge.
    EXPECT_TRUE(WaitUntil([&] { return block.Enable(); }, 2.0f));

    Stroke({{0, -1}, {0, -3}});
    // Two flicks, yet one start, as both belong to the same arming.
    EXPECT_EQ(Starts, 1);
    Attacks.SetReadyToAttack(false);
    Wait(3.5f);
    EXPECT_EQ(Effects.Count(Fx::WIND1_BOT) + Effects.Count(Fx::WIND1_TOP), 0);
}

TEST_F(SpecialAttackTest, TheEndOfTheAttackReleasesHeldBlocksButNotTheirNextLives)
{
    // One unit to either side of the whirlwind's path along x = 0, so that it catches both.
    const Block& held = Target({-1, 5});
    Block& dying = Target({1, 5});
    Arm(Attack::WIND_1);
    Stroke({{0, 1}, {0, 3}});
    ASSERT_TRUE(WaitUntil([&] { return !held.Enable() && !dying.Enable(); }, 2.0f));
    Attacks.SetReadyToAttack(false);

    dying.Health().ApplyDamage(Tough);
    // Spawns blocks until the pool hands out the dead one again, so that the reference now means a
    // new life. The limit of 100 turns a pool that never does so into a failure instead of an
    // endless loop.
    for (int tries = 0; tries < 100 && dying.GetObject().IsRecycled(); ++tries) {
        Target({5, -8});
    }
    ASSERT_FALSE(dying.GetObject().IsRecycled());
    // The new life gets a hold of its own, which the late release from the ended attack must leave
    // in place.
    dying.SetSpecialAttackEffect({.AttackType = Attack::WIND_1, .Active = true});
    Wait(0.6f);
    EXPECT_TRUE(held.Enable());
    EXPECT_FALSE(dying.Enable());
}

TEST_F(SpecialAttackTest, CirclesWidenAndStrengthenTheStandingWhirlwind)
{
    const Block& block = Target({3.5f, 0});
    Arm(Attack::WIND_2);
    Wait(0.5f);
    // At 3.5 units the block is outside the whirlwind as it first stands.
    EXPECT_EQ(HitsOn(block), 0);

    for (int circles = 0; circles < 3; ++circles) {
        Circle();
    }
    EXPECT_EQ(Starts, 1);
    const int before = block.Health().Current();
    Wait(2.0f);
    // Three circles add 3 to a hit, and two hits land in two seconds: with Damage 10 that is 26.
    // HitsOn would misread such hits, so the test compares health.
    EXPECT_EQ(before - block.Health().Current(), 2 * (Damage + 3));

    Attacks.SetReadyToAttack(false);
    Wait(1.0f);
    const int after = block.Health().Current();
    Attacks.SetReadyToAttack(true);
    Wait(1.5f);
    EXPECT_EQ(block.Health().Current(), after) << "the next whirlwind starts small again";
}

TEST_F(SpecialAttackTest, TheIntroKeepsAnEarlyOKAndShowsUntilAnAttackHasStarted)
{
    // Both calls are needed before the first Show, as the test counts tracking events in the log.
    platform::Settings::Override("debug_build", true);
    services::TrackingManager::Init({});
    Equip(Attack::KATANA_BASIC);
    Overlay.Show(SpecialAttackOverlay::Prepare);
    Wait(0.35f);
    EXPECT_EQ(Logged("tt_basic05"), 1);
    const auto ok = ui::FindControl("OK");
    ASSERT_TRUE(ok);
    Tap(ok->point);
    Wait(0.5f);
    // Subscribed after the tap on purpose: the overlay has to keep the click and deliver it to
    // whoever comes later.
    Overlay.OnOKClicked.Subscribe(&Arena, [this] { Attacks.SetReadyToAttack(true); });
    Frames();
    EXPECT_TRUE(Attacks.ReadyToAttack());
    // Pressing OK does not use up the intro; only a started attack does.
    EXPECT_TRUE(SpecialAttackOverlay::NeedsIntro(Attack::KATANA_BASIC));

    // No enemy is there, yet a fast swipe counts as a start and saves the first use.
    Stroke({{-5, 5}, {-3, 5}});
    EXPECT_EQ(platform::Preferences::GetInt("first_active_special_attack_katana_basic", 0), 1);
    Overlay.Hide();
    Overlay.Show(SpecialAttackOverlay::Prepare);
    Wait(1.1f);
    // On the second showing the intro is gone: no OK button, just the hint, and no second tracking
    // event.
    EXPECT_FALSE(ui::FindControl("OK"));
    EXPECT_TRUE(Shows("SWIPE!"));
    EXPECT_EQ(Logged("tt_basic05"), 1);
}

// The keys are spelled out because two do not follow the enum names: LIGHTING_2 is saved under
// jizo and WIND_1 under tengu. A changed key would lose the saved first use and bring the intro
// back.
TEST(SpecialAttackOverlayKeys, EachAttackKeepsItsFirstUseUnderItsOwnKey)
{
    const std::pair<Attack, std::string_view> keys[]{
        {Attack::KATANA_BASIC, "first_active_special_attack_katana_basic"},
        {Attack::KATANA_ADVANCED, "first_active_special_attack_katana_advanced"},
        {Attack::LIGHTING_1, "first_active_special_attack_lighting_1"},
        {Attack::LIGHTING_2, "first_active_special_attack_jizo"},
        {Attack::WIND_1, "first_active_special_attack_tengu"},
        {Attack::WIND_2, "first_active_special_attack_wind_2"},
    };
    for (const auto& [attack, key] : keys) {
        EXPECT_EQ(SpecialAttackOverlay::FirstUseKey(attack), key);
    }
}

TEST_F(SpecialAttackTest, TheShakeHintNamesTheKeyAndNeverComesLate)
{
    Arm(Attack::LIGHTING_1);
    Overlay.Show(SpecialAttackOverlay::Prepare);
    Wait(1.1f);
    EXPECT_TRUE(Shows("HOLD SPACE"));

    Overlay.Hide();
    Overlay.Show(SpecialAttackOverlay::Prepare);
    // Shaking before the hint is due has to cancel it, not just delay it.
    Shake(0.1f);
    Wait(1.1f);
    EXPECT_FALSE(Shows("HOLD SPACE") || Shows("Hold Space"));
}

using SkeletonColorBlinkTest = EngineTest;

TEST_F(SkeletonColorBlinkTest, OnlyTheOldestBlinks)
{
    const auto blinking = []() -> Rig& {
        Object& object = Object::Create("Hand");
        // Added before the rig, so the blink also has to cope with a rig that comes after it.
        object.Add<player::SkeletonColorBlink>();
        return object.Add<Rig>({.name = "pickups/hand"});
    };
    Rig& first = blinking();
    Rig& second = blinking();
    Wait(0.2f);
    EXPECT_LT(first.Alpha(), 0.5f);
    EXPECT_EQ(second.Alpha(), 1.0f);
    // With the oldest gone, the next in line has to take over the blinking.
    first.GetObject().Destroy();
    Wait(0.5f);
    EXPECT_LT(second.Alpha(), 0.5f);
}

} // namespace
