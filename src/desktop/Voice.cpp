/*
 * Plays a sound on one OpenAL source in one of two ways, which `cue` chooses. A short effect is
 * decoded into a single buffer that stays with the sound, for other voices to share. Anything else
 * is streamed through a queue of buffers that `feed` has to keep refilling. `cue` leaves the voice
 * paused, so nothing is heard until `setPaused(false)`.
 */
#include "desktop/Voice.h"

#include <AL/alext.h>

namespace desktop {

namespace {

// Eight buffers of this size hold 49152 frames, about 1.02 seconds at 48 kHz. A stream runs dry if
// `feed` stays away for longer.
constexpr std::size_t framesPerPiece = 6144;
/// Decoding more than this at once would hold up a frame.
constexpr std::chrono::seconds longestWholeEffect{2};

void fill(ALuint buffer, const engine::SoundFile& file, std::span<const float> samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.sampleRate());
}

/// All the samples of an effect. Empty if its file has gone since it was loaded.
struct Decoded : engine::Sound::Backend {
    explicit Decoded(const engine::Sound& sound) {
        alGenBuffers(1, &buffer);
        if (auto file = engine::SoundFile::open(sound.file)) {
            std::vector<float> samples(file->sampleCount());
            // Fewer samples may come than the file announced, and the zeros left over would play
            // as silence.
            samples.resize(file->read(samples));
            fill(buffer, *file, samples);
        }
    }
    ~Decoded() override { alDeleteBuffers(1, &buffer); }

    ALuint buffer = 0;
};

} // namespace

Voice::Voice() {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

Voice::~Voice() {
    // The source goes first, because OpenAL won't delete a buffer that a source still holds.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Voice::cue(const std::shared_ptr<engine::Sound>& sound, int loops, engine::Duration position) {
    stop();
    sound_ = sound;
    // A source can repeat a buffer without end, but can't count.
    const bool streamed = sound->isStream || sound->duration > longestWholeEffect || loops > 0;
    // A negative count repeats without end, which a short effect leaves to the source. A count of
    // 2 is streamed and heard three times: once, and then two repeats.
    alSourcei(source_, AL_LOOPING, !streamed && loops < 0);
    if (!streamed) {
        if (!sound->backend)
            sound->backend = std::make_unique<Decoded>(*sound);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(static_cast<Decoded&>(*sound->backend).buffer));
        alSourcef(source_, AL_SEC_OFFSET, std::chrono::duration<float>(position).count());
    } else if ((stream_ = engine::SoundFile::open(sound->file))) {
        loopsLeft_ = loops;
        piece_.resize(framesPerPiece * static_cast<std::size_t>(stream_->channels()));
        if (position > engine::Duration::zero())
            stream_->seek(position);
        // A short sound can end before all the buffers are filled. That closes the stream, and the
        // remaining calls do nothing.
        for (const ALuint buffer : buffers_)
            queueNextPiece(buffer);
    }
}

void Voice::stop() {
    // OpenAL refuses to change the buffer of a source that is playing or paused, so the rewind
    // comes first. The sound is let go only once its buffer is detached.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    stream_.reset();
    sound_.reset();
    paused_ = true;
}

void Voice::setPaused(bool paused) {
    paused_ = paused;
    // Playing a source in any other state would start it over.
    if (paused)
        alSourcePause(source_);
    else if (const int state = query(AL_SOURCE_STATE); state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(source_);
}

void Voice::setGain(float gain) {
    alSourcef(source_, AL_GAIN, gain);
}

void Voice::feed() {
    if (!stream_ || paused_)
        return;
    // Noted before the refill: a source that ran dry has stopped, and doesn't play new buffers
    // until it is told to.
    const bool ranDry = query(AL_SOURCE_STATE) == AL_STOPPED;
    std::array<ALuint, std::tuple_size_v<decltype(buffers_)>> heard;
    const int count = query(AL_BUFFERS_PROCESSED);
    alSourceUnqueueBuffers(source_, count, heard.data());
    for (int i = 0; i < count; ++i)
        queueNextPiece(heard[static_cast<std::size_t>(i)]);
    if (ranDry && query(AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(source_);
}

int Voice::query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void Voice::queueNextPiece(ALuint buffer) {
    if (!stream_)
        return;
    const std::span<float> piece(piece_);
    std::size_t filled = stream_->read(piece);
    // The start follows the end within one buffer, so that a loop has no gap.
    while (filled < piece.size() && loopsLeft_ != 0) {
        // Counts a positive number down and leaves a negative one alone, so that it never reaches
        // zero.
        loopsLeft_ -= loopsLeft_ > 0;
        stream_->seek({});
        const std::size_t more = stream_->read(piece.subspan(filled));
        // If even the start yields nothing, an endless loop would never leave this `while`.
        if (more == 0)
            break;
        filled += more;
    }
    // Nothing is left to read, so the stream closes, while the pieces already queued play to their
    // end.
    if (filled == 0)
        return stream_.reset();
    fill(buffer, *stream_, piece.first(filled));
    alSourceQueueBuffers(source_, 1, &buffer);
}

} // namespace desktop
