// What the game needs of a sound device. Paths are resource paths; a file that cannot be played is logged and silent.
#pragma once

#include <string>

namespace nuvo {

class AudioPlayer {
public:
    /// Stands for one playing of an effect, and is never used for another.
    using Handle = int;

    virtual ~AudioPlayer() = default;

    virtual Handle playEffect(const std::string& path) = 0;
    /// Does nothing when the effect has ended.
    virtual void stopEffect(Handle handle) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    /// Loops, in the place of the music before.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    /// Volumes go from 0 to 1.
    virtual void setEffectsVolume(double volume) = 0;
    virtual void setMusicVolume(double volume) = 0;
    /// Takes in what was made ready off the game's thread. Called between frames.
    virtual void update() {}
};

} // namespace nuvo
