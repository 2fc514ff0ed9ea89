#pragma once

namespace engine {

/// Plays sounds on numbered channels.
class Speaker {
public:
    virtual ~Speaker() = default;
};

/// For a device without sound, and for runs that nobody listens to.
class SilentSpeaker : public Speaker {};

} // namespace engine
