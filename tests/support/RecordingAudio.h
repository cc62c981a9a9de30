// An audio player that only notes what it is asked.
#pragma once

#include "engine/AudioPlayer.h"

#include <map>
#include <vector>

namespace nuvo {

class RecordingAudio final : public AudioPlayer {
public:
    Handle playEffect(const std::string& path) override
    {
        effects.push_back(path);
        const auto handle = static_cast<Handle>(effects.size());
        playing[handle] = path;
        return handle;
    }
    void stopEffect(Handle handle) override { playing.erase(handle); }
    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }
    void playMusic(const std::string& path) override
    {
        music = path;
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void setEffectsVolume(double volume) override { effectsVolume = volume; }
    void setMusicVolume(double volume) override { musicVolume = volume; }

    /// All that were started, in order.
    std::vector<std::string> effects;
    /// Those that were not stopped.
    std::map<Handle, std::string> playing;
    std::vector<std::string> preloaded;
    /// Empty for none.
    std::string music;
    int musicStarts = 0;
    double effectsVolume = 1;
    double musicVolume = 1;
};

} // namespace nuvo
