/*
 * Exercises the rig animation code from three sides: parsing of rig files, playback of entries on
 * tracks, and what a figure then draws or reports about its bones. Some tests build a small rig
 * from inline JSON and drive a bare track or pose with exact steps. The others use the fixture's
 * shipped rig and move it either directly with Advance or through engine frames with Wait and
 * Frames. Playback results are read from handlers that record names or counts, so handlers are
 * subscribed before the step that should raise them. Drawing results are read from a fresh draw
 * list each time.
 */
#include "engine/animation/Rig.h"
#include "engine/animation/BoneFollower.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureLibrary.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class RigTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the subscription can rely on Uni
    // and Completed. It listens on the rig and not on one entry, so Completed gathers the names of
    // whatever finishes on Uni, whichever entry it was.
    RigTest()
    {
        Uni.OnComplete.Subscribe(&Body, [this](const RigEntry& entry) { Completed.push_back(entry.Name()); });
    }

    // Order matters here: Uni is added to Body, and Hit is read from Uni, so each needs the one
    // above it to be initialised first.
    Object& Body = Object::Create("Body");
    Rig& Uni = Body.Add<Rig>({.name = "enemies/uni"});
    // Tests state their times as fractions of this duration, so they hold when the shipped
    // animation is made longer or shorter.
    const float Hit = Uni.Duration("uni_hit");
    std::vector<std::string> Completed;
};

// The name "doll.json" is handed to the JSON parser so that errors can cite it; the faulty-file
// test looks for it in the message.
RigData parse(std::string_view text)
{
    return RigData::Parse("doll", Json::Parse(text, "doll.json"));
}

TEST_F(RigTest, EveryShippedRigFindsItsPicturesInEverySkin)
{
    const std::vector<std::string> names = Resources::List("rigs", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // The guard sits inside the loop, so one broken rig is reported and the remaining ones are
        // still loaded.
        EXPECT_NO_THROW({
            Uni.Load(name);
            for (const auto& [skin, sheet] : Uni.Data().skins) {
                Uni.SetSkin(skin);
            }
        });
    }
}

TEST_F(RigTest, AFaultyFileIsRefusedWithTheMemberAtFault)
{
    // Each case pairs one faulty member with text that the message must contain. In the last one
    // "Soft" is the third element of the first key, hence rotate[0][2]; in the "like" case a leads
    // to b and b back to a.
    const std::pair<std::string, std::string> cases[] = {
        {R"("bones": [{"name": "arm", "parent": "torso"}])", "bones[0].parent"},
        {R"("slots": [{"name": "hat", "colour": "#fff"}])", "slots[0].colour"},
        {R"("animations": {"a": {"like": "b"}, "b": {"like": "a"}})", "like itself"},
        {R"("animations": {"a": {"duration": 0}})", "a.duration"},
        {R"("animations": {"a": {"duration": 1, "bones": {"root": {"rotate": [[0, 1, "Soft"]]}}}})", "rotate[0][2]"},
    };
    for (const auto& [members, place] : cases) {
        // The wrapper supplies a valid "art" member and the closing brace, so the inserted member
        // is what gets refused.
        const std::string text = R"({"art": "doll", )" + members + "}";
        EXPECT_THAT([&] { parse(text); }, testing::ThrowsMessage<ResourceError>(testing::AllOf(
                                              testing::HasSubstr("doll.json"), testing::HasSubstr(place))));
    }
}

TEST_F(RigTest, BonesTurnClockwiseAboutTheirPlaceOnTheSheetAndCarryTheirChildren)
{
    // Halfway through "wave" the arm has turned 90 degrees. "reach" takes that turn over and adds
    // a move of 5. The hand rests 20 to the right of the arm, so a clockwise quarter turn puts it
    // 20 below, and the move lowers it by 5 more: (10, 0 - 20 - 5) = (10, -25).
    const RigData doll = parse(R"({"art": "doll", "prefix": "doll_",
        "bones": [{"name": "arm", "at": [10, 0]}, {"name": "hand", "parent": "arm", "at": [30, 0]}],
        "animations": {
            "wave": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "Linear"], [1, 180]]}}},
            "reach": {"like": "wave", "bones": {"arm": {"move": [[0, 0, 5]]}}}}})");
    RigPose pose;
    // The steps build on each other: rest values first, then the animation's keys at the given
    // time, then Solve, which carries parents' placements down to children. Placement is read only
    // after that.
    pose.SetToRest(doll);
    pose.Apply(doll.Animation("doll_reach"), 0.5f);
    pose.Solve(doll);
    EXPECT_NEAR(Distance(pose.Placement(doll.BoneIndex("hand")).Point({30, 0}), {10, -25}), 0, 1e-3);
}

TEST_F(RigTest, EventsComeOncePerCycleAlsoInOneLongStep)
{
    // The events are written out of time order on purpose of the check: "left" at 0 must still be
    // heard before "right" at 0.5.
    const RigData doll =
        parse(R"({"art": "doll", "animations": {"walk": {"duration": 1, "events": [[0.5, "right"], [0, "left"]]}}})");
    std::vector<std::string> heard;
    RigTrack track;
    RigEntry& walk = track.Play(doll.Animation("walk"), Loop::Yes);
    walk.OnEvent.Subscribe(&Body, [&](std::string_view name) { heard.emplace_back(name); });
    walk.OnComplete.Subscribe(&Body, [&] { heard.emplace_back("end"); });
    // 2.25 seconds cover two full cycles and a quarter of a third, so the last thing heard is the
    // "left" at second 2. The cue at time 0 is raised by this step and not by Play, which is why
    // handlers subscribed after Play still hear it.
    track.Advance(2.25f, Uni);
    EXPECT_THAT(heard, ElementsAre("left", "right", "end", "left", "right", "end", "left"));
}

TEST_F(RigTest, AStepIsQuietExactlyWhenItWouldRaiseAndStartNothing)
{
    const RigData doll = parse(R"({"art": "doll", "animations": {"walk": {"duration": 1, "events": [[0.5, "right"]]},
                                                                  "wave": {"duration": 0.4}}})");
    // One track taken through quiet steps apart, the other through every step in turn.
    std::array<RigTrack, 2> tracks;
    std::array<int, 2> raised{};
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        RigEntry& walk = tracks[i].Play(doll.Animation("walk"), Loop::Yes);
        walk.OnEvent.Subscribe(&Body, [&raised, i](std::string_view) { ++raised[i]; });
        walk.OnComplete.Subscribe(&Body, [&raised, i] { ++raised[i]; });
        // Queue returns the waiting entry, so its completion can be subscribed to long before it
        // starts.
        tracks[i].Queue(doll.Animation("wave"), Loop::No, 2.6f).OnComplete.Subscribe(&Body, [&raised, i] {
            ++raised[i];
        });
    }
    auto& [apart, inTurn] = tracks;
    // Short of, onto and past the cue, the end of a cycle, the queued entry's delay and the end of the last entry.
    for (const float step : {0.2f, 0.25f, 0.1f, 0.3f, 0.149f, 0.002f, 0.5f, 0.7f, 0.3f, 0.05f, 0.2f, 0.2f, 1.0f}) {
        const int raisedBefore = raised[1];
        const RigEntry* playing = inTurn.Current();
        // The question is put before either track moves. Both stand at the same time here, so the
        // answer for one can be compared with what the step really does to the other.
        const bool quiet = apart.IsQuietFor(step);
        inTurn.Advance(step, Uni);
        // Equality checks both directions: a step called quiet must raise and start nothing, and a
        // step that does nothing must not be called loud.
        EXPECT_EQ(quiet, raised[1] == raisedBefore && inTurn.Current() == playing) << "step " << step;
        if (quiet) {
            apart.AdvanceQuietly(step);
        } else {
            apart.Advance(step, Uni);
        }
        EXPECT_EQ(raised[0], raised[1]);
        ASSERT_EQ(apart.Current()->Name(), inTurn.Current()->Name());
        // Compared without tolerance: skipping through quiet steps has to reach the very same
        // float as advancing normally, or the two would drift apart.
        EXPECT_EQ(apart.Current()->Time(), inTurn.Current()->Time());
    }
    // Cues at 0.5, 1.5 and 2.5, cycle ends at 1 and 2, and the end of "wave" make six. "wave"
    // takes over at 2.6, before the third cycle can end.
    EXPECT_EQ(raised[1], 6);
}

TEST_F(RigTest, AReplacedEntryNeverCompletes)
{
    int calls = 0;
    // The weights tell the two handlers apart: a total of 1 means that only the second entry
    // completed, while 100 or 101 would betray the replaced one.
    Uni.Play("uni_hit").OnComplete.Subscribe(&Body, [&] { calls += 100; });
    Uni.Queue("uni_disappear");
    Wait(Hit / 2);
    Uni.Play("uni_hit").OnComplete.Subscribe(&Body, [&] { ++calls; });
    // A failed Play must leave the current entry alone, since "uni_hit" is still expected to
    // complete afterwards. The earlier Play has also dropped the queued "uni_disappear", which is
    // absent from Completed.
    EXPECT_THROW(Uni.Play("uni_tango"), InvalidOperation);
    Wait(5);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Completed, ElementsAre("uni_hit"));
}

TEST_F(RigTest, AQueuedEntryStartsAtTheNextCompletionOrAfterItsDelay)
{
    Uni.Play("uni_hit", Loop::Yes);
    Uni.Queue("uni_hit");
    // The delay counts from the start of the entry queued before it. That one starts when the loop
    // completes at Hit and ends at 2 * Hit, so the idle is due at 2 * Hit + 1.
    Uni.Queue("uni_idle", Loop::Yes, 0, Hit + 1);
    Uni.Advance(2 * Hit + 0.9f);
    EXPECT_THAT(Completed, ElementsAre("uni_hit", "uni_hit"));
    // At 2 * Hit + 0.9 the idle is still 0.1 away, and the finished entry stays current in the
    // gap. The next step of 0.2 passes the due time by 0.1, which is the time the idle must then
    // show.
    EXPECT_TRUE(Uni.Current()->IsOver());
    Uni.Advance(0.2f);
    EXPECT_TRUE(Uni.IsPlaying("uni_idle"));
    EXPECT_NEAR(Uni.Current()->Time(), 0.1f, 1e-3);
}

TEST_F(RigTest, AnEntryTellsItsTimeWhilePlayingAndKeepsItOnceReplaced)
{
    RigEntry& hit = Uni.Play("uni_hit");
    // Holds a share of the entry, so it can still be read after the track has moved on to another
    // one.
    const std::shared_ptr<RigEntry> kept = hit.shared_from_this();
    Uni.Advance(Hit / 4);
    EXPECT_NEAR(hit.Time(), Hit / 4, 1e-4);
    // Time runs on from the value set: Hit / 2 plus a step of Hit / 8 gives 5/8 of Hit. The
    // replaced entry keeps that value even though the rig advances again.
    hit.SetTime(Hit / 2);
    Uni.Advance(Hit / 8);
    EXPECT_NEAR(hit.Time(), Hit * 5 / 8, 1e-4);
    Uni.Play("uni_idle", Loop::Yes);
    Uni.Advance(Hit / 8);
    EXPECT_NEAR(kept->Time(), Hit * 5 / 8, 1e-4);

    // A loop starts its cycle again; a second queued entry waits for its own delay, counted from its start.
    Uni.Play("uni_hit", Loop::Yes);
    Uni.Advance(Hit * 1.5f);
    EXPECT_NEAR(Uni.Current()->Time(), Hit / 2, 1e-3);
    Uni.Queue("uni_idle", Loop::Yes);
    Uni.Queue("uni_hit", Loop::No, 0, Hit / 4);
    // The loop stands at Hit / 2, so the first half of this step ends its cycle and the idle
    // begins, reaching Hit / 8. The next Hit / 4 brings it to 3/8, which is 1/8 past the delay of
    // Hit / 4, and "uni_hit" starts with that remainder.
    Uni.Advance(Hit / 2 + Hit / 8);
    EXPECT_TRUE(Uni.IsPlaying("uni_idle"));
    Uni.Advance(Hit / 4);
    EXPECT_TRUE(Uni.IsPlaying("uni_hit"));
    EXPECT_NEAR(Uni.Current()->Time(), Hit / 8, 1e-3);
}

TEST_F(RigTest, AHandlerMayReplaceClearOrRecycle)
{
    // The number is how many completions the rig's own event reports. Recycling expects none, so
    // the entry's handler has to run ahead of the rig's event. That case stays last because
    // nothing here takes Body out of recycling again.
    const std::pair<std::function<void()>, std::size_t> cases[] = {
        {[&] { Uni.Play("uni_idle"); }, 1},
        {[&] { Uni.ClearTracks(); }, 1},
        {[&] { Uni.Load("enemies/tamago"); }, 1},
        {[&] { Body.SetRecycled(true); }, 0},
    };
    for (const auto& [handler, completions] : cases) {
        Completed.clear();
        Uni.Load("enemies/uni");
        Uni.Play("uni_hit", Loop::Yes).OnComplete.Subscribe(&Body, handler);
        // Five cycles in one step: if the handler's change did not end the loop, Completed would
        // hold several names.
        Uni.Advance(Hit * 5);
        EXPECT_EQ(Completed.size(), completions);
    }
}

TEST_F(RigTest, ATaskLearnsWhetherItsAnimationCompleted)
{
    // Declared ahead of the task group, so it outlives the coroutines that hold a reference to it.
    std::vector<bool> results;
    // Rig and list come in as parameters, which the coroutine frame keeps; captures would stay in
    // the lambda object instead.
    const auto play = [](Rig& rig, std::vector<bool>& out) -> Task<> {
        const bool completed = co_await rig.Play("uni_hit").Finished();
        out.push_back(completed);
    };
    TaskGroup tasks;
    tasks.Start(play(Uni, results));
    // Replaces the first task's entry, so that task learns false, while this one runs to its end
    // and learns true. The third is cut off by the destruction of Body and learns false.
    tasks.Start(play(Uni, results));
    Wait(Hit + 0.1f);
    tasks.Start(play(Uni, results));
    Body.Destroy();
    Frames(2);
    EXPECT_THAT(results, ElementsAre(false, true, false));
}

TEST_F(RigTest, AddedAttachmentsBelongToOneInstance)
{
    auto& armed = Body.Add<Rig>({.name = "characters/ninja", .skin = "chr002"});
    EXPECT_FALSE(armed.AddSkinFrom("characters/katana", "spoon"));
    EXPECT_TRUE(armed.AddSkinFrom("characters/katana", "ktn003"));
    armed.SetAttachment("shuriken", "items/srk001");
    // Created after the first rig was changed, so an addition that leaked into data shared by both
    // would show up here.
    auto& plain = Body.Add<Rig>({.name = "characters/ninja", .skin = "chr002"});
    EXPECT_EQ(armed.Attachment("katana").Name(), "characters/ktn003#katana");
    EXPECT_NE(plain.Attachment("katana"), armed.Attachment("katana"));
    EXPECT_EQ(armed.Attachment("shuriken").Name(), "items/srk001");
    // Returning to the setup pose also drops what SetAttachment put into a slot.
    armed.SetSlotsToSetupPose();
    EXPECT_FALSE(armed.Attachment("shuriken"));
}

// Poses and draws the rig as it stands now and returns picture names. Being a set, it counts a
// picture once however many commands use it.
std::set<std::string> drawnPictures(Rig& rig)
{
    DrawList list;
    rig.Draw(list, {.toCanvas = {.origin = {200, 200}}});
    std::set<std::string> names;
    for (const DrawCommand& command : list.Commands()) {
        names.insert(command.picture->name);
    }
    return names;
}

TEST_F(RigTest, WhatIsDrawnFollowsKeyedAndSetAttachmentsBetweenFrames)
{
    auto& blast = Body.Add<Rig>({.name = "effects/bomb_explosion"});
    EXPECT_TRUE(drawnPictures(blast).empty());
    blast.Play("bomb_explosion");
    EXPECT_FALSE(drawnPictures(blast).contains("effects/bomb_explosion#smoke"));
    blast.Advance(0.3f);
    EXPECT_TRUE(drawnPictures(blast).contains("effects/bomb_explosion#smoke"));
    blast.Reset();
    EXPECT_TRUE(drawnPictures(blast).empty());

    // The idle keys the same slot all along, first open eyes, then a blink, then open eyes again.
    Uni.Play("uni_idle", Loop::Yes);
    const std::set<std::string> open = drawnPictures(Uni);
    Uni.Advance(1.35f);
    const std::set<std::string> blinking = drawnPictures(Uni);
    EXPECT_NE(blinking, open);
    // The number stays the same because the blink swaps one picture for another in its slot.
    EXPECT_EQ(blinking.size(), open.size());
    Uni.Advance(0.1f);
    EXPECT_EQ(drawnPictures(Uni), open);
    // With the tracks cleared, no animation keys the slots any more, so the checks below see only
    // what is set by hand.
    Uni.ClearTracks();

    const std::string body = Uni.Attachment("body").Name();
    EXPECT_TRUE(drawnPictures(Uni).contains(body));
    Uni.SetAttachment("body", "");
    EXPECT_FALSE(drawnPictures(Uni).contains(body));
    Uni.SetSlotsToSetupPose();
    EXPECT_TRUE(drawnPictures(Uni).contains(body));
}

TEST_F(RigTest, FiguresInStepShareAPoseButNeverAnOldOne)
{
    const auto drawn = [](Rig& rig) {
        DrawList list;
        rig.Draw(list, {.toCanvas = {.origin = {200, 200}}});
        // Picture, both axes, origin and alpha together identify a sprite closely enough that
        // equal lists mean equal poses, compared exactly and in draw order.
        std::vector<std::tuple<const PictureSource*, Vec2, Vec2, Vec2, float>> sprites;
        for (const DrawCommand& command : list.Commands()) {
            const Affine& at = command.transform;
            sprites.emplace_back(command.picture, at.x, at.y, at.origin, command.paint.color.a);
        }
        return sprites;
    };
    auto& first = Body.Add<Rig>({.name = "effects/bomb_explosion"});
    auto& second = Body.Add<Rig>({.name = "effects/bomb_explosion"});
    for (Rig* blast : {&first, &second}) {
        blast->Play("bomb_explosion");
        blast->Advance(0.3f);
    }
    const auto inStep = drawn(first);
    EXPECT_FALSE(inStep.empty());
    EXPECT_EQ(drawn(second), inStep);

    // The second, posed last, moves on before it is drawn again; the first catches up with it.
    second.Advance(0.2f);
    first.Advance(0.2f);
    // Both now stand at 0.5, but the pose worked out last was for 0.3. Reusing it here would
    // return the earlier sprites, which the next check rules out.
    const auto caughtUp = drawn(first);
    EXPECT_NE(caughtUp, inStep);
    EXPECT_EQ(drawn(second), caughtUp);
}

TEST_F(RigTest, AFigureTellsWhatItShowsAfterAnotherOfItsFileWasPosed)
{
    // Poses are worked out in a room that every rig of the file shares; what a figure shows is its own.
    auto& other = Body.Add<Rig>({.name = "enemies/uni"});
    Uni.Play("uni_idle", Loop::Yes);
    other.Play("uni_idle", Loop::Yes);
    const std::string open = Uni.Attachment("face").Name();
    Uni.Advance(1.35f);
    const std::string blinking = Uni.Attachment("face").Name();
    EXPECT_NE(blinking, open);
    // Asking the other figure in between is the point: it poses the same file at another time, and
    // Uni must still answer with its own blink afterwards.
    EXPECT_EQ(other.Attachment("face").Name(), open);
    EXPECT_EQ(Uni.Attachment("face").Name(), blinking);
    EXPECT_TRUE(drawnPictures(Uni).contains(blinking));
    EXPECT_FALSE(drawnPictures(other).contains(blinking));
}

TEST_F(RigTest, TheGlowSparesTheShadowAndEndsWithAReset)
{
    const auto silhouettes = [&] {
        DrawList list;
        Uni.Draw(list, {.toCanvas = {.origin = {200, 200}}});
        std::set<const PictureSource*> found;
        for (const DrawCommand& command : list.Commands()) {
            if (command.paint.silhouette) {
                found.insert(command.picture);
            }
        }
        return found;
    };
    Uni.SetGlowPhase(1);
    // Shows that the glow draws silhouettes at all; without it, the check on the shadow would also
    // pass on an empty set.
    EXPECT_TRUE(silhouettes().contains(Uni.Attachment("body").Source()));
    EXPECT_FALSE(silhouettes().contains(Uni.Attachment("shadow").Source()));
    Uni.Reset();
    EXPECT_TRUE(silhouettes().empty());
}

TEST_F(RigTest, AFollowerRidesItsBoneUnflipped)
{
    Uni.Load("characters/ninja");
    Uni.SetFlipX(true);
    Body.SetPosition({3, 4});
    Object& label = Object::Create("Label");
    label.Add<BoneFollower>(Uni, "blade");
    Frames();
    const Vec2 rest = Uni.Data().bones[Uni.Data().BoneIndex("blade")].at / ArtUnitsPerWorldUnit;
    // The flip mirrors the bone's offset in x but leaves y, hence minus for one and plus for the
    // other around Body's (3, 4). The follower takes over the place only: its scale stays (1, 1).
    EXPECT_NEAR(Distance(label.Position(), {3 - rest.x, 4 + rest.y}), 0, 1e-3);
    EXPECT_EQ(label.Scale(), Vec2(1, 1));
}

TEST_F(RigTest, ABoneAskedForBeforeDrawingIsWhereTheWholePosePutsIt)
{
    // Asked for between frames, a bone is posed alone with its parents; the whole pose must put it at the same place
    // to the last bit, or a follower would shake against its figure.
    const auto looping = [](Rig& rig) {
        rig.Play("uni_idle", Loop::Yes);
        rig.Advance(0.7f);
    };
    // One animation replaces another and is read only 0.03 seconds after the switch.
    const auto fading = [](Rig& rig) {
        rig.Play("uni_hit");
        rig.Advance(0.1f);
        rig.Play("uni_idle", Loop::Yes);
        rig.Advance(0.03f);
    };
    // A second track plays over the first, and its own entry is replaced as well.
    const auto overlaid = [](Rig& rig) {
        rig.Play("uni_idle", Loop::Yes);
        rig.Play("uni_freeze", Loop::Yes, 1);
        rig.Advance(0.25f);
        rig.Play("uni_flinch", Loop::No, 1);
        rig.Advance(0.05f);
    };
    const std::function<void(Rig&)> cases[] = {looping, fading, overlaid};
    const std::vector<std::size_t> bones{Uni.Data().BoneIndex("top"), Uni.Data().BoneIndex("arm_l"),
                                         Uni.Data().BoneIndex("figure"), Uni.Data().BoneIndex("hp"), 0};
    Uni.SetFlipX(true);
    for (const auto& play : cases) {
        play(Uni);
        std::vector<Affine> alone;
        for (const std::size_t bone : bones) {
            alone.push_back(Uni.BoneTransform(bone));
        }
        // Called for its effect, the result being unused: asking for an attachment has the whole
        // pose worked out, so the transforms read below come from that and not from posing single
        // bones.
        Uni.Attachment("body");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const Affine whole = Uni.BoneTransform(bones[i]);
            EXPECT_EQ(alone[i].x, whole.x) << "bone " << bones[i];
            EXPECT_EQ(alone[i].y, whole.y) << "bone " << bones[i];
            EXPECT_EQ(alone[i].origin, whole.origin) << "bone " << bones[i];
        }
        // Guards against a hollow pass: if no animation had been applied, both ways would agree on
        // the mirrored rest position.
        const Vec2 atRest = Uni.Data().bones[bones[0]].at * Vec2(-1, 1);
        EXPECT_NE(alone[0].origin, atRest);
        Uni.ClearTracks();
    }
}

} // namespace
