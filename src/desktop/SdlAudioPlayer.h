// Plays MP3 files through SDL_mixer.
#pragma once

#include "engine/AudioPlayer.h"

#include <memory>

namespace nuvo {

class ResourceFiles;

/// Without a sound device it is silent. There is one at a time.
class SdlAudioPlayer final : public AudioPlayer {
public:
    /// When `headless`, the sound is decoded and mixed but goes to no device.
    SdlAudioPlayer(const ResourceFiles& files, bool headless);
    ~SdlAudioPlayer() override;

    Handle playEffect(const std::string& path) override;
    void stopEffect(Handle handle) override;
    void preloadEffect(const std::string& path) override;
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void setEffectsVolume(double volume) override;
    void setMusicVolume(double volume) override;

    bool isEffectPlaying(Handle handle) const;
    bool isMusicPlaying() const;

private:
    struct Device;

    /// Null when there is none.
    std::unique_ptr<Device> _device;
    Handle _lastHandle = 0;
};

} // namespace nuvo
