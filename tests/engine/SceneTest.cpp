#include "engine/scene/Scene.h"
#include "engine/core/Event.h"
#include "engine/core/WorkerPool.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

using namespace engine;

namespace {

struct Witness final : Component {
    explicit Witness(std::string& trace) : Trace(trace) {}

    void Note() { Trace += GetObject().Name(); }
    void OnCreate() override { Trace += "create "; }
    void OnEnable() override { Trace += "enable "; }
    void OnStart() override { Trace += "start "; }
    void FixedUpdate() override { Trace += "fixed "; }
    void Update() override { Trace += "update "; }
    void LateUpdate() override { Trace += "late "; }
    void OnDisable() override { Trace += "disable "; }
    void OnDestroy() override { Trace += "destroy "; }

    std::string& Trace;
};

/// Notes its object's name at each update, and runs what it is given there once.
struct Ticker final : Component {
    explicit Ticker(std::string& trace) : Trace(trace) {}

    void Update() override
    {
        Trace += GetObject().Name();
        if (const std::function<void()> once = std::exchange(Once, {})) {
            once();
        }
    }

    std::string& Trace;
    std::function<void()> Once;
};

/// Runs what it is given when it is disabled.
struct Leaver final : Component {
    void OnDisable() override
    {
        if (OnDisabled) {
            OnDisabled();
        }
    }

    std::function<void()> OnDisabled;
};

/// Steps apart while quiet, and in its turn when the phase is not shared out; otherwise notes its object's name in its
/// turn, and runs what it is given there once.
struct Animated final : Component {
    Animated(std::string& trace, bool quiet) : Trace(trace), Quiet(quiet) {}

    bool AnimateApart() override
    {
        if (Quiet) {
            ++StepsApart;
        }
        return Quiet;
    }
    void Animate() override
    {
        if (Quiet) {
            ++StepsInTurn;
            return;
        }
        Trace += GetObject().Name();
        if (const std::function<void()> once = std::exchange(Once, {})) {
            once();
        }
    }

    std::string& Trace;
    bool Quiet = false;
    int StepsApart = 0;
    int StepsInTurn = 0;
    std::function<void()> Once;
};

class SceneTest : public EngineTest {
protected:
    ~SceneTest() override { StopEngine(); }

    Witness& witness(std::string name) { return Object::Create(std::move(name)).Add<Witness>(Trace); }
    std::string taken() { return std::exchange(Trace, {}); }

    std::string Trace;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    Object& parent = Object::Create("Parent");
    const Ref child = parent.AddChild("Child").Add<Witness>(Trace);
    EXPECT_EQ(taken(), "create enable ");
    Frames();
    EXPECT_EQ(taken(), "start fixed update late ");
    parent.SetActive(false);
    Frames();
    parent.SetActive(true);
    Time::SetScale(0);
    parent.Destroy();
    EXPECT_TRUE(child);
    Frames();
    EXPECT_EQ(taken(), "disable enable update late disable destroy ");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note(), InvalidOperation);
}

TEST_F(SceneTest, UpdatesRunInTheOrderOfEnablingWhateverAHookSwitches)
{
    std::vector<Ticker*> tickers;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        tickers.push_back(&Object::Create(name).Add<Ticker>(Trace));
    }
    Frames();
    EXPECT_EQ(taken(), "abcde");

    // What is switched off is passed over at once, and what is switched on waits for the next frame, at the end.
    tickers[2]->Once = [&] {
        tickers[3]->SetEnabled(false);
        tickers[0]->SetEnabled(false);
        tickers[0]->SetEnabled(true);
        tickers[1]->GetObject().SetActive(false);
        tickers[1]->GetObject().SetActive(true);
        tickers[4]->SetEnabled(false);
        tickers[4]->SetEnabled(true);
        tickers[4]->SetEnabled(false);
    };
    Frames();
    EXPECT_EQ(taken(), "abc");
    Frames();
    EXPECT_EQ(taken(), "cab");
    tickers[3]->SetEnabled(true);
    tickers[0]->Once = [&] { tickers[0]->SetEnabled(false); };
    Frames();
    EXPECT_EQ(taken(), "cabd");
    Frames();
    EXPECT_EQ(taken(), "cbd");
}

TEST_F(SceneTest, AnimatingIsSharedOutAndWhatIsLeftRunsInOrderWhateverItSwitches)
{
    Shared<WorkerPool>().SetHelpers(3);
    // Enough that the quiet ones are shared out among the threads, with one that needs its turn every so often.
    std::vector<Animated*> quiet;
    std::vector<Animated*> loud;
    for (int i = 0; i < 3000; ++i) {
        const bool isLoud = i % 600 == 300;
        Animated& each =
            Object::Create(isLoud ? std::string(1, char('a' + loud.size())) : "-").Add<Animated>(Trace, !isLoud);
        (isLoud ? loud : quiet).push_back(&each);
    }
    Frames();
    EXPECT_EQ(taken(), "abcde");
    EXPECT_TRUE(std::ranges::all_of(quiet, [](const Animated* each) { return each->StepsApart == 1; }));

    // As in any phase, what is switched off is passed over at once, and what is switched on waits at the end.
    loud[1]->Once = [&] {
        loud[2]->SetEnabled(false);
        loud[0]->SetEnabled(false);
        loud[0]->SetEnabled(true);
        loud[4]->GetObject().SetActive(false);
        loud[4]->GetObject().SetActive(true);
    };
    Frames();
    EXPECT_EQ(taken(), "abd");
    Frames();
    EXPECT_EQ(taken(), "bdae");

    // The holes left by the many that go are closed in the end, and the order holds. Too few are left to be worth
    // sharing out, and they step in their turns.
    for (std::size_t i = 0; i < quiet.size(); i += 2) {
        quiet[i]->GetObject().Destroy();
    }
    loud[2]->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(taken(), "bdaecbdaecbdaec");
    EXPECT_EQ(quiet[1]->StepsApart, 5);
    EXPECT_EQ(quiet[1]->StepsInTurn, 1);
}

TEST_F(SceneTest, DeactivationReachesEveryChildThatStaysWhateverTheChildrenMove)
{
    for (const int count : {3, 40}) {
        Object& parent = Object::Create("Parent");
        std::vector<Object*> children;
        for (int i = 0; i < count; ++i) {
            children.push_back(&parent.AddChild(std::to_string(i)));
        }
        // The first child's callback takes the second out from under the parent, and moves the last to the front.
        children[0]->Add<Leaver>().OnDisabled = [&] {
            children[1]->SetParent(nullptr);
            children.back()->SetSiblingIndex(0);
        };
        parent.SetActive(false);
        EXPECT_TRUE(children[1]->IsActiveInTree()) << count;
        children.erase(children.begin() + 1);
        for (const Object* child : children) {
            EXPECT_FALSE(child->IsActiveInTree()) << count << " children, " << child->Name();
        }
    }
}

TEST_F(SceneTest, AReferenceTellsRecycledFromHandedOutAgainFromDestroyed)
{
    Object& object = Object::Create("Enemy");
    const Ref part = object.AddChild("Part").Add<Witness>(Trace);
    object.SetRecycled(true);
    EXPECT_TRUE(part && !part.Live() && !part.IsReissued());
    object.SetRecycled(false);
    EXPECT_TRUE(part && !part.Live() && part.IsReissued());
    EXPECT_TRUE(Ref(part.Get()).Live());
    object.Destroy();
    Frames();
    witness("Takes over the freed slots");
    EXPECT_FALSE(part);
}

TEST_F(SceneTest, ScenesLoadOnALaterFrameAndSpareWhatIsKept)
{
    Scene::Register("Menu", [](Object&) {});
    const Ref old = Object::Create("Old");
    const Ref kept = Object::Create("Kept");
    kept->KeepAcrossLoads();
    Scene::Load("Menu", Scene::LoadMode::Additive);
    EXPECT_EQ(Scene::Roots().size(), 2u);
    Frames();
    EXPECT_EQ(Scene::Roots().size(), 3u);
    Scene::Load("Menu", Scene::LoadMode::Alone);
    Frames();
    EXPECT_TRUE(kept && !old);
    EXPECT_THROW(Scene::Load("Nowhere", Scene::LoadMode::Alone), InvalidOperation);
}

TEST_F(SceneTest, TransformsComposeAndReparentingCanKeepThePlacement)
{
    Object& parent = Object::Create("Parent");
    Object& child = parent.AddChild("Child", {1, 0});
    EXPECT_EQ(child.Position(), Vec2(1, 0));
    parent.SetPosition({5, 5});
    parent.SetRotation(90);
    parent.SetLocalScale(2);
    child.SetParent(nullptr, Object::Keep::WorldPlacement);
    EXPECT_LT(Distance(child.Position(), {5, 7}), 1e-5f);
    EXPECT_EQ(child.Scale(), Vec2(2, 2));
    EXPECT_EQ(child.Rotation(), 90);
}

TEST_F(SceneTest, ARaiseWalksASnapshotAndSurvivesItsHandlers)
{
    AllowError("boom");
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Owner>();
    Witness& a = witness("a");
    Witness& b = witness("b");
    taken();
    event->Subscribe(&a, [&] {
        event->Unsubscribe(&b, &Witness::Note);
        event->Subscribe(&a, &Witness::Note);
        doomed.reset();
        event.reset();
        throw std::runtime_error("boom");
    });
    event->Subscribe(doomed.get(), [&] { Trace += "freed"; });
    event->Subscribe(&b, &Witness::Note);
    event->Subscribe(&b, [&](int value) { Trace += std::to_string(value); });
    event->Raise(7);
    EXPECT_EQ(taken(), "b7");
}

TEST_F(SceneTest, NestedRaisesEachKeepTheirOwnSnapshot)
{
    Event<int> event;
    Witness& a = witness("a");
    Witness& b = witness("b");
    taken();
    event.Subscribe(&a, [&](int depth) {
        Trace += "a" + std::to_string(depth);
        if (depth == 0) {
            // b ends during the outer raise: the outer still calls it, the inner one no longer does.
            event.Unsubscribe(&b);
            // Enough new handlers to move the list while this one runs; it reads its captures after.
            for (int i = 0; i < 40; ++i) {
                event.Subscribe(&b, [&](int) { Trace += "late"; });
            }
            event.Raise(1);
            Trace += "/";
        }
    });
    event.Subscribe(&b, [&](int depth) { Trace += "b" + std::to_string(depth); });
    event.Raise(0);
    std::string late;
    for (int i = 0; i < 40; ++i) {
        late += "late";
    }
    EXPECT_EQ(taken(), "a0a1" + late + "/b0");
    event.Unsubscribe(&b);
    event.Raise(2);
    EXPECT_EQ(taken(), "a2");
}

TEST_F(SceneTest, ClearingDuringARaiseFinishesItAndStartsAfresh)
{
    Event<> event;
    Witness& a = witness("a");
    taken();
    int calls = 0;
    // A handler that keeps state, and one too large to be kept in place: both live as long as their subscription.
    auto token = std::make_shared<int>(0);
    event.Subscribe(&a, [&calls, token, padding = std::array<int, 16>{}]() mutable {
        ++calls;
        ++padding[0];
        *token = padding[0];
    });
    event.Subscribe(&a, [&] {
        event.Clear();
        event.Subscribe(&a, &Witness::Note);
    });
    event.Subscribe(&a, [&] { Trace += "kept "; });
    event.Raise();
    EXPECT_EQ(taken(), "kept ");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(token.use_count(), 1) << "the cleared handler was not freed";
    event.Raise();
    event.Raise();
    EXPECT_EQ(taken(), "aa");

    Event<> counting;
    counting.Subscribe(&a, [&calls, count = 0]() mutable { calls = ++count; });
    counting.Raise();
    counting.Raise();
    EXPECT_EQ(calls, 2) << "a handler's state carries from one raise to the next";
}

TEST_F(SceneTest, DuplicateSubscriptionsCountAndEndOneByOne)
{
    Event<> event;
    Witness& a = witness("a");
    taken();
    for (int i = 0; i < 3; ++i) {
        event.Subscribe(&a, &Witness::Note);
    }
    event.Unsubscribe(&a, &Witness::Note);
    event.Unsubscribe(&a, &Witness::Update);
    event.Raise();
    EXPECT_EQ(taken(), "aa");
    event.Unsubscribe(&a);
    EXPECT_FALSE(event.HasHandlers());

    // One never subscribed to holds nothing, and takes every call.
    Event<int> untouched;
    untouched.Unsubscribe(&a);
    untouched.Unsubscribe(&a, &Witness::Note);
    untouched.Unsubscribe(Subscription{1});
    untouched.Clear();
    untouched.Raise(1);
    EXPECT_FALSE(untouched.HasHandlers());
    untouched.Subscribe(&a, &Witness::Note);
    untouched.Raise(2);
    EXPECT_EQ(taken(), "a");
}

TEST_F(SceneTest, TheFingerHasOnePhaseAFrameWithMotionCoalesced)
{
    Input::FeedDown({0, 0});
    Input::FeedMove({1, 0});
    Input::FeedMove({2, 0});
    Input::FeedUp();
    for (const auto& [phase, x] : {std::pair{TouchPhase::Began, 0.0f},
                                   {TouchPhase::Moved, 2.0f},
                                   {TouchPhase::Ended, 2.0f},
                                   {TouchPhase::None, 2.0f}}) {
        Frames();
        EXPECT_EQ(Input::Phase(), phase);
        EXPECT_EQ(Input::Position().x, x);
    }
}

TEST_F(SceneTest, ALongStallIsClamped)
{
    Clock.Advance(60);
    Frames();
    EXPECT_FLOAT_EQ(Time::RealDelta(), Time::LongestFrame);
}

} // namespace
