#include "desktop/SdlAudioPlayer.h"

#include "base/Geometry.h"
#include "base/Log.h"
#include "desktop/Subsystem.h"
#include "native/ResourceFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace nuvo {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr int ANY_VOICE = -1;
constexpr int FOR_EVER = -1;

using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

int toMixerVolume(double volume)
{
    return std::clamp(truncateToInt(volume * MIX_MAX_VOLUME + 0.5), 0, MIX_MAX_VOLUME);
}

} // namespace

struct SdlAudioPlayer::Device {
    Device(const ResourceFiles& files, std::shared_ptr<void> subsystem)
        : files(files)
        , subsystem(std::move(subsystem))
    {
    }
    ~Device()
    {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    /// `open` makes a sound of a file's stream, which it closes.
    template <class Open>
    auto load(const std::string& path, Open open) const
    {
        const auto file = files.find(path);
        SDL_RWops* const stream = file ? SDL_RWFromFile(file->c_str(), "rb") : nullptr;
        auto* const sound = stream ? open(stream) : nullptr;
        if (!sound)
            logLine("The sound ", path, file ? " is corrupt" : " is missing");
        return sound;
    }

    /// A file that fails is tried only once.
    Mix_Chunk* effect(const std::string& path)
    {
        const auto [entry, added] = effects.try_emplace(path, nullptr, Mix_FreeChunk);
        if (added)
            entry->second.reset(load(path, [](SDL_RWops* stream) { return Mix_LoadWAV_RW(stream, SDL_TRUE); }));
        return entry->second.get();
    }

    std::optional<int> voiceOf(Handle handle) const
    {
        const auto found = std::ranges::find(handles, handle);
        return found == handles.end() ? std::nullopt : std::optional(static_cast<int>(found - handles.begin()));
    }

    const ResourceFiles& files;
    std::shared_ptr<void> subsystem;
    std::map<std::string, Effect> effects;
    Music music{nullptr, Mix_FreeMusic};
    /// What each voice played last.
    std::array<Handle, VOICES> handles{};
};

SdlAudioPlayer::SdlAudioPlayer(const ResourceFiles& files, bool headless)
{
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);

    auto subsystem = startSubsystem(SDL_INIT_AUDIO);
    if (!subsystem || Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        logLine("There is no sound device, so the game is silent: ", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(VOICES);
    _device = std::make_unique<Device>(files, std::move(subsystem));
}

SdlAudioPlayer::~SdlAudioPlayer() = default;

AudioPlayer::Handle SdlAudioPlayer::playEffect(const std::string& path)
{
    ++_lastHandle;
    if (Mix_Chunk* const effect = _device ? _device->effect(path) : nullptr) {
        if (const int voice = Mix_PlayChannel(ANY_VOICE, effect, 0); voice >= 0)
            _device->handles[static_cast<std::size_t>(voice)] = _lastHandle;
    }
    return _lastHandle;
}

void SdlAudioPlayer::stopEffect(Handle handle)
{
    if (const auto voice = _device ? _device->voiceOf(handle) : std::nullopt)
        Mix_HaltChannel(*voice);
}

bool SdlAudioPlayer::isEffectPlaying(Handle handle) const
{
    const auto voice = _device ? _device->voiceOf(handle) : std::nullopt;
    return voice && Mix_Playing(*voice) != 0;
}

void SdlAudioPlayer::preloadEffect(const std::string& path)
{
    if (_device)
        _device->effect(path);
}

void SdlAudioPlayer::playMusic(const std::string& path)
{
    if (!_device)
        return;
    _device->music.reset(
        _device->load(path, [](SDL_RWops* stream) { return Mix_LoadMUSType_RW(stream, MUS_MP3, SDL_TRUE); }));
    if (_device->music)
        Mix_PlayMusic(_device->music.get(), FOR_EVER);
}

void SdlAudioPlayer::stopMusic()
{
    if (_device)
        Mix_HaltMusic();
}

bool SdlAudioPlayer::isMusicPlaying() const
{
    return _device && Mix_PlayingMusic() != 0;
}

void SdlAudioPlayer::setEffectsVolume(double volume)
{
    if (_device)
        Mix_Volume(ANY_VOICE, toMixerVolume(volume));
}

void SdlAudioPlayer::setMusicVolume(double volume)
{
    if (_device)
        Mix_VolumeMusic(toMixerVolume(volume));
}

} // namespace nuvo
