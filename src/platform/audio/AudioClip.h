#pragma once
// A sound in memory: 16-bit PCM, mono or interleaved stereo. Clips are shared
// (std::shared_ptr) by the sources that play them; the audio device uploads
// each clip once, when it is first played, and frees it after the last owner
// let go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
    // Never reused, so the device can tell a new clip from a freed one at the same address.
    uint64_t id() const { return id_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<int16_t> samples_;
    uint64_t id_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
