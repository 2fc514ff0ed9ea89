#pragma once

#include "engine/audio/Channel.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class Files;
class Log;

/// Sounds and streamed music on channels. Fades and completions run on game time, whatever the speaker does.
class Audio {
public:
    Audio(const Files& files, Speaker& speaker, Log& log);

    /// Whether other programs may go on playing. A host on which they always do ignores it.
    bool mixWithOthers = false;

    /// A resource, shared by all who hold it. One that is missing or damaged is reported once, and gives none.
    std::shared_ptr<Sound> loadSound(std::string_view name);
    std::shared_ptr<Sound> loadStream(std::string_view name) { return open(name, true); }

    /// Gives the channel's number. Without a sound or a channel it gives 0, and never calls `onComplete`.
    int play(std::shared_ptr<Sound> sound, PlayOptions options = {});
    /// Keeps the first channels for those who ask for them by number.
    void reserveChannels(int count) { reserved_ = count; }
    /// Numbered from 1. Throws for a number that there isn't.
    Channel& channel(int number) { return channels_.at(static_cast<std::size_t>(number) - 1); }

    // Every channel that has a sound now.
    void pause();
    void resume();
    void stop();

    // For the runtime.
    void step();
    /// Silences the speaker without the channels counting as paused.
    void setSuspended(bool suspended);

private:
    std::shared_ptr<Sound> open(std::string_view name, bool isStream);
    int freeChannel() const;

    const Files& files_;
    Speaker& speaker_;
    Log& log_;
    std::vector<Channel> channels_;
    int reserved_ = 0;
    std::map<std::string, std::weak_ptr<Sound>, std::less<>> sounds_;
    std::set<std::string, std::less<>> reported_;
};

} // namespace engine
