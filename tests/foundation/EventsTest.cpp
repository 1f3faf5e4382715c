/*
 * Checks two ways of passing events on: a message bus, whose subscribers are listed by topic, and
 * a static observer, whose handlers are registered per event type. A single listener type serves
 * both and records what it was sent. The bus test changes subscriptions from inside a handler, so
 * who receives a message has to be settled when it is published.
 */
#include "foundation/events/EventObsever.h"
#include "foundation/events/MessageBus.h"
#include "support/EngineTest.h"

using namespace foundation;

namespace {

struct Listener final : engine::Owner, Subscriber {
    void OnEvent(const Event&) override
    {
        ++messages;
        // Empty in listeners that just count, and calling an empty std::function would throw.
        if (onMessage) {
            onMessage();
        }
    }
    void OnIcon(const std::string& badge) { badges += badge; }

    int messages = 0;
    std::function<void()> onMessage;
    std::string badges;
};

using EventsTest = EngineTest;

} // namespace

TEST_F(EventsTest, AMessageReachesThoseSubscribedToItsTopicWhenItWasPublished)
{
    MessageBus bus;
    Listener first;
    Listener twice;
    Listener late;
    auto gone = std::make_unique<Listener>();
    // Subscribed twice, "twice" is to hear each message twice.
    for (Listener* listener : {&first, &twice, gone.get(), &twice}) {
        bus.Subscribe(Topic::CoinChange, listener);
    }
    first.onMessage = [&] {
        bus.UnSubscribe(Topic::CoinChange, &first);
        bus.UnSubscribe(Topic::CoinChange, &twice);
        bus.Subscribe(Topic::CoinChange, &late);
        // Destroyed in the middle of a publish that still has it on its list, so the bus must skip
        // it and not call into freed memory.
        gone.reset();
    };

    bus.Publish({Topic::EquipChange});
    bus.Publish({Topic::CoinChange});
    // The removal does not touch the message under way, so "twice" gets both copies. Afterwards
    // one of its subscriptions is left: 2 + 1 = 3.
    EXPECT_EQ(std::tuple(first.messages, twice.messages, late.messages), std::tuple(1, 2, 0));
    bus.Publish({Topic::CoinChange});
    EXPECT_EQ(std::tuple(first.messages, twice.messages, late.messages), std::tuple(1, 3, 1));
}

TEST_F(EventsTest, AGameEventReachesOnlyItsOwnHandlers)
{
    constexpr auto Icon = GameEvent::GE_UPDATE_ICON;
    Listener listener;
    EventObsever::RegisterEvent<Icon>(&listener, &Listener::OnIcon);

    EventObsever::BroadcastEvent<GameEvent::GE_CHANGE_BACKGROUND>();
    EventObsever::BroadcastEvent<Icon>("gift");
    // After this the second "gift" must not arrive, or the badges would read "giftgift".
    EventObsever::UnregisterEvent<Icon>(&listener, &Listener::OnIcon);
    EventObsever::BroadcastEvent<Icon>("gift");

    EXPECT_EQ(listener.badges, "gift");
}
