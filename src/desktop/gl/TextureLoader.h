#pragma once

#include "desktop/gl/GlTexture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace desktop {

/// Turns image files into textures in the background, so that a frame pays for neither decoding nor upload.
class TextureLoader {
public:
    /// The loading of one file, done once, by the first thread that wants the result. The texture goes with it.
    class Job {
    public:
        /// Without a scale of its own, it takes the loader's when it runs.
        Job(TextureLoader& loader, std::filesystem::path file, std::optional<float> scale)
            : loader_(loader), file_(std::move(file)), ownScale_(scale) {}
        ~Job() { loader_.discard(texture_); }

        /// Waits if another thread is at it.
        const GlTexture& result();
        bool isDone() const { return isDone_; }
        /// The scale at which the job ran.
        float scale() const { return scale_; }

    private:
        TextureLoader& loader_;
        std::filesystem::path file_;
        std::once_flag once_;
        GlTexture texture_;
        std::optional<float> ownScale_;
        float scale_ = 1;
        std::atomic<bool> isDone_ = false;
    };

    /// It must outlive its jobs.
    TextureLoader();

    /// They serve the current context. Until they run, a job is done when its result is wanted.
    void startWorkers();

    /// A job that is let go of before its turn never starts.
    std::shared_ptr<Job> start(const std::filesystem::path& file, std::optional<float> scale = {});
    bool isBusy();
    /// How large the jobs that start from now on make their textures, from 0 to 1.
    void setScale(float scale) { scale_ = scale; }
    float scale() const { return scale_; }

    /// On any thread, whatever context is current.
    void discard(const GlTexture& texture);
    void deleteDiscarded();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<std::weak_ptr<Job>> queue_;
    int busyWorkers_ = 0;
    std::vector<unsigned> discarded_;
    std::atomic<float> scale_ = 1;
    std::vector<std::jthread> workers_;
};

} // namespace desktop
