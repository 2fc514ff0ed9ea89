#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace soak {

/// One run of havoc-soak. Each part throws when what it is there to prove doesn't hold.
struct Round {
    std::uint64_t seed = 1;
    /// How many inputs, minutes, kills or files.
    int size = 1;
    /// Where a fuzzer leaves the file that it is trying.
    std::filesystem::path evidence;
    /// What was done and seen, for scripts/soak to add up.
    std::map<std::string, int> tally;
};

/// Bursts of random inputs, each followed by a walk to the title. The seed picks the device, the screen and the save.
void monkeyRound(Round& round);
/// Plays for minutes on end in one launch. The title must hold as much each time as it did the first.
void marathonRound(Round& round);
/// Kills the real program while it saves, and the game while it gives a reward. The next launch must find the
/// progress, and each reward with its coins or neither.
void killRound(Round& round);
/// The second half of that.
void killInRewardWindows(Round& round);

// Damaged files. Only a save must leave the game playable; the others may be refused.
void fuzzSaves(Round& round);
void fuzzData(Round& round);
void fuzzSkeletons(Round& round);
void fuzzParticles(Round& round);
void fuzzMaps(Round& round);

} // namespace soak
