/*
 * Checks in which order ticks and event listeners are called when entries are added, removed or
 * destroyed. Both lists call the newest entry first. A removed entry keeps its place until the
 * next frame purges it: adding it again before then revives it there, adding it later puts it at
 * the end. The probes write their letters to one shared string, which frame() clears before it
 * advances the time.
 */
#include "core/TickManager.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <optional>

namespace nuvo {
namespace {

struct TickAndEventTest : testing::Test {
    std::string frame()
    {
        order.clear();
        ticks.enterFrame(ticks.currentTime + 17);
        return order;
    }
    Action note(char name)
    {
        return [this, name] { order += name; };
    }

    TickManager ticks;
    std::string order;
    Probe a{note('a')};
    Probe b{note('b')};
    Probe c{note('c')};
};

TEST_F(TickAndEventTest, ARevivedTickKeepsItsPlaceAndADroppedOneDoesNot)
{
    // The second a is a duplicate and changes nothing, so the list is a, b, c and runs as "cba".
    for (Probe* probe : {&a, &b, &c, &a})
        ticks.addTick<&Probe::call>(probe);
    ticks.removeTick<&Probe::call>(&a);
    EXPECT_TRUE(ticks.containTick<&Probe::call>(&a));
    ticks.addTick<&Probe::call>(&a);
    EXPECT_EQ(frame(), "cba");

    ticks.removeTick<&Probe::call>(&a);
    EXPECT_EQ(frame(), "cb");
    EXPECT_EQ(ticks.getTickCount(), 2u);
    ticks.addTick<&Probe::call>(&a);
    EXPECT_EQ(frame(), "acb");
}

TEST_F(TickAndEventTest, ChangesDuringTheWalk)
{
    Probe changer([&] {
        ticks.removeTick<&Probe::call>(&a);
        ticks.addTick<&Probe::call>(&c);
    });
    for (Probe* probe : {&a, &b, &changer})
        ticks.addTick<&Probe::call>(probe);
    // The changer runs first: a is removed before its turn and skipped, while c joins only the
    // next walk.
    EXPECT_EQ(frame(), "b");
    EXPECT_EQ(frame(), "cb");
}

TEST_F(TickAndEventTest, TickCountIsRoundedAndNotClamped)
{
    struct Counter : Object {
        void tick(Tick tick) { last = tick.tickCount; }
        int last = 0;
    } counter;
    ticks.addTick<&Counter::tick>(&counter);
    // The count is milliseconds * 60 / 1000, rounded: 8 gives 0.48 and so 0, 9 gives 0.54 and so
    // 1, and a step back of 50 ms gives -3.
    for (const auto& [milliseconds, expected] : {std::pair{8, 0}, {9, 1}, {33, 2}, {1000, 60}, {-50, -3}}) {
        ticks.enterFrame(ticks.currentTime + milliseconds);
        EXPECT_EQ(counter.last, expected) << milliseconds;
    }
}

TEST_F(TickAndEventTest, ANewObjectAtAnOldAddressIsANewEntry)
{
    std::optional<Probe> slot(std::in_place, note('x'));
    ticks.addTick<&Probe::call>(&*slot);
    ticks.addTick<&Probe::call>(&a);
    // The new probe takes the old one's address. Matched by address alone, it would inherit the
    // place before a and give "ay".
    slot.emplace(note('y'));
    ticks.addTick<&Probe::call>(&*slot);
    EXPECT_EQ(frame(), "ya");
}

TEST_F(TickAndEventTest, ListenersRunLastFirstUntilStopped)
{
    constexpr auto TYPE = GlobalEventType::trigger_next;
    struct Stopper : Object {
        void stop(BaseEvent& event) { event.stopImmediately = true; }
        void take(int data) { taken = data; }
        int taken = 0;
    } stopper;
    EventDispatcher dispatcher(ticks);
    dispatcher.addEventListener<&Probe::call>(TYPE, &a);
    dispatcher.addEventListener<&Stopper::stop>(TYPE, &stopper);
    dispatcher.addEventListener<&Probe::call>(TYPE, &b);
    dispatcher.addEventListener<&Probe::call>(TYPE, &c);
    dispatcher.addEventListener<&Stopper::take>(TYPE, &stopper);
    dispatcher.removeEventListener<&Probe::call>(TYPE, &b);
    dispatcher.addEventListener<&Probe::call>(TYPE, &b);
    dispatcher.dispatchEvent(TYPE, 7);
    // The revived b kept its place, so the calls are take, c, b and stop, which keeps a from its
    // turn.
    EXPECT_EQ(order, "cb");
    EXPECT_EQ(stopper.taken, 7);

    dispatcher.removeEventListener<&Probe::call>(TYPE, &b);
    // This frame purges b, so that adding it again makes it the first to run.
    frame();
    dispatcher.addEventListener<&Probe::call>(TYPE, &b);
    dispatcher.dispatchEvent(TYPE, 7);
    EXPECT_EQ(order, "bc");
}

TEST_F(TickAndEventTest, DisposingADispatcherEndsItsEventAndItsPurge)
{
    constexpr auto TYPE = GlobalEventType::scene_stopAfk;
    auto dispatcher = makeOwned<EventDispatcher>(ticks);
    Probe first(*dispatcher, TYPE);
    Probe ender(*dispatcher, TYPE, [&] { dispatcher.reset(); });
    Probe removed(*dispatcher, TYPE);
    dispatcher->removeEventListener<&Probe::call>(TYPE, &removed);
    // The ender resets the dispatcher in the middle of this walk, before first has its turn. The
    // purge still due for removed must end with the dispatcher, or a tick would remain.
    dispatcher->dispatchEvent(TYPE);
    freeDisposed();

    frame();
    EXPECT_EQ(first.calls + removed.calls, 0);
    EXPECT_EQ(ticks.getTickCount(), 0u);
}

} // namespace
} // namespace nuvo
