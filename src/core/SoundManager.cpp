/*
 * Turns sound and music ids into paths for the audio player, unless the manager is silent or the
 * matching mute switch is on. Effects leave a handle behind by which they can be stopped together.
 * Music is tracked by its current id, where 0 means none, and a map change or unmuting picks the
 * track through the map's own setting.
 */
#include "core/SoundManager.h"

#include "base/Random.h"
#include "core/PathManager.h"
#include "engine/AudioPlayer.h"

namespace nuvo {

namespace {

constexpr double MUSIC_VOLUME = 0.2;
/// For a map that names no music of its own.
constexpr int FIRST_DEFAULT_MUSIC = 1001;
constexpr int SECOND_DEFAULT_MUSIC = 1002;

bool isNoSound(std::string_view id)
{
    // The integer overload turns 0 into "0", so both forms of "no sound" end here.
    return id.empty() || id == "0";
}

} // namespace

SoundManager::SoundManager(AudioPlayer& player, Random& random, MapMusic mapMusic, bool silent)
    : _player(player)
    , _random(random)
    , _mapMusic(std::move(mapMusic))
    , _silent(silent)
{
    setMusicVolumn(MUSIC_VOLUME);
}

void SoundManager::playSound(std::string_view id, bool stopOther)
{
    if (isNoSound(id) || _silent || _isSoundMute)
        return;
    if (stopOther)
        stopAllSound();
    _soundDict[std::string(id)] = _player.playEffect(PathManager::getMusicPath(id));
}

void SoundManager::stopAllSound()
{
    for (const auto& [id, handle] : _soundDict)
        _player.stopEffect(handle);
    _soundDict.clear();
}

void SoundManager::preLoadSound(std::string_view id)
{
    if (!isNoSound(id))
        _player.preloadEffect(PathManager::getMusicPath(id));
}

void SoundManager::setSoundVolumn(double value)
{
    _player.setEffectsVolume(value);
}

void SoundManager::setSoundMute(bool value)
{
    _isSoundMute = value;
    if (value)
        stopAllSound();
}

void SoundManager::playMusic(int id)
{
    // Asking for the track that is already current lets it play on instead of starting it over.
    if (_silent || id == _currentMusic)
        return;
    stopMusic();
    _currentMusic = id;
    if (id != 0 && !_isMusicMute)
        _player.playMusic(PathManager::getMusicPath(id));
}

void SoundManager::stopMusic()
{
    if (_currentMusic != 0)
        _player.stopMusic();
    _currentMusic = 0;
}

void SoundManager::setMusicVolumn(double value)
{
    _player.setMusicVolume(value);
}

void SoundManager::setMusicMute(bool value)
{
    if (value == _isMusicMute)
        return;
    _isMusicMute = value;
    // Also on unmuting: an id that became current in silence would keep its music from being started.
    stopMusic();
    if (!value)
        updateAndPlayCurrentMusic();
}

void SoundManager::updateAndPlayCurrentMusic()
{
    // Before any map has been entered there is no answer, and the music is left as it is.
    const std::optional<int> music = _mapMusic();
    if (!music)
        return;
    // A map value of 0 or less means one of the two defaults, drawn anew on each call: with 1001
    // playing, drawing 1001 changes nothing and drawing 1002 switches.
    if (*music > 0)
        playMusic(*music);
    else
        playMusic(_random.real() > 0.5 ? FIRST_DEFAULT_MUSIC : SECOND_DEFAULT_MUSIC);
}

} // namespace nuvo
