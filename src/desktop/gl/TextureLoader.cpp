/*
 * Loads textures through a queue of weak job pointers that two worker threads drain, each with its
 * own shared context. Whoever calls `result` first, a worker or the drawing thread, does the
 * loading. Names of dead textures gather under the same mutex until `deleteDiscarded` runs with a
 * context current.
 */
#include "desktop/gl/TextureLoader.h"

#include "desktop/gl/SharedContext.h"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace desktop {

const GlTexture& TextureLoader::Job::result() {
    std::call_once(once_, [this] {
        scale_ = ownScale_.value_or(loader_.scale());
        texture_ = GlTexture::fromFile(file_, scale_);
        // Set last, so a thread that sees it true can also read the finished scale.
        isDone_ = true;
    });
    return texture_;
}

TextureLoader::TextureLoader() {
#ifdef __GLIBC__
    // A software renderer's textures are on the heap. Left to adapt, the allocator would keep those that are deleted.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
}

void TextureLoader::startWorkers() {
    constexpr std::size_t workerCount = 2;
    // The capture builds the context on the calling thread, where there is one to share with; the
    // new thread has none.
    while (workers_.size() < workerCount)
        workers_.emplace_back([this, context = std::make_unique<SharedContext>()](const std::stop_token& stop) {
            if (!context->enter())
                return;
            work(stop);
            context->leave();
        });
}

std::shared_ptr<TextureLoader::Job> TextureLoader::start(const std::filesystem::path& file,
                                                         std::optional<float> scale) {
    auto job = std::make_shared<Job>(*this, file, scale);
    const std::scoped_lock lock(mutex_);
    std::erase_if(queue_, [](const auto& waiting) { return waiting.expired(); });
    queue_.push_back(job);
    wakeUp_.notify_one();
    return job;
}

bool TextureLoader::isBusy() {
    const std::scoped_lock lock(mutex_);
    return busyWorkers_ > 0 || !queue_.empty();
}

void TextureLoader::discard(const GlTexture& texture) {
    const std::scoped_lock lock(mutex_);
    discarded_.push_back(texture.name);
}

void TextureLoader::deleteDiscarded() {
    const std::scoped_lock lock(mutex_);
    glDeleteTextures(static_cast<GLsizei>(discarded_.size()), discarded_.data());
    discarded_.clear();
}

void TextureLoader::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true when a stop comes with jobs still queued, hence the second check.
    while (wakeUp_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const std::weak_ptr<Job> next = std::move(queue_.front());
        queue_.pop_front();
        ++busyWorkers_;
        lock.unlock();
        // The mutex must be free here: loading is slow, and if this is the last reference, the
        // job's destructor locks it in `discard`.
        if (const auto job = next.lock())
            job->result();
        lock.lock();
        --busyWorkers_;
    }
}

} // namespace desktop
