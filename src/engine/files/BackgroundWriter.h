#pragma once

#include "engine/files/Draft.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace engine {

/// Saves files without making a frame wait for the disk. A file's content is written at once, so that a full or
/// read-only folder is reported to the caller; the flush and the rename that put it in place follow on a thread of this
/// writer's own, in the order given. Until then the file holds its old content, whole.
class BackgroundWriter {
public:
    struct Failure {
        std::filesystem::path file;
        std::error_code error;
    };

    BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    /// Puts in place what was given.
    ~BackgroundWriter();

    [[nodiscard]] std::error_code write(const std::filesystem::path& file, std::string_view content);
    /// Waits until every file given is in place.
    void wait();
    /// Waits, then hands over the failures of the flushes and renames. Until they are handed over, what is written
    /// after a failure fails too.
    std::vector<Failure> settle();
    /// The failures so far, without waiting.
    std::vector<Failure> takeFailures();

private:
    struct Job {
        Draft draft;
        int number;
    };

    void work(const std::stop_token& stop);
    static std::filesystem::path draftName(const std::filesystem::path& file, int number);
    /// The smallest number that no draft of the file uses, nor anything else that is no file. A draft is renamed away
    /// when it is done, so most saves write the same draft, and a killed program leaves at most those that were on
    /// their way.
    int freeNumber(const std::filesystem::path& file);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> queue_;
    bool busy_ = false;
    std::map<std::filesystem::path, std::set<int>> drafts_;
    std::vector<Failure> failures_;
    std::jthread worker_;
};

} // namespace engine
