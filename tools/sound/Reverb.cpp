/*
 * Makes a reverb by smearing the filtered send through four diffusers in a row and feeding the
 * result to eight delays that echo into each other. It stops where the send stops, so the caller
 * must leave room for the tail, and no channel of `audio` may be shorter than the send.
 */
#include "sound/Reverb.h"

#include "sound/Filter.h"

#include <array>

namespace sound {
namespace {

// A ring buffer. The slot at `position_` holds the value pushed a full length ago and is the next
// to be overwritten, so read `oldest` before `push`.
class Delay {
public:
    explicit Delay(std::size_t frames) : buffer_(frames) {}

    double oldest() const { return buffer_[position_]; }

    void push(double value) {
        buffer_[position_] = value;
        if (++position_ == buffer_.size())
            position_ = 0;
    }

    /// Smears a sound in time without colouring it.
    double diffuse(double input) {
        // Must stay below 1, or the echoes inside would not die away.
        constexpr double feedback = 0.65;
        const double output = oldest() - feedback * input;
        push(input + feedback * output);
        return output;
    }

private:
    std::vector<double> buffer_;
    std::size_t position_ = 0;
};

/// Primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> echoFrames = {887, 1109, 1327, 1559, 1823, 2083, 2381, 2713};

} // namespace

// A feedback delay network: eight delays, each fed a reflection of all the others.
void addReverb(Audio& audio, const Samples& send, double seconds) {
    std::array diffusers = {Delay(142), Delay(107), Delay(379), Delay(277)};
    std::vector<Delay> echoes(echoFrames.begin(), echoFrames.end());
    std::array<double, echoFrames.size()> losses;
    std::ranges::transform(echoFrames, losses.begin(), [&](std::size_t frames) {
        // The loss per pass that adds up to 60 dB after `seconds`. A delay lasting a tenth of that
        // time loses 6 dB on each pass.
        return gainOf(-60 * static_cast<double>(frames) / sampleRate / seconds);
    });
    std::array<double, echoFrames.size()> dulled{};
    Filter mud(220);

    for (std::size_t frame = 0; frame < send.size(); ++frame) {
        double input = mud.run(send[frame]).high;
        for (auto& diffuser : diffusers)
            input = diffuser.diffuse(input);
        double sum = 0;
        for (std::size_t index = 0; index < echoes.size(); ++index) {
            // Moves six tenths of the way to the new value, which makes treble die sooner than
            // bass. All delays are read before any is pushed to, since each one needs the sum.
            dulled[index] += 0.6 * (echoes[index].oldest() * losses[index] - dulled[index]);
            sum += dulled[index];
        }
        for (std::size_t index = 0; index < echoes.size(); ++index) {
            const double sign = index & 2 ? -1 : 1;
            // Taking a quarter of the sum from eight values keeps their total energy, so only the
            // losses and the dulling make the sound decay.
            echoes[index].push(sign * input + dulled[(index + 1) % echoes.size()] - sum / 4);
            // In stereo, even delays go left and odd ones right.
            audio[index % audio.size()][frame] += static_cast<float>(dulled[index] * 0.5);
        }
    }
}

} // namespace sound
