#include "events/MgEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Receivers record their calls into one shared log, so a test can read the calling order.
struct Receiver {
    std::string name;
    std::vector<std::string>* log;
    // The entry is the name followed by the value, so receiver a given 1 logs "a1" here and
    // "a-other1" from OnOther.
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "-other" + std::to_string(v)); }
};

using IntEvent = MgEvent<int>;
using Handler = IntEvent::Delegator;

class MgEventTest : public ::testing::Test {
protected:
    // Runs once the test body's local events are gone and no emission is in progress.
    void TearDown() override { MgEventReclaim(); }
    std::vector<std::string> _log;
    Receiver _a{"a", &_log};
    Receiver _b{"b", &_log};
};

TEST_F(MgEventTest, EmittingWithoutHandlersDoesNothing) {
    IntEvent event;
    event.Emit(1);
    event -= Handler::Bind<&Receiver::OnValue>(&_a);  // removing what was never added
    EXPECT_EQ(event.Count(), 0u);
    event.Emit(2);
    EXPECT_TRUE(_log.empty());
}

TEST_F(MgEventTest, HandlersBuiltSeparatelyFromTheSameReceiverAndMemberAreEqual) {
    // Subscribers rebuild a handler to remove it instead of keeping the first one, so removal
    // depends on this equality of receiver and member.
    EXPECT_EQ(Handler::Bind<&Receiver::OnValue>(&_a), Handler::Bind<&Receiver::OnValue>(&_a));
    EXPECT_EQ(Handler(&_a, &Receiver::OnValue), Handler(&_a, &Receiver::OnValue));
    EXPECT_FALSE(Handler(&_a, &Receiver::OnValue) == Handler(&_b, &Receiver::OnValue));
    EXPECT_FALSE(Handler(&_a, &Receiver::OnValue) == Handler(&_a, &Receiver::OnOther));
    EXPECT_FALSE(Handler::Bind<&Receiver::OnValue>(&_a) == Handler::Bind<&Receiver::OnOther>(&_a));
}

TEST_F(MgEventTest, AddingTwiceKeepsOneSubscriptionMovedToTheEnd) {
    IntEvent event;
    event += Handler::Bind<&Receiver::OnValue>(&_a);
    event += Handler(&_b, &Receiver::OnValue);
    event.Emit(1);
    EXPECT_EQ(_log, (std::vector<std::string>{"a1", "b1"}));

    _log.clear();
    // The count stays at 2 while the order turns from a, b to b, a, which is why b2 is logged
    // before a2.
    event += Handler::Bind<&Receiver::OnValue>(&_a);
    EXPECT_EQ(event.Count(), 2u);
    event.Emit(2);
    EXPECT_EQ(_log, (std::vector<std::string>{"b2", "a2"}));

    _log.clear();
    event -= Handler::Bind<&Receiver::OnValue>(&_a);
    event.Emit(3);
    EXPECT_EQ(_log, (std::vector<std::string>{"b3"}));
    event.Unsubscribe(Handler(&_b, &Receiver::OnValue));
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(MgEventTest, ChangesDuringAnEmissionTakeEffectFromTheNextOne) {
    IntEvent event;
    const Handler late = Handler::Bind<&Receiver::OnValue>(&_b);
    auto subscriber = [&](int) {
        event += late;
        _log.push_back("subscriber");
    };
    auto unsubscriber = [&](int) {
        event -= late;
        _log.push_back("unsubscriber");
    };

    event += Handler::Callable(&subscriber);
    event.Emit(1);  // the handler added by the subscriber is not called yet
    EXPECT_EQ(_log, (std::vector<std::string>{"subscriber"}));

    _log.clear();
    event -= Handler::Callable(&subscriber);
    event += Handler::Callable(&unsubscriber);
    // It has to run after unsubscriber: in the other order it would already have been called when
    // removed, and the log could not show that the removal waited.
    event += late;  // order: late, unsubscriber, late moved to the end
    event.Emit(2);  // late was removed during the emission but is still called by it
    EXPECT_EQ(_log, (std::vector<std::string>{"unsubscriber", "b2"}));

    _log.clear();
    event.Emit(3);
    EXPECT_EQ(_log, (std::vector<std::string>{"unsubscriber"}));
}

TEST_F(MgEventTest, AFailingHandlerEndsTheEmission) {
    IntEvent event;
    auto thrower = [](int) { throw std::runtime_error("handler failed"); };
    // Added first, so the empty log proves that the handler behind it was skipped.
    event += Handler::Callable(&thrower);
    event += Handler::Bind<&Receiver::OnValue>(&_a);
    EXPECT_THROW(event.Emit(1), std::runtime_error);
    EXPECT_TRUE(_log.empty());
    MgEventReclaim();  // the emission's bookkeeping was unwound, so lists can be freed again
}

void freeFunction(int) {}

TEST_F(MgEventTest, FreeFunctionsAndEventsOfManyParameters) {
    IntEvent event;
    event += Handler(&freeFunction);
    // With no receiver to compare, the same function address makes this a duplicate, and the count
    // stays at 1.
    event += Handler(&freeFunction);
    EXPECT_EQ(event.Count(), 1u);

    MgEvent<int, int, int, int, int, int, int, int, int, int> ten;
    int sum = 0;
    auto add = [&](int a, int b, int c, int d, int e, int f, int g, int h, int i, int j) {
        sum = a + b + c + d + e + f + g + h + i + j;
    };
    ten += decltype(ten)::Delegator::Callable(&add);
    ten.Emit(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    EXPECT_EQ(sum, 55);

    MgEvent<> none;
    int calls = 0;
    auto count = [&] { ++calls; };
    none += MgEvent<>::Delegator::Callable(&count);
    none.Emit();
    EXPECT_EQ(calls, 1);
}

TEST_F(MgEventTest, SubscriptionsFromManyThreadsAreAllKept) {
    IntEvent event;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Every receiver is in place before the threads start, because handlers hold element
    // addresses. Nothing is emitted, so the threads never write to the shared log.
    std::vector<Receiver> receivers;
    receivers.reserve(kThreads * kPerThread);
    for (int i = 0; i < kThreads * kPerThread; ++i)
        receivers.push_back({"r", &_log});
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while earlier threads are still
        // running.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                event += Handler::Bind<&Receiver::OnValue>(&receivers[t * kPerThread + i]);
            // Each thread removes every other one of its own again.
            for (int i = 0; i < kPerThread; i += 2)
                event -= Handler::Bind<&Receiver::OnValue>(&receivers[t * kPerThread + i]);
        });
    }
    for (auto& thread : threads)
        thread.join();
    // 800 handlers were added and each thread removed 100 of its 200, which leaves 400.
    EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kPerThread / 2));
    // kPerThread is even, so an index in the whole vector is odd exactly when the index within its
    // thread was, and the odd ones were kept.
    for (int i = 0; i < kThreads * kPerThread; ++i)
        EXPECT_EQ(event.Contains(Handler::Bind<&Receiver::OnValue>(&receivers[i])), i % 2 == 1);
}

}  // namespace

namespace {

void freeHandler(int v) {
    static_cast<void>(v);
    ADD_FAILURE() << "a free function outside every scope was called";
}

// Inside a scope only the receivers it names hear what is emitted on its thread (in the order
// they subscribed); free functions and every other receiver are left out; the innermost of two
// scopes decides, and once the scopes end everyone hears again.
TEST_F(MgEventTest, AScopeLetsOnlyItsReceiversHear) {
    IntEvent event;
    event += Handler::Bind<&Receiver::OnValue>(&_a);
    event += Handler(&freeHandler);
    event += Handler::Bind<&Receiver::OnValue>(&_b);
    {
        MgEventScope only{&_b};
        event.Emit(1);
        {
            MgEventScope inner{&_a};
            event.Emit(2);
        }
        event.Emit(3);
    }
    event -= Handler(&freeHandler);
    event.Emit(5);
    EXPECT_EQ(_log, (std::vector<std::string>{"b1", "a2", "b3", "a5", "b5"}));
}

}  // namespace
