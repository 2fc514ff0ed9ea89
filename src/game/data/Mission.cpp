/*
 * Turns a mission file into a `Mission`, checked against its rules and with the named records
 * copied in from `ObjectData`. `Mission::read` settles the mode first, because it decides which
 * keys are needed, and later hands over to helpers for timing, traps, pies and power-ups. Timing
 * must come before traps, since a negative delay makes a trap list necessary even when the chance
 * is 0.
 */
#include "game/data/Mission.h"

#include "brio/strings.h"

namespace game {

namespace {

constexpr int longestDelay = 60'000;
constexpr int largestCount = 1'000'000;

GameMode readMode(const Field& field) {
    // In the order of the enumeration.
    constexpr std::array<std::string_view, 5> names{"hits", "survival", "zone", "collect", "points"};
    // The position becomes the mode, so both orders must agree: "zone" is at index 2, as is
    // `GameMode::zone`.
    const auto found = std::ranges::find(names, field.text());
    field.require(found != names.end(), "must be hits, survival, zone, collect or points");
    return static_cast<GameMode>(found - names.begin());
}

/// The records that a list names, which must be at least one.
template <class Record>
std::vector<Record> lookUp(const Field& names, const ObjectData::ByName<Record>& records, const std::string& kind) {
    // A name listed twice is found twice, so the result keeps the list's length and order.
    std::vector<Record> found;
    for (const Field& name : names.list()) {
        const auto record = records.find(name.text());
        name.require(record != records.end(), "names no " + kind);
        found.push_back(record->second);
    }
    names.require(!found.empty(), "can't be empty");
    return found;
}

void readTiming(Mission& mission, const Field& file) {
    mission.sequences = file["sequences"].listOf<DelaySequence>();
    file["sequences"].require(!mission.sequences.empty(), "can't be empty");
    // A missing, zero or negative start leaves 0. With three sequences, 1 to 3 pass and 4 throws.
    if (const auto start = file.find("start_sequence"); start && start->whole() > 0)
        mission.start_sequence = start->whole(1, static_cast<int>(mission.sequences.size()));
    mission.spawn_time_min = file["spawn_time_min"].whole(0, longestDelay);
    // The least time is the lower bound here, so the span can't be reversed; equal ends are
    // allowed.
    mission.spawn_time_max = file["spawn_time_max"].whole(mission.spawn_time_min, longestDelay);
}

bool forcesTrap(const DelaySequence& sequence) {
    return std::ranges::any_of(sequence.times, [](int time) { return time < 0; });
}

void readTraps(Mission& mission, const Field& file, const ObjectData& objects) {
    mission.trap_chance = file["trap_chance"].number(0, 1);
    mission.trap_gap_min = file["trap_gap_min"].whole(0, largestCount);
    // Without a chance the upper gap stays 0 and its key may be absent.
    if (mission.trap_chance > 0)
        mission.trap_gap_max = file["trap_gap_max"].whole(mission.trap_gap_min, largestCount);
    if (mission.trap_chance > 0 || std::ranges::any_of(mission.sequences, forcesTrap))
        mission.traps = lookUp(file["traps"], objects.traps, "trap");
}

void readPies(Mission& mission, const Field& file, const ObjectData& objects) {
    // This key is needed in every mode, the ones below only in collect missions.
    mission.collect_gap_min = file["collect_gap_min"].whole(0, largestCount);
    if (mission.game_mode != GameMode::collect)
        return;
    mission.collect_gap_max = file["collect_gap_max"].whole(mission.collect_gap_min, largestCount);
    mission.collect_chance = file["collect_chance"].number(0, 1);
    mission.pickups = lookUp(file["pickups"], objects.pies, "pie");
}

PowerUpSpec readPowerUpSpec(const Field& field, const ObjectData& objects) {
    PowerUpSpec spec{lookUp(field["pool"], objects.powerUps, "power-up"), field["early"].number(0, 1)};
    // `early` is the lower bound: after 0.4, a `late` of 0.3 throws and 0.4 passes.
    spec.late = field["late"].number(spec.early, 1);
    return spec;
}

} // namespace

DelaySequence DelaySequence::read(const Field& field) {
    const Field times = field["times"];
    DelaySequence sequence;
    for (const std::string& piece : brio::split(times.text(), ",")) {
        // Skipping empty pieces lets a stray comma pass: "500,,-800" gives 500 and -800.
        if (piece.empty())
            continue;
        const auto time = brio::toNumber(piece);
        // A piece that is no number fails first, so `*time` is read only when there is one. The
        // limit applies to the size without the sign, so -800 passes as a trap's delay.
        times.require(time && *time == std::floor(*time) && std::abs(*time) <= longestDelay,
                      "must be whole milliseconds, up to a minute, between commas");
        sequence.times.push_back(static_cast<int>(*time));
    }
    return sequence;
}

Mission Mission::read(const Field& file, const ObjectData& objects) {
    Mission mission;
    mission.game_mode = readMode(file["game_mode"]);
    mission.goal = file["goal"].whole(1, largestCount);
    mission.speed_multiplier = file["speed_multiplier"].number(0, 10);
    if (mission.game_mode == GameMode::zone) {
        mission.sweetspot_min = file["sweetspot_min"].number(0, 1);
        mission.sweetspot_max = file["sweetspot_max"].number(0, 1);
        // Equal ends throw too: 0.5 to 0.5 is refused.
        file["sweetspot_max"].require(mission.sweetspot_max > mission.sweetspot_min, "must be above sweetspot_min");
    }
    if (mission.game_mode == GameMode::points)
        mission.debris_limit = file["debris_limit"].whole(1, largestCount);
    mission.debris = lookUp(file["debris"], objects.debris, "debris");
    readTiming(mission, file);
    readTraps(mission, file, objects);
    readPies(mission, file, objects);
    if (const auto specs = file.find("powerups"))
        for (const Field& spec : specs->list())
            mission.powerups.push_back(readPowerUpSpec(spec, objects));
    return mission;
}

} // namespace game
