/*
 * Makes a clip's format and sample count fit each other, so that dividing by channels and rate
 * works later.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>

#include "platform/core/Log.h"

namespace engine {
namespace {
// Atomic, so clips made on different threads get different ids.
std::atomic<uint64_t> gNextClipId{1};
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)), id_(gNextClipId++) {
    if (sampleRate_ < 1000 || sampleRate_ > 192000 || (channels_ != 1 && channels_ != 2)) {
        logWarn("audio clip '{}': {} Hz with {} channels is not playable; using 22050 Hz mono", name_, sampleRate_, channels_);
        sampleRate_ = 22050;
        channels_ = 1;
    }
    // Drops a trailing half frame: 5 stereo samples become 4, which is 2 frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

}  // namespace engine
