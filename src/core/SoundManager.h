// Sound effects, the looping music of the current map, and their two mute switches.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace nuvo {

class AudioPlayer;
class Random;

class SoundManager {
public:
    static constexpr std::string_view BTN = "Sound1001";
    static constexpr std::string_view COUNTDOWN = "Sound1003";
    static constexpr std::string_view MESSAGE = "Sound1007";
    static constexpr std::string_view UPLEVEL = "Sound1008";
    static constexpr std::string_view FURNACESUCCESS = "Sound2005";
    static constexpr std::string_view GETGOLD = "Sound5006";

    /// Answers the `music` of the current map's row, and nothing before any map has been entered.
    using MapMusic = std::function<std::optional<int>()>;

    /// A silent manager, as on Windows, never plays anything.
    SoundManager(AudioPlayer& player, Random& random, MapMusic mapMusic, bool silent);

    /// Plays the effect once. The id 0, or an empty one, is no sound.
    void playSound(std::string_view id, bool stopOther = false);
    void playSound(int id, bool stopOther = false) { playSound(std::to_string(id), stopOther); }
    void stopAllSound();
    void preLoadSound(std::string_view id);
    /// From 0 to 1.
    void setSoundVolumn(double value);
    void setSoundMute(bool value);

    void playMusic(int id);
    void stopMusic();
    /// From 0 to 1.
    void setMusicVolumn(double value);
    void setMusicMute(bool value);
    void updateAndPlayCurrentMusic();

private:
    AudioPlayer& _player;
    Random& _random;
    MapMusic _mapMusic;
    bool _silent;

    /// The handle of the last effect started with each id.
    std::map<std::string, int, std::less<>> _soundDict;
    bool _isSoundMute = false;
    bool _isMusicMute = false;
    int _currentMusic = 0;
};

} // namespace nuvo
