/*
 * Decodes PNG files into a picture and its halved levels on three worker threads. start queues a
 * weak reference and hands the owning one to the caller; a worker or the caller, whichever asks
 * for the result first, does the decoding, and the other waits for it. The mutex guards the queue
 * alone and is not held while decoding.
 */
#include "desktop/gl/ImageDecoder.h"

#include <malloc.h>

namespace desktop {

using engine::Bitmap;
using engine::Pixel;

namespace {

constexpr int workerCount = 3;
/// Smaller levels would blend the neighbouring frames of a sheet into each other.
constexpr std::size_t mostLevels = 4;

Bitmap halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &source.at(0, 2 * y);
        const Pixel* lower = &source.at(0, 2 * y + 1);
        for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
            const auto mean = [&](std::uint8_t Pixel::*part) {
                return static_cast<std::uint8_t>(
                    (upper[0].*part + upper[1].*part + lower[0].*part + lower[1].*part + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

DecodedImage decode(const std::filesystem::path& file) {
    auto bitmap = engine::readPng(file);
    if (!bitmap)
        return {};
    DecodedImage image{.isOpaque = std::ranges::all_of(bitmap->pixels, [](Pixel pixel) { return pixel.a == 255; })};
    auto& levels = image.levels;
    levels.push_back(std::move(*bitmap));
    // A picture of 12 by 5 gets levels of 12 by 5, 6 by 2 and 3 by 1, and stops there because
    // another halving would leave no rows.
    while (levels.size() < mostLevels && std::min(levels.back().width, levels.back().height) > 1)
        levels.push_back(halved(levels.back()));
    return image;
}

} // namespace

const DecodedImage& Decoding::result() {
    std::call_once(once_, [this] {
        // The flag is raised after the image is stored, so once isDone is true, result returns
        // without decoding. A damaged file is done too, with no levels.
        image_ = decode(file_);
        done_ = true;
    });
    return image_;
}

ImageDecoder::ImageDecoder() {
#ifdef __GLIBC__
    // Left to adapt, the allocator would keep the memory of a few whole sheets for each worker.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
    // The workers are the last member and so are destroyed first: they are stopped and joined
    // while the mutex and queue still exist.
    for (int i = 0; i < workerCount; ++i)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

std::shared_ptr<Decoding> ImageDecoder::start(const std::filesystem::path& file) {
    auto decoding = std::make_shared<Decoding>(file);
    const std::scoped_lock lock(mutex_);
    queue_.push_back(decoding);
    wakeUp_.notify_one();
    return decoding;
}

void ImageDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop if work is queued, hence the second check, which leaves
    // that work undone.
    while (wakeUp_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const std::weak_ptr<Decoding> next = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        if (const auto decoding = next.lock())
            decoding->result();
        lock.lock();
    }
}

} // namespace desktop
