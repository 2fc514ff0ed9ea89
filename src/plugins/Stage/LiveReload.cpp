/*
 * Finds changes by comparing the full text of the layout files with what the previous call read,
 * and restarts its loop group whenever the check is replaced.
 */
#include "plugins/Stage/LiveReload.h"

#include "brio/bus/namespaces.h"

namespace plugins {

namespace {

constexpr std::string_view loopGroup = "stage";

} // namespace

// A path without a dot is used whole, as `rfind` then gives `npos` and adding 1 wraps to 0.
std::string layoutFile(std::string_view modulePath) {
    return "layouts/" + std::string(modulePath.substr(modulePath.rfind('.') + 1)) + ".json";
}

void LiveReload::watch(brio::Callback check) {
    scope_.clear();
    root_.loop.pause(loopGroup);
    root_.dispatcher.subscribe(scope_, brio::LOOP.kill, [this, check = std::move(check)](const brio::Target& killed) {
        // Two requests in one frame kill the group twice, and the check must outlast both.
        if (killed.target == loopGroup)
            root_.loop.start(scope_, check, loopGroup);
    });
    // Comes after the subscription, because the message about this kill is what starts the new
    // check.
    root_.loop.kill(loopGroup);
}

std::string LiveReload::read(std::string_view modulePath) const {
    const engine::Files& files = root_.runtime.files;
    const bool namesFile = std::ranges::count(modulePath, '.') == 1 && files.exists(modulePath);
    // A missing file reads as empty text, so creating or deleting one with content counts as a
    // change.
    return files.read(namesFile ? std::string(modulePath) : layoutFile(modulePath)).value_or("");
}

bool LiveReload::isDue(const std::string& scenePath) {
    const std::string text = read(scenePath);
    bool due = std::exchange(scenePath_, scenePath) != scenePath;
    due |= std::exchange(sceneText_, text) != text;
    // No early exit: each known text must be updated, or a second change would be reported again
    // at the next call. A file's first reading only sets its baseline.
    for (auto& [path, known] : watched_) {
        const std::string now = read(path);
        due |= std::exchange(known, now).value_or(now) != now;
    }
    return due;
}

} // namespace plugins
