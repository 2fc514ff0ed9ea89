#include "engine/files/BackgroundWriter.h"

#include <fmt/core.h>

namespace engine {

BackgroundWriter::~BackgroundWriter() {
    wait();
}

std::error_code BackgroundWriter::write(const std::filesystem::path& file, std::string_view content) {
    std::unique_lock lock(mutex_);
    const int number = freeNumber(file);
    drafts_[file].insert(number);
    lock.unlock();

    Draft draft(file, draftName(file, number));
    const std::error_code error = draft.write(content);
    lock.lock();
    if (error) {
        drafts_[file].erase(number);
        return error;
    }
    queue_.push_back({std::move(draft), number});
    if (!worker_.joinable())
        worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    changed_.notify_all();
    return {};
}

void BackgroundWriter::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<BackgroundWriter::Failure> BackgroundWriter::settle() {
    wait();
    return takeFailures();
}

std::vector<BackgroundWriter::Failure> BackgroundWriter::takeFailures() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(failures_, {});
}

void BackgroundWriter::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Until a failure is handed over, nothing saved after it is put in place, so that what the disk holds stays
        // what was saved up to some moment, as after a kill.
        const bool isHeld = !failures_.empty();
        busy_ = true;
        lock.unlock();
        const std::error_code error = isHeld ? std::make_error_code(std::errc::operation_canceled) : job.draft.commit();
        lock.lock();
        if (error)
            failures_.push_back({job.draft.target(), error});
        drafts_[job.draft.target()].erase(job.number);
        busy_ = false;
        changed_.notify_all();
    }
}

std::filesystem::path BackgroundWriter::draftName(const std::filesystem::path& file, int number) {
    return fmt::format("{}.part-{}", file.native(), number);
}

int BackgroundWriter::freeNumber(const std::filesystem::path& file) {
    const std::set<int>& used = drafts_[file];
    // What isn't a file, such as a folder or a link, can't be a draft and mustn't be followed.
    const auto isInTheWay = [&](int number) {
        std::error_code ignored;
        const auto status = std::filesystem::symlink_status(draftName(file, number), ignored);
        return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    };
    int number = 1;
    while (used.contains(number) || isInTheWay(number))
        ++number;
    return number;
}

} // namespace engine
