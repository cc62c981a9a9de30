// Plays MP3 files through SDL_mixer.
#pragma once

#include "engine/AudioPlayer.h"

#include <memory>

namespace nuvo {

class Clock;
class ResourceFiles;

/// Without a sound device it is silent. There is one at a time.
///
/// Effects are decoded off the game's thread. One that is asked for before its sound is decoded starts in the first
/// `update` after the decoding, unless it has been stopped in the meantime or is more than `MAX_LATENESS` late by then:
/// a sound heard that long after its click or its blow no longer belongs to it, and is dropped.
class SdlAudioPlayer final : public AudioPlayer {
public:
    /// Milliseconds.
    static constexpr double MAX_LATENESS = 200;

    /// When `headless`, the sound is decoded and mixed but goes to no device. Without decoding threads the decoding is
    /// done in `update`.
    SdlAudioPlayer(const ResourceFiles& files, const Clock& clock, bool headless, int decodingThreads = 1);
    ~SdlAudioPlayer() override;

    Handle playEffect(const std::string& path) override;
    void stopEffect(Handle handle) override;
    void preloadEffect(const std::string& path) override;
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void setEffectsVolume(double volume) override;
    void setMusicVolume(double volume) override;
    void update() override;

    bool isEffectPlaying(Handle handle) const;
    bool isMusicPlaying() const;

private:
    struct Device;

    /// Null when there is none.
    std::unique_ptr<Device> _device;
    Handle _lastHandle = 0;
};

} // namespace nuvo
