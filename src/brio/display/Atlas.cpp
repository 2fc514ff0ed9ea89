/*
 * Turns packed sheets into images and sprites that are found by name. AtlasCache resolves a path,
 * then returns a handle on a sheet that is still alive or builds one from the texture and its
 * frame table. The sheet's constructor indexes the frames under lower-case keys, and still and
 * clip search that index. Handles share ownership of the sheet while the cache holds it weakly, so
 * the cache doesn't keep it alive.
 */
#include "brio/display/Atlas.h"

#include "brio/Root.h"
#include "brio/strings.h"

namespace brio {

namespace {

std::string keyOf(const std::string& name) {
    std::size_t end = name.find('@');
    if (end == name.npos)
        end = name.find('.', name.size() - std::min<std::size_t>(name.size(), 4));
    if (end == name.npos)
        throw std::runtime_error("Invalid sprite name: " + name);
    return lower(name.substr(0, end));
}

} // namespace

Atlas::Sheet::Sheet(const std::shared_ptr<engine::Texture>& texture, const engine::FrameTable& table)
    : images(texture, table) {
    constexpr std::string_view digits = "0123456789";
    int number = 0;
    for (const auto& frame : table.frames) {
        const std::string key = keyOf(frame.name);
        ++number;
        const std::size_t firstDigit = key.find_first_of(digits);
        // Accepts a key whose digits all stand at its end, such as "coin01", but not "coin1b".
        if (firstDigit != key.npos && key.find_first_not_of(digits, firstDigit) == key.npos) {
            const std::string clip = key.substr(0, firstDigit);
            // Number 1 opens a clip, and later frames of that name just lengthen it. With coin01
            // to coin03 as frames 5 to 7, "coin" starts at 5 with length 3. A sprite is given a
            // start and a count, so a clip's frames must be consecutive and in order.
            if (toNumber(key.substr(firstDigit)) == 1) {
                index[clip] = number;
                clipLengths[clip] = 1;
            } else if (clipLengths.contains(clip)) {
                ++clipLengths[clip];
            }
        }
        index[key] = number;
    }
}

const Atlas::Sheet& Atlas::sheet() const {
    if (!sheet_)
        throw std::logic_error("The atlas has been cleaned");
    return *sheet_;
}

std::shared_ptr<const engine::ImageSheet> Atlas::get() const {
    // The pointer leads to the images but shares ownership of the whole sheet, which therefore
    // outlives a clean of this handle.
    return {sheet_, &sheet().images};
}

Ref<Image> Atlas::still(std::string_view name, Point anchor, bool exact) const {
    const std::string key = lower(name);
    auto found = frames().find(key);
    // The index is sorted, so of several keys that contain the text the first in alphabetical
    // order wins. Clip names are searched too, and yield the clip's first frame.
    if (found == frames().end() && !exact)
        found = std::ranges::find_if(frames(), [&](const auto& entry) { return entry.first.find(key) != key.npos; });
    if (found == frames().end()) {
        if (exact)
            root_->print("Could not find sprite by name: " + key);
        return nullptr;
    }
    auto image = root_->display.newImage(sheet().images.frame(found->second), {}, anchor);
    image->setScale(root_->adjustedScale);
    return image;
}

Ref<Sprite> Atlas::clip(std::string_view name, const ClipOptions& options, Point anchor) const {
    const auto first = frames().find(lower(name));
    if (first == frames().end())
        throw std::runtime_error("The sprite name: " + std::string(name) + " was not found!");
    // The name of a single frame has no clip length and counts as one frame.
    const auto length = sheet().clipLengths.find(first->first);
    auto sprite = root_->display.newSprite(
        get(),
        {{.start = options.start.value_or(first->second),
          .count = options.count.value_or(length == sheet().clipLengths.end() ? 1 : length->second),
          .time = options.time,
          .loopCount = options.loopCount}},
        anchor);
    sprite->setScale(root_->adjustedScale);
    return sprite;
}

void Atlas::printFrames() const {
    std::map<std::string, std::string> entries;
    for (const auto& [key, number] : frames())
        entries[key] = std::to_string(number);
    root_->print.table(entries);
}

Atlas AtlasCache::operator()(std::string_view path, std::optional<Size> contentSize, const engine::FrameTable* frames) {
    engine::Assets& assets = root_.runtime.assets;
    std::string resolved = root_.display.resolvePath(path);
    // On Android the suffix is added without a look at the files; elsewhere the suffixed image
    // must exist.
    if (root_.platform.android || assets.files().exists(resolved + root_.suffix + ".png"))
        resolved += root_.suffix;
    // lock gives null both for a path not seen before and for a sheet that has been freed, and
    // either way the sheet is built below.
    if (auto cached = sheets_[resolved].lock())
        return {root_, std::move(cached)};

    std::string moduleName = resolved;
    std::ranges::replace(moduleName, '/', '.');
    engine::FrameTable table = frames ? *frames : assets.frameTable(moduleName);
    if (contentSize) {
        // Images and sprites are later scaled by adjustedScale, so the size is divided by it here:
        // 1000 at a scale of 0.5 becomes 2000.
        const float width = std::ceil(contentSize->width / root_.adjustedScale);
        table.sheetContentSize = {width, contentSize->height > 0 ? std::ceil(contentSize->height / root_.adjustedScale)
                                                                 : width};
    }
    const auto sheet = std::make_shared<const Atlas::Sheet>(assets.texture(resolved + ".png"), table);
    sheets_[resolved] = sheet;
    return {root_, sheet};
}

} // namespace brio
