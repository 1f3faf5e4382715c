/*
 * Compares the zone lookup with a plain search over every centre, using random positions. Each
 * round keeps one radius, lays zones one at a time in both a Zones object and a vector, and probes
 * after each addition, so that small and large sets are both covered. Clearing the zones must then
 * empty the answers.
 */
#include "chapter/skills/Zones.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

using chapter::Zones;
using engine::Vec2;

namespace {

/// The answer by looking at every centre: the nearest within the radius, and of two as near, the first laid.
std::optional<Vec2> nearestOfAll(const std::vector<Vec2>& centers, Vec2 position, float radius)
{
    std::optional<Vec2> best;
    float bestDistance = 0.0f;
    for (const Vec2& center : centers) {
        const float distance = engine::LengthSquared(center - position);
        // Squared lengths avoid a root, and the edge itself counts as inside. The strict
        // comparison keeps the earlier centre on a tie.
        if (distance <= radius * radius && (!best || distance < bestDistance)) {
            best = center;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

TEST(ZonesTest, FindsWhatALookAtEveryZoneFinds)
{
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> field(-9.0f, 9.0f);
    // Centres on a coarse lattice give ties and points exactly one radius away; the rest fall anywhere.
    std::uniform_int_distribution<int> lattice(-4, 4);
    for (const float radius : {0.5f, 2.0f, 3.0f}) {
        Zones zones;
        std::vector<Vec2> centers;
        // Even turns fall anywhere, odd ones on the lattice. With radius 2, the centre (2, 0) and
        // the probe (0, 0) give 4 <= 4, exactly on the edge.
        for (int i = 0; i < 60; ++i) {
            const Vec2 center = i % 2 == 0 ? Vec2{field(random), field(random)}
                                           : Vec2{lattice(random) * radius, lattice(random) * radius};
            zones.Add(center, 10.0f);
            centers.push_back(center);
            for (int probe = 0; probe < 20; ++probe) {
                const Vec2 position = probe % 2 == 0 ? Vec2{field(random), field(random)}
                                                     : Vec2{lattice(random) * radius, lattice(random) * radius};
                const std::optional<Vec2> expected = nearestOfAll(centers, position, radius);
                const std::optional<Vec2> found = zones.Nearest(position, radius);
                // Stops the test on a mismatch, because found is dereferenced below whenever
                // expected holds a value.
                ASSERT_EQ(found.has_value(), expected.has_value()) << radius << " " << i << " " << probe;
                EXPECT_EQ(zones.Within(position, radius), expected.has_value()) << radius << " " << i << " " << probe;
                if (expected) {
                    EXPECT_EQ(*found, *expected) << radius << " " << i << " " << probe;
                }
            }
        }
        zones.Clear();
        // A centre lies at distance zero from itself, so a zone left behind would be found here.
        EXPECT_FALSE(zones.Nearest(centers.front(), radius));
        EXPECT_FALSE(zones.Within(centers.front(), radius));
    }
}
