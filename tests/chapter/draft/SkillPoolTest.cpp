/*
 * Tests the draft's data side: how skill definitions are read, which of them a SkillPool offers,
 * and what a SkillSystem does with a pick. Small catalogues written as JSON isolate one rule each,
 * and the last test runs the shipped catalogue through the whole cycle of draw, mark and apply.
 * Rules that involve chance are checked over hundreds of draws, with tolerances of more than three
 * standard deviations.
 */
#include "chapter/draft/SkillPool.h"

#include "chapter/LevelData.h"
#include "chapter/draft/RunStats.h"
#include "chapter/draft/SkillLook.h"
#include "chapter/draft/SkillSystem.h"
#include "engine/core/JsonRecord.h"
#include "player/powerups/PowerUpStats.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using namespace chapter;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

template <class T>
T parse(const std::string& text)
{
    return engine::FromJson<T>(engine::Json::Parse(text));
}

class SkillPoolTest : public EngineTest {
protected:
    // The pool gets the address of Config, so both records live in the fixture and outlast it. A
    // second call in the same test would change the configuration under the first pool.
    SkillPool PoolOf(const std::string& skills, const std::string& config = "{}")
    {
        Catalog = parse<SkillCatalog>(R"({"skills": [)" + skills + "]}");
        Config = parse<SkillConfig>(config);
        return {Catalog, &Config};
    }

    static std::vector<std::string> Ids(const std::vector<const SkillDef*>& skills)
    {
        std::vector<std::string> ids;
        std::ranges::transform(skills, std::back_inserter(ids), &SkillDef::Id);
        return ids;
    }

    SkillCatalog Catalog;
    SkillConfig Config;
};

TEST_F(SkillPoolTest, ParametersAreConvertedOrFallBack)
{
    // Each getter converts what it can and otherwise returns the fallback: the text "0.25" becomes
    // a number, 2.9 is cut to 2, while a flag is no number and null counts as absent. Rarity and
    // category are mapped to enums, but CategoryDisplay keeps the word as written.
    const auto def = parse<SkillDef>(R"({"rarity": "rare", "category": "control", "effect_type": "PowerUpUpgrade",
        "effect_params": {"text": "0.25", "flag": true, "real": 2.9, "word": "x", "none": null, "every_bounce": 4}})");
    EXPECT_EQ(def.GetFloat("text", 0), 0.25f);
    EXPECT_EQ(def.GetFloat("flag", 1.5f), 1.5f);
    EXPECT_EQ(def.GetInt("real", 7), 2);
    EXPECT_EQ(def.GetInt("word", 7), 7);
    EXPECT_EQ(def.GetString("flag"), "True");
    EXPECT_EQ(def.GetString("none", "else"), "else");
    EXPECT_EQ(def.RequiredBounce(), 4);
    EXPECT_EQ(def.Rarity(), SkillRarity::Fine);
    EXPECT_EQ(def.Category(), SkillCategory::Booster);
    EXPECT_EQ(def.CategoryDisplay(), "control");
}

TEST_F(SkillPoolTest, OffersOnlyWhatIsLeftUnlockedAndWithinReach)
{
    // At first only "a" qualifies. "never" allows no picks, the null and the entry without an id
    // are dropped, "after" waits for "a", "orphan" names a prerequisite that does not exist, and
    // "third" needs three bounces where the limit is two.
    SkillPool pool = PoolOf(R"({"id": "a", "max_picks": 2}, {"id": "never", "max_picks": 0}, null, {"name": "no id"},
        {"id": "after", "prerequisites": ["a"]}, {"id": "orphan", "prerequisites": ["gone"]},
        {"id": "third", "effect_params": {"trigger_at_bounce": 3}})");
    int limit = 2;
    // Captured by reference, so raising the limit later shows that the pool asks again at each
    // draw.
    pool.MaxBounceProvider = [&] { return limit; };
    EXPECT_THAT(Ids(pool.Draw(3, 1)), ElementsAre("a"));

    pool.MarkPicked(*Catalog.Find("a"));
    EXPECT_THAT(Ids(pool.Draw(3, 1)), UnorderedElementsAre("a", "after"));

    // The second pick uses up "a", which leaves the offers but stays twice among the owned skills.
    pool.MarkPicked(*Catalog.Find("a"));
    limit = 3;
    EXPECT_THAT(Ids(pool.Draw(3, 1)), UnorderedElementsAre("after", "third"));
    EXPECT_THAT(Ids(pool.OwnedSkills()), ElementsAre("a", "a"));
}

TEST_F(SkillPoolTest, EachPoolGivesOneAndAWarrantyTakesItsPoolsPlace)
{
    // Offers follow the order in which the pools are listed, not that of the catalogue, and
    // "stray" belongs to no pool. The warranty on "c2" forces it twice, but only at levels 2 to 4.
    SkillPool pool = PoolOf(R"({"id": "a1"}, {"id": "a2"}, {"id": "b1"}, {"id": "c1", "max_picks": 9}, {"id": "stray"},
        {"id": "c2", "warranty": {"count": 2, "level_range": [2, 4]}})",
                            R"({"pools": [{"name": "B", "skills": ["b1"]}, null, {"name": "A", "skills": ["a1", "a2"]},
                      {"name": "C", "skills": ["c1", "c2"]}]})");
    const auto inPoolOrder = ElementsAre("b1", AnyOf("a1", "a2"), AnyOf("c1", "c2"));
    int rare = 0;
    for (int draw = 0; draw < 500; ++draw) {
        // Levels 1 and 5 lie just outside the warranty's range, so these draws show the plain odds
        // and use up none of its two guarantees.
        const auto offer = Ids(pool.Draw(3, draw % 2 == 0 ? 1 : 5));
        ASSERT_THAT(offer, inPoolOrder);
        rare += offer[2] == "c2" ? 1 : 0;
    }
    // The odds within a pool follow the picks a skill has left: 9 for "c1" against 1 for "c2"
    // gives one in ten, or 50 of 500.
    EXPECT_NEAR(rare, 50, 25);

    // The forced skill comes first and its pool C gives nothing more. After the second forced
    // offer the count is spent, and level 4 draws in pool order again.
    EXPECT_THAT(Ids(pool.Draw(3, 2)), ElementsAre("c2", "b1", AnyOf("a1", "a2")));
    EXPECT_EQ(Ids(pool.Draw(3, 4))[0], "c2");
    EXPECT_THAT(Ids(pool.Draw(3, 4)), inPoolOrder);
    // Asked for more than there is, the pools yield their five skills and still leave out "stray".
    EXPECT_EQ(pool.Draw(9, 9).size(), 5u);
}

TEST_F(SkillPoolTest, WithoutPoolsCategoriesServeAndDefendJoinsControl)
{
    SkillPool pool = PoolOf(R"({"id": "d", "category": "Defend"}, {"id": "c", "category": "Control"}, {"id": "p"})");
    for (int draw = 0; draw < 20; ++draw) {
        // "d" and "c" share one group and so compete for a single place, while "p", without a
        // category, always has its own.
        ASSERT_THAT(Ids(pool.Draw(2, 1)), ElementsAre(AnyOf("d", "c"), "p"));
    }
}

TEST_F(SkillPoolTest, TheWeightedDrawHeedsRarityAndSeeksVariety)
{
    // The huge multiplier puts "epic" first practically every time. "same" shares its missing
    // category, so the second place prefers "other"; both weigh the same, so a try finds "same"
    // half the time, and four in a row happen once in 16.
    SkillPool pool = PoolOf(
        R"({"id": "epic", "rarity": "Epic"}, {"id": "same"}, {"id": "other", "category": "Booster"})",
        R"({"pool_draw_enabled": false, "rarity_affects_drop_rate": true, "rarity_weight_multipliers": {"Epic": 1e6}})");
    int repeats = 0;
    for (int draw = 0; draw < 800; ++draw) {
        const auto offer = Ids(pool.Draw(3, 1));
        ASSERT_THAT(offer, ElementsAre("epic", AnyOf("same", "other"), testing::Ne(offer[1])));
        repeats += offer[1] == "same" ? 1 : 0;
    }
    // Only when four draws in a row have found it.
    EXPECT_NEAR(repeats, 800 / 16, 22);
}

TEST_F(SkillPoolTest, PlainSkillsChangeTheirNumberAndOthersNothing)
{
    RunStats stats;
    player::PowerUpStats powerUps;
    SkillSystem system(stats, powerUps);
    const auto apply = [&](const std::string& type, const std::string& params) {
        return system.Apply(
            parse<SkillDef>(R"({"id": "s", "effect_type": ")" + type + R"(", "effect_params": )" + params + "}"));
    };
    for (int pick = 0; pick < 2; ++pick) {
        // The text reports this pick alone, so the second pick reads the same although the total
        // is then 30%.
        EXPECT_EQ(apply("AttributeUpgrade", R"({"attribute": "fire_rate_percent", "amount": 0.15})"),
                  "AttributeUpgrade 's' -> FireRate +15%");
        apply("PowerUpUpgrade", R"({"powerup": "freeze", "attribute": "duration", "amount": 1.5})");
    }
    apply("AttributeUpgrade", R"({"attribute": "damage_percent", "amount": 0.5})");
    apply("AttributeUpgrade", R"({"attribute": "ball_damage", "amount": 1})");
    // The mere presence of a bounce key, even with null, takes the skill out of the plain
    // upgrades, so its 9 must not reach the damage. The same goes for the NewMechanic below.
    apply("AttributeUpgrade", R"({"attribute": "ball_damage", "amount": 9, "trigger_at_bounce": null})");
    apply("NewMechanic", R"({"attribute": "ball_damage", "amount": 9})");

    // Percentages add up before they multiply: 2 * 1.3 is 2.6, where compounding would give 2.645.
    EXPECT_FLOAT_EQ(stats.Get(StatType::FireRate, 2), 2.6f);
    // The flat bonus comes before the percentage, and halves round to the even number: (2 + 1) *
    // 1.5 = 4.5 gives 4, and (4 + 1) * 1.5 = 7.5 gives 8.
    EXPECT_EQ(stats.GetInt(StatType::Damage, 2), 4);
    EXPECT_EQ(stats.GetInt(StatType::Damage, 4), 8);
    // Two picks of 1.5 seconds on top of 5.
    EXPECT_EQ(powerUps.Apply("freeze", "duration", 5), 8.0f);
}

TEST_F(SkillPoolTest, EveryShippedSkillIsCompleteAndCanBeDrafted)
{
    RunStats stats;
    player::PowerUpStats powerUps;
    SkillPool pool(LevelData::Skills(), &LevelData::SkillConfig());
    // Reads the live stats, so a picked skill that raises the bounce limit can bring others within
    // reach later in the loop.
    pool.MaxBounceProvider = [&] { return stats.GetInt(StatType::MaxBounce, 4); };
    // Picks until nothing is offered, which ends because each pick uses up one of a skill's
    // limited picks. The stats carry over from pick to pick, though the SkillSystem is made anew.
    for (auto offer = pool.Draw(3, 2); !offer.empty(); offer = pool.Draw(3, 2)) {
        pool.MarkPicked(*offer[0]);
        EXPECT_THAT(SkillSystem(stats, powerUps).Apply(*offer[0]), testing::Not(testing::StartsWith("[stage]")));
    }
    std::set<std::string> ids;
    for (const SkillDef& skill : LevelData::Skills().Skills) {
        SCOPED_TRACE(skill.Id);
        EXPECT_TRUE(ids.insert(skill.Id).second);
        // A skill never picked by now cannot be reached in a draft, for instance because a
        // prerequisite is missing.
        EXPECT_GT(pool.TimesPicked(skill.Id), 0);
        EXPECT_TRUE(SkillLook::Of(skill).icon);
        EXPECT_FALSE(skill.Name.empty() || skill.Description.empty());
        // The raw words must match the enum names exactly, so a spelling that is merely tolerated
        // by the parser does not ship.
        EXPECT_EQ(skill.RarityRaw, NameOf(skill.Rarity()));
        EXPECT_EQ(skill.CategoryDisplay(), NameOf(skill.Category()));
    }
}

} // namespace
