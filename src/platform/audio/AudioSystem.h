#pragma once
// The sound device and the clock of every playing source. Opens the default
// OpenAL device; when there is none (or OpenAL fails) it runs silent, and every
// source still plays, loops and finishes on time. Sounds are not positional.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/System.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class AudioSource;

class AudioSystem : public System {
public:
    enum class Output { Device, None };
    // Output::None never touches the sound device (headless runs, muted tools).
    explicit AudioSystem(Output output = Output::Device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool silent() const { return context_ == nullptr; }
    const std::string& deviceName() const { return deviceName_; }
    void setMasterVolume(float v);
    size_t playingCount() const { return playing_.size(); }

    void frame(World& world, float deltaSeconds) override;

    // Called by AudioSource.
    void start(AudioSource& s);
    void stop(AudioSource& s);
    void apply(AudioSource& s);
    void release(AudioSource& s);

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        uint32_t name = 0;
    };
    uint32_t bufferFor(const ClipRef& clip);
    void freeUnusedBuffers();
    void forget(AudioSource& s);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::string deviceName_;
    std::vector<AudioSource*> playing_;
    std::unordered_map<uint64_t, Buffer> buffers_;
    double sinceSweep_ = 0;
};

}  // namespace engine
