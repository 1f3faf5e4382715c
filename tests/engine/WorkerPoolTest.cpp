/*
 * Counts what tasks and lanes do in worker pools of several sizes, then draws one crowded scene
 * without helpers and again with as many as the pool allows. For each of these runs the engine is
 * restarted and the scene rebuilt, so both begin alike. Each draw list is turned into text,
 * command by command, together with the vertices, indices, glyphs and clips the commands refer to.
 * The texts of both runs must match frame by frame, which makes the order of commands part of the
 * check.
 */
#include "engine/core/WorkerPool.h"
#include "engine/animation/Rig.h"
#include "engine/core/Shared.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Clipper.h"
#include "engine/render/DrawList.h"
#include "engine/render/Line.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <set>

using namespace engine;

namespace {

TEST(WorkerPoolTest, EveryTaskRunsOnceInItsThreadsLane)
{
    // Without helpers the calling thread has to do all the work itself.
    for (const int helpers : {0, 1, 3}) {
        WorkerPool pool(helpers);
        ASSERT_EQ(pool.Helpers(), helpers);
        // Covers no work at all, fewer tasks than threads and far more tasks than threads.
        for (const int count : {0, 1, 2, 7, 500}) {
            // Threads interleave differently from run to run, so one pass would prove little.
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> runs(count);
                // Plain integers are enough, since a task writes just its own element. A task that
                // never ran would leave -1.
                std::vector<int> lanes(count, -1);
                pool.Run(count, [&](int task) {
                    ++runs[task];
                    lanes[task] = WorkerPool::Lane();
                });
                // The results are read without a lock, which relies on Run returning after the
                // last task has finished.
                for (int task = 0; task < count; ++task) {
                    ASSERT_EQ(runs[task], 1) << helpers << " helpers, task " << task << " of " << count;
                    EXPECT_GE(lanes[task], 0);
                    // Lane 0 is the caller and the helpers follow, so three helpers give lanes 0
                    // to 3.
                    EXPECT_LE(lanes[task], helpers);
                }
                if (count > 0) {
                    EXPECT_EQ(lanes[0], 0) << "the calling thread takes the first task";
                }
            }
        }
    }
    // A request above the limit is cut down to it.
    WorkerPool pool(WorkerPool::MostHelpers + 5);
    EXPECT_EQ(pool.Helpers(), WorkerPool::MostHelpers);
    // Shrinking a pool must retire the surplus helpers: with one left, lane 2 may not turn up
    // again.
    pool.SetHelpers(1);
    std::set<int> lanes;
    // Unlike the vector above, the set is changed as a whole by each insert, so tasks have to take
    // turns.
    std::mutex guard;
    pool.Run(200, [&](int) {
        const std::lock_guard lock(guard);
        lanes.insert(WorkerPool::Lane());
    });
    EXPECT_TRUE(lanes.contains(0));
    EXPECT_FALSE(lanes.contains(2));
    // Outside a run the calling thread still has lane 0, so code that looks up its lane works
    // there too.
    EXPECT_EQ(WorkerPool::Lane(), 0);
}

// Lets through what lies right of x = 0. The coins beneath it stand at x from -4 to 3, so the edge
// runs through the crowd.
class RightHalf final : public Clipper {
    Rect ClipRect() const override { return {{0, -1000}, {1000, 1000}}; }
};

class SharedDrawingTest : public EngineTest {
protected:
    /// A crowd of every kind of field renderer: rigs in step and out of it, flashing and tinted, sprites, particles,
    /// trails, lines, numbers and a clipped branch.
    void fillField()
    {
        Object& root = Object::Create("Field");
        constexpr std::array rigs{std::pair{"enemies/uni", "uni_idle"},
                                  std::pair{"enemies/gummybear", "gummybear_idle"},
                                  std::pair{"enemies/tamago", "egg_idle"}, std::pair{"effects/block_coin", "idle"}};
        // 24 figures to a row, half a unit apart, in 20 rows. Number 25, for example, stands at x
        // = 0.5 - 6 = -5.5 and y = 1 - 10 = -9. The differing divisors below mix flips, glows and
        // tints across the four kinds of rig.
        for (int i = 0; i < 480; ++i) {
            const auto [name, animation] = rigs[std::size_t(i) % rigs.size()];
            Object& figure = root.AddChild("Figure", {float(i % 24) * 0.5f - 6.0f, float(i / 24) - 10.0f});
            auto& rig = figure.Add<Rig>({.name = name, .animation = animation, .layer = i % 3, .order = i % 5});
            rig.SetSortsByY(i % 2 == 0);
            // Every fifth keeps in step with the others of its kind; the rest are spread over their loops.
            rig.Advance(i % 5 == 0 ? 0.1f : 0.037f * float(i));
            rig.SetFlipX(i % 7 == 0);
            if (i % 6 == 0) {
                rig.SetGlowPhase(0.5f);
            }
            if (i % 11 == 0) {
                rig.SetDarkTint({0.4f, 0.1f, 0.1f});
            }
            // Numbers share their figure's layer but have orders from 5 to 8, above the rigs' 0 to
            // 4.
            figure.AddChild("Number", {0, 0.8f})
                .Add<WorldText>({.text = std::to_string(i), .size = 30, .layer = i % 3, .order = 5 + i % 4});
        }
        for (int i = 0; i < 12; ++i) {
            Object& spark = root.AddChild("Spark", {float(i) - 6.0f, 3.0f});
            spark.Add<Particles>(
                {.pictures = {"effects/coin"}, .burst = 40, .rate = 20, .speed = {1, 4}, .layer = i % 3});
            spark.Add<Trail>({.seconds = 0.5f, .startColor = White, .layer = i % 3});
            // One layer on from the particles and the trail, so a single object has commands in
            // two places of the list.
            spark.Add<Line>({.startWidth = 0.2f, .startColor = {1, 0, 0}, .layer = (i + 1) % 3})
                .SetPoints(std::array{Vec2{0, 0}, Vec2{1, 1}, Vec2{2, 0}});
        }
        // Branches within branches, among idle and inactive ones.
        Object& nest = root.AddChild("Nest");
        for (int i = 0; i < 20; ++i) {
            Object& brood = nest.AddChild("Brood", {float(i) * 0.5f - 5.0f, -2.0f});
            // Broods 3, 10 and 17 are inactive as a whole, while in broods 2, 7, 12 and 17 the
            // eggs are switched off one by one.
            brood.SetActive(i % 7 != 3);
            // Walked on the calling thread, between branches.
            brood.Add<Sprite>({.picture = "effects/coin", .layer = i % 3});
            for (int j = 0; j < 17; ++j) {
                Object& egg = brood.AddChild("Egg", {0, float(j) * 0.2f});
                egg.Add<Sprite>({.picture = "effects/coin", .layer = j % 3, .order = i % 4}).SetSortsByY(j % 2 == 0);
                // Some broods are idle, as a pool's copies are.
                egg.SetActive(i % 5 != 2);
            }
        }
        Object& clipped = root.AddChild("Clipped");
        clipped.Add<RightHalf>();
        for (int i = 0; i < 120; ++i) {
            clipped.AddChild("Coin", {float(i % 8) - 4.0f, float(i / 8) - 8.0f})
                .Add<Sprite>({.picture = "effects/coin", .layer = i % 3, .order = i % 5});
        }
        // Despite the name this is the root of the whole field, so moving it moves the rigs and
        // coins as well.
        _sparks = &root;
    }

    /// Every command, vertex, index, glyph and clip of the list and its followers, written out exactly.
    static std::string written(const DrawList& frame)
    {
        std::string text;
        for (const DrawPiece& piece : frame.Pieces()) {
            for (const DrawCommand& command : piece.commands) {
                // A command finds its vertices, glyphs and clip in the list of its own piece, so
                // that list goes along with it.
                write(*piece.list, command, text);
            }
        }
        return text;
    }

    // Appends one command as one line. Numbers are formatted in the shortest form that reads back
    // as the same value, so two floats that differ at all give different text.
    static void write(const DrawList& list, const DrawCommand& command, std::string& text)
    {
        const auto affine = [&](const Affine& at) {
            text += fmt::format("{} {} {} {} {} {}|", at.x.x, at.x.y, at.y.x, at.y.y, at.origin.x, at.origin.y);
        };
        affine(command.transform);
        const Rect& clip = list.ClipOf(command);
        // The kind comes right after the bar that ends the transform, where the search for "|0 "
        // and the like expects it.
        text += fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}|", int(command.kind),
                            command.picture ? command.picture->name : "", command.part.min.x, command.part.min.y,
                            command.part.max.x, command.part.max.y, command.paint.color.r, command.paint.color.g,
                            command.paint.color.b, command.paint.color.a, int(command.paint.blend),
                            command.paint.silhouette, command.scale, clip.min.x, clip.min.y, clip.max.x, clip.max.y);
        // Writes the contents and not where they are stored, so lists that keep the same mesh in
        // different places still compare equal.
        if (command.kind == DrawCommand::Kind::Mesh) {
            for (const MeshVertex& vertex : list.VerticesOf(command)) {
                text += fmt::format("{} {} {} {} {} {} {} {},", vertex.position.x, vertex.position.y, vertex.color.r,
                                    vertex.color.g, vertex.color.b, vertex.color.a, vertex.uv.x, vertex.uv.y);
            }
            for (const int index : list.IndicesOf(command)) {
                text += fmt::format("{},", index);
            }
        } else if (command.kind == DrawCommand::Kind::Glyphs) {
            text += fmt::format("{}:", list.RunOf(command).outline);
            for (const PlacedGlyph& glyph : list.GlyphsOf(command)) {
                text += fmt::format("{} {} {} {},", std::uint32_t(glyph.code), glyph.position.x, glyph.position.y,
                                    glyph.size);
            }
        }
        // One line break per command, which lets the test count commands by counting lines.
        text += '\n';
    }

    /// The lists of some frames of the crowd, drawn with that many helpers.
    std::vector<std::string> drawnWith(int helpers)
    {
        // The restart has to come before the field is built, or the second run would begin with
        // what the first left behind.
        RestartEngine();
        Shared<WorkerPool>().SetHelpers(helpers);
        fillField();
        std::vector<std::string> frames;
        // Six lists are taken, five engine frames apart, so particles, trails and animations
        // differ from one to the next.
        for (int frame = 0; frame < 6; ++frame) {
            Frames(5);
            // A moved trail and a number that changes, laid out again while it is drawn.
            _sparks->SetPosition({0.1f * float(frame), 0});
            BuildDrawList(_list);
            // Shared out, the list is followed by the runs that the helpers drew: once the renderers have been drawn,
            // and their costs are known, the field is worth sharing.
            if (frame > 0) {
                // Without helpers there must be a single piece, with them more than one. The first
                // frame is left out because the costs are not known yet.
                EXPECT_EQ(_list.Pieces().size() > 1, helpers > 0) << "frame " << frame;
            }
            frames.push_back(written(_list));
        }
        return frames;
    }

    Object* _sparks = nullptr;
    // Used again for each frame and both runs, so BuildDrawList has to start it afresh.
    DrawList _list;
};

TEST_F(SharedDrawingTest, ABusyFieldGivesTheSameListOnOneThreadAsOnSeveral)
{
    const std::vector<std::string> alone = drawnWith(0);
    const std::vector<std::string> shared = drawnWith(WorkerPool::MostHelpers);
    // Stops the test here if the counts differ, since the loop indexes both vectors with one
    // counter.
    ASSERT_EQ(alone.size(), shared.size());
    for (std::size_t frame = 0; frame < alone.size(); ++frame) {
        // Enough to be shared out, and every kind of command.
        EXPECT_GT(std::ranges::count(alone[frame], '\n'), 4000);
        for (const int kind : {0, 1, 2}) {
            EXPECT_TRUE(alone[frame].find(fmt::format("|{} ", kind)) != std::string::npos) << kind;
        }
        // Compared inside EXPECT_TRUE so that a failure names the frame and does not print two
        // texts of thousands of lines.
        EXPECT_TRUE(alone[frame] == shared[frame]) << "frame " << frame;
    }
}

} // namespace
