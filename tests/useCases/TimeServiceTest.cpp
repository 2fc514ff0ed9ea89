/*
 * Measures how far the rewards' clock moves from the device's when a local HTTP server answers
 * with a given time. Each measurement is a launch: correctionFrom sets the endpoint, steps the
 * game until the launch is complete and compares the two clocks. An answer is bound to the
 * device's clock at the moment it is built, so moving that clock later changes the correction.
 */
#include "RewardsFixture.h"
#include "support/LoopbackServer.h"

#include <fmt/core.h>

using namespace std::chrono_literals;
using namespace testing;
using support::LoopbackServer;

namespace {

class TimeService : public RewardsFixture {
protected:
    /// The device's clock stands still meanwhile, so that the correction can be read exactly.
    engine::Duration correctionFrom(const std::string& endpoint) {
        runtime.settings.override("rewards.timeEndpoint", endpoint);
        beginLaunch();
        EXPECT_TRUE(support::stepUntil(runtime, [&] { return isComplete(); }));
        return timed().getCurrentDate() - clock.now();
    }

    std::string answer(std::chrono::hours ahead) const {
        // Doubled braces stand for single ones in fmt, so this gives a JSON object with the time
        // as a plain number.
        return fmt::format(R"({{"serverTimestamp": {}}})", (clock.now() + ahead).time_since_epoch().count());
    }
};

} // namespace

TEST_F(TimeService, EachServiceAsksOnceAndGiftsRunOnTheServersClock) {
    const std::string key(40, 'k');
    runtime.settings.override("rewards.timeKey", key);
    const LoopbackServer server(answer(2h));
    EXPECT_EQ(correctionFrom(server.url()), 2h);
    EXPECT_THAT(server.requests(),
                AllOf(SizeIs(2), Each(AllOf(StartsWith("GET /v1/users/685387421476902963979275904006747225 HTTP"),
                                            HasSubstr("\r\nContent-Type: application/json\r\n"),
                                            HasSubstr("\r\nx-api-key: " + key + "\r\n")))));
    EXPECT_THAT(logged, Not(HasSubstr(key)));

    timed().giveGift([] {});
    clock.start += 5h;
    // The server still names the old time plus 2 hours while the device has gone on by 5, hence 2
    // - 5 = -3. On the server's clock no time has passed, so the whole minute is left.
    EXPECT_EQ(correctionFrom(server.url()), -3h);
    EXPECT_EQ(timed().getFormattedTimeToNextGift(), "00:01:00") << "moving the device's date on earns no gift";
}

TEST_F(TimeService, WithoutAGoodAnswerTheDevicesClockStandsIn) {
    for (const char* garbage :
         {"<html>", "[]", "{}", R"({"serverTimestamp": "noon"})", R"({"serverTimestamp": 1e300})"})
        EXPECT_EQ(correctionFrom(LoopbackServer(garbage).url()), 0h) << garbage;
    // A body that would otherwise do is ignored when the status is 500.
    EXPECT_EQ(correctionFrom(LoopbackServer(answer(2h), 500).url()), 0h);
    EXPECT_EQ(correctionFrom(LoopbackServer::refusingUrl()), 0h);
    EXPECT_TRUE(timed().shouldGiveGift());
}

TEST_F(TimeService, AnAnswerThatCantBeTrueIsNoAnswer) {
    // Before this version of the game was made, or so near the end of year 9999 that a wait would lead past it.
    for (const char* impossible : {"-1", "0", "1000000000000", "253370764800000", "253402300799000"})
        EXPECT_EQ(correctionFrom(LoopbackServer(fmt::format(R"({{"serverTimestamp": {}}})", impossible)).url()), 0h)
            << impossible;
}

TEST_F(TimeService, ADeviceClockAheadOfTheServerDelaysNoGift) {
    EXPECT_EQ(correctionFrom(LoopbackServer(answer(-3h)).url()), -3h);
    // With no gift taken yet, a due time set from the device's clock would lie 3 hours ahead of
    // the server's.
    EXPECT_TRUE(timed().shouldGiveGift()) << "a new player's first gift";
    timed().giveGift([] {});
    root->data.reset();
    step();
    EXPECT_TRUE(timed().shouldGiveGift()) << "after a data reset";
}

TEST_F(TimeService, AGiftTakenUnderAFarFutureAnswerComesBackAfterItsOwnWait) {
    const LoopbackServer farFuture(answer(8760h * 50));
    correctionFrom(farFuture.url());
    timed().setWaitTier(5);
    timed().giveGift([] {});
    runtime.send(engine::SystemEvent::exit);
    // Back on the device's clock the stored time lies some 50 years ahead, and is cut to the 6
    // hours of the wait.
    EXPECT_EQ(correctionFrom(""), 0h);
    EXPECT_EQ(timed().getFormattedTimeToNextGift(), "06:00:00");
    clock.start += 6h;
    EXPECT_TRUE(timed().shouldGiveGift());
}
