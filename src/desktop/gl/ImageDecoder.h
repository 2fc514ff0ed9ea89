#pragma once

#include "engine/files/Bitmap.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace desktop {

/// An image file, ready to become a texture.
struct DecodedImage {
    /// The picture, then a few more, each half the size of the one before. None when the file is damaged.
    std::vector<engine::Bitmap> levels;
    bool isOpaque = false;
};

/// The decoding of one file, done once, by the first thread that wants the result.
class Decoding {
public:
    explicit Decoding(std::filesystem::path file) : file_(std::move(file)) {}

    bool isDone() const { return done_; }
    /// Waits if another thread is at it.
    const DecodedImage& result();

private:
    std::filesystem::path file_;
    std::once_flag once_;
    std::atomic<bool> done_ = false;
    DecodedImage image_;
};

/// Decodes image files in the background.
class ImageDecoder {
public:
    ImageDecoder();

    /// A decoding that is let go of before its turn never starts.
    std::shared_ptr<Decoding> start(const std::filesystem::path& file);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<std::weak_ptr<Decoding>> queue_;
    std::vector<std::jthread> workers_;
};

} // namespace desktop
