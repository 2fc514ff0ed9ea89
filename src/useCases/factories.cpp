#include "useCases/factories.h"

#include "brio/Root.h"
#include "brio/bus/namespaces.h"
#include "engine/host/Http.h"
#include "engine/host/Services.h"
#include "engine/time/Date.h"
#include "useCases/receipts.h"
#include "useCases/timeRules.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace useCases {

using namespace std::chrono_literals;
using engine::Instant;
using engine::Json;

namespace {

constexpr std::string_view timePath = "/v1/users/685387421476902963979275904006747225";

std::optional<Instant> timeIn(const engine::HttpReply& reply) {
    const auto body = reply.isSuccess() ? engine::parseJson(reply.body) : std::nullopt;
    if (!body || !body->contains("serverTimestamp") || !body->at("serverTimestamp").is_number())
        return std::nullopt;
    // A time that can't be true is no answer either.
    const auto time = engine::fromUnixSeconds(body->at("serverTimestamp").get<double>() / 1000);
    return time && isPlausible(*time) ? time : std::nullopt;
}

// These two throw for a member that is there but makes no sense.

int numberIn(const Json& table, const char* key, int low, int high) {
    const double number = table.value(key, static_cast<double>(low));
    if (number < low || number > high || number != std::floor(number))
        throw std::out_of_range(key);
    return static_cast<int>(number);
}

std::optional<Instant> dateIn(const Json& table, const char* key) {
    if (!table.contains(key))
        return std::nullopt;
    return engine::parseDate(table.at(key).get<std::string>()).value();
}

template <class Service>
typename Service::State loadState(brio::Root& root, typename Service::State (*read)(const Json&)) {
    const Json table = root.data.load(Service::file);
    try {
        return read(table);
    } catch (const std::exception&) {
        root.runtime.log.write(fmt::format("{} makes no sense, and counts as empty", Service::file));
        return {};
    }
}

DailyRewardsUseCase::State readDaily(const Json& table) {
    constexpr int mostRewards = 1'000'000;
    return {.days = table.value("days", DailyRewardsUseCase::Days{}),
            .count = numberIn(table, "count", 0, mostRewards),
            .lastTimeCollected = dateIn(table, "lastTimeCollected")};
}

TimedRewardsUseCase::State readTimed(const Json& table) {
    return {.waitTier = numberIn(table, "waitTier", 1, TimedRewardsUseCase::topTier),
            .timeToNextGift = dateIn(table, "timeToNextGift"),
            .timeExited = dateIn(table, "timeExited")};
}

/// Runs once the store has read `brio_persistent`, which holds the receipts.
void whenStoreLoaded(brio::Root& root, const std::function<void()>& then) {
    if (root.data.hasLoaded())
        return then();
    auto listener = std::make_shared<brio::Handle>();
    *listener = root.dispatcher.subscribe(root.scope, brio::DATA.load, [listener, then](const brio::Target& file) {
        if (file.target == brio::Data::storeFile) {
            listener->cancel();
            then();
        }
    });
}

/// With a receipt in the store, the state to complete the service with: the receipt's when the file lacks it, as after
/// a kill between the store's save that recorded the last reward and the file's own. A receipt is dropped once its file
/// is saved, so a file that it finds is older than the receipt or holds it: one that differs from it lacks it.
template <class State>
std::optional<State> settledByReceipt(brio::Root& root, brio::Key<Json> key, const State& stored,
                                      State (*read)(const Json&), auto State::*mark) {
    const Json receipt = root.data.get(key);
    if (receipt.empty())
        return std::nullopt;
    try {
        if (State owed = read(receipt); owed.*mark != stored.*mark)
            return owed;
    } catch (const std::exception&) {
        root.runtime.log.write(fmt::format("{} makes no sense, and is dropped", key.name));
    }
    return stored;
}

/// Completes a service with what its file and its receipt say. With a receipt, the file is saved, which drops it.
template <class State>
void completeWithReceipt(brio::Root& root, brio::Key<Json> key, const State& stored, State (*read)(const Json&),
                         auto State::*mark, const std::function<void(const State&)>& complete,
                         const std::function<void()>& saveFile) {
    const auto settled = settledByReceipt(root, key, stored, read, mark);
    complete(settled.value_or(stored));
    if (settled)
        saveFile();
}

} // namespace

void getServerTimestamp(brio::Root& root, std::function<void(std::optional<Instant>)> callback) {
    std::string endpoint = root.runtime.settings["rewards.timeEndpoint"];
    if (endpoint.empty()) {
        root.scope.after(0ms, [callback = std::move(callback)] { callback(std::nullopt); });
        return;
    }
    if (endpoint.ends_with('/'))
        endpoint.pop_back();
    root.services.http.request(
        {.url = endpoint.append(timePath),
         .headers = {{"Content-Type", "application/json"}, {"x-api-key", root.runtime.settings["rewards.timeKey"]}},
         .timeout = 10s,
         .maxBytes = 64 << 10},
        root.scope.guard(
            [callback = std::move(callback)](const engine::HttpReply& reply) { callback(timeIn(reply)); }));
}

void DailyRewardFactory::build(brio::Root& root, std::function<void(std::shared_ptr<DailyRewardsUseCase>)> callback) {
    const auto service = std::make_shared<DailyRewardsUseCase>(root);
    getServerTimestamp(root, [&root, service, stored = loadRewardsData(root), callback = std::move(callback)](auto) {
        whenStoreLoaded(root, [&root, service, stored, callback] {
            completeWithReceipt<DailyRewardsUseCase::State>(
                root, keys::dayReceipt, stored, readDaily, &DailyRewardsUseCase::State::lastTimeCollected,
                [&](const auto& state) { service->complete(state); }, [&] { service->save(); });
            callback(service);
        });
    });
}

DailyRewardsUseCase::State DailyRewardFactory::loadRewardsData(brio::Root& root) {
    return loadState<DailyRewardsUseCase>(root, readDaily);
}

void TimedRewardsFactory::build(brio::Root& root, std::function<void(std::shared_ptr<TimedRewardsUseCase>)> callback) {
    const auto service = std::make_shared<TimedRewardsUseCase>(root);
    getServerTimestamp(
        root, [&root, service, stored = loadRewardsData(root), callback = std::move(callback)](auto time) {
            whenStoreLoaded(root, [&root, service, stored, time, callback] {
                completeWithReceipt<TimedRewardsUseCase::State>(
                    root, keys::giftReceipt, stored, readTimed, &TimedRewardsUseCase::State::timeToNextGift,
                    [&](const auto& state) { service->complete(state, time); }, [&] { service->saveData(); });
                callback(service);
            });
        });
}

TimedRewardsUseCase::State TimedRewardsFactory::loadRewardsData(brio::Root& root) {
    return loadState<TimedRewardsUseCase>(root, readTimed);
}

} // namespace useCases
