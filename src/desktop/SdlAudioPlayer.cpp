/*
 * Plays effects and music through a `Device`, which exists only once the mixer has opened; without
 * it the calls make no sound, though `playEffect` still gives out handles. The first request for
 * an effect queues its file for decoding, and later ones share the result. `update` pumps the
 * decoder, whose completion stores the chunk and starts the plays that were waiting, so it must be
 * called regularly. Music is loaded at once, on the caller's thread. A handle leads to its voice
 * through the `handles` table.
 */
#include "desktop/SdlAudioPlayer.h"

#include "base/Clock.h"
#include "base/Geometry.h"
#include "base/Log.h"
#include "desktop/Subsystem.h"
#include "native/ResourceFiles.h"
#include "native/WorkerPool.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

namespace nuvo {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// At 44100 Hz this is about 23 ms of sound.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
// To `Mix_PlayChannel` this means the first free voice, to `Mix_Volume` all of them.
constexpr int ANY_VOICE = -1;
constexpr int FOR_EVER = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

int toMixerVolume(double volume)
{
    // Adding a half before truncating rounds to the nearest step: with a maximum of 128, 0.7 gives
    // 89.6, then 90.1, then 90. The clamp also matters below 0, as SDL_mixer takes a negative
    // volume as a mere query.
    return std::clamp(truncateToInt(volume * MIX_MAX_VOLUME + 0.5), 0, MIX_MAX_VOLUME);
}

/// `open` makes a sound of a file's stream, which it closes. May be called from any thread.
template <class Open>
auto load(const ResourceFiles& files, const std::string& path, Open open)
{
    const auto file = files.find(path);
    SDL_RWops* const stream = file ? SDL_RWFromFile(file->c_str(), "rb") : nullptr;
    // A failure at any step leaves null, so the one check below covers them all.
    auto* const sound = stream ? open(stream) : nullptr;
    if (!sound)
        logLine("The sound ", path, file ? " is corrupt" : " is missing");
    return sound;
}

} // namespace

struct SdlAudioPlayer::Device {
    Device(const ResourceFiles& files, const Clock& clock, std::shared_ptr<void> subsystem, int decodingThreads)
        : files(files)
        , clock(clock)
        , subsystem(std::move(subsystem))
        , decoder(std::in_place, decodingThreads)
    {
    }
    // The music and the chunks must be freed while the mixer is open, and the members' own
    // destructors would run too late for that. `subsystem` goes after this body, and so outlasts
    // the mixer.
    ~Device()
    {
        // First, so that no decoding is under way as the mixer closes.
        decoder.reset();
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    struct Waiting {
        Handle handle;
        /// On the clock.
        double since;
    };
    // `decoded` with a null chunk means that the decoding failed: the effect stays silent and is
    // not tried again.
    struct Effect {
        Chunk chunk{nullptr, Mix_FreeChunk};
        bool decoded = false;
        /// Those asked for while it was decoded, in order.
        std::vector<Waiting> waiting;
    };

    /// A file is decoded only once, even when that fails.
    Effect& effect(const std::string& path)
    {
        // The entry is made before the decoding is queued, so a second request finds it and queues
        // nothing. Entries stay until the device ends, and a map does not move them, so the
        // reference returned stays good.
        const auto [entry, added] = effects.try_emplace(path);
        if (added) {
            // The completion may hold `this`: the decoder is the device's, and drops its completions as it ends.
            decoder->run(
                [path, &files = files] {
                    // May run on a decoding thread, so it uses its own copy of the path and leaves
                    // the device's tables alone.
                    return Chunk(load(files, path, [](SDL_RWops* stream) { return Mix_LoadWAV_RW(stream, SDL_TRUE); }),
                                 Mix_FreeChunk);
                },
                [this, path](Chunk chunk) { decoded(path, std::move(chunk)); });
        }
        return entry->second;
    }

    void decoded(const std::string& path, Chunk chunk)
    {
        Effect& decodedEffect = effects.at(path);
        decodedEffect.chunk = std::move(chunk);
        decodedEffect.decoded = true;
        for (const Waiting& waiting : std::exchange(decodedEffect.waiting, {})) {
            // Lateness counts up to this call, not to the end of the decoding. An effect asked for
            // at 1000 ms plays if this runs at 1150, but not at 1250.
            if (clock.now() - waiting.since <= MAX_LATENESS)
                play(decodedEffect, waiting.handle);
        }
    }

    void play(const Effect& decodedEffect, Handle handle)
    {
        if (!decodedEffect.chunk)
            return;
        // With all voices busy the answer is -1 and the effect is dropped. Otherwise the new
        // handle replaces the voice's old one, so stopping the earlier effect can no longer cut
        // off this one.
        if (const int voice = Mix_PlayChannel(ANY_VOICE, decodedEffect.chunk.get(), 0); voice >= 0)
            handles[static_cast<std::size_t>(voice)] = handle;
    }

    /// Answers whether the effect was still waiting for its sound.
    bool forget(Handle handle)
    {
        for (auto& [path, waitingEffect] : effects) {
            // Each request has a handle of its own, so the search can end at the first match.
            if (std::erase_if(waitingEffect.waiting,
                              [handle](const Waiting& waiting) { return waiting.handle == handle; }))
                return true;
        }
        return false;
    }

    // An entry stays after its sound has ended, until the voice is used again. Finding a voice
    // does not mean that it is playing.
    std::optional<int> voiceOf(Handle handle) const
    {
        const auto found = std::ranges::find(handles, handle);
        return found == handles.end() ? std::nullopt : std::optional(static_cast<int>(found - handles.begin()));
    }

    const ResourceFiles& files;
    const Clock& clock;
    std::shared_ptr<void> subsystem;
    // Optional so that the destructor can end it ahead of the other members.
    std::optional<WorkerPool> decoder;
    std::map<std::string, Effect> effects;
    Music music{nullptr, Mix_FreeMusic};
    /// What each voice played last.
    std::array<Handle, VOICES> handles{};
};

SdlAudioPlayer::SdlAudioPlayer(const ResourceFiles& files, const Clock& clock, bool headless, int decodingThreads)
{
    // SDL picks its driver as the subsystem starts, so the hint must come first. The override
    // priority beats a driver named in the environment.
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);

    auto subsystem = startSubsystem(SDL_INIT_AUDIO);
    if (!subsystem || Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        logLine("There is no sound device, so the game is silent: ", SDL_GetError());
        return;
    }
    // `play` indexes `handles` by voice, so the mixer must have no more voices than that array has
    // places.
    Mix_AllocateChannels(VOICES);
    _device = std::make_unique<Device>(files, clock, std::move(subsystem), decodingThreads);
}

// Defined here because `Device` is an incomplete type in the header.
SdlAudioPlayer::~SdlAudioPlayer() = default;

AudioPlayer::Handle SdlAudioPlayer::playEffect(const std::string& path)
{
    // Counted even without a device, so callers get distinct handles either way.
    ++_lastHandle;
    if (_device) {
        Device::Effect& effect = _device->effect(path);
        if (effect.decoded)
            _device->play(effect, _lastHandle);
        else
            effect.waiting.push_back({_lastHandle, _device->clock.now()});
    }
    return _lastHandle;
}

void SdlAudioPlayer::update()
{
    if (_device)
        _device->decoder->pump();
}

void SdlAudioPlayer::stopEffect(Handle handle)
{
    // An effect still waiting has no voice yet, so taking it off its list is enough.
    if (!_device || _device->forget(handle))
        return;
    if (const auto voice = _device->voiceOf(handle))
        Mix_HaltChannel(*voice);
}

bool SdlAudioPlayer::isEffectPlaying(Handle handle) const
{
    const auto voice = _device ? _device->voiceOf(handle) : std::nullopt;
    return voice && Mix_Playing(*voice) != 0;
}

void SdlAudioPlayer::preloadEffect(const std::string& path)
{
    // Nothing is put on the waiting list, so the decoding ends without a sound.
    if (_device)
        _device->effect(path);
}

void SdlAudioPlayer::playMusic(const std::string& path)
{
    if (!_device)
        return;
    // The new file is loaded before `reset` frees the old music, which also stops it. When the
    // loading fails, the old music therefore ends and silence follows.
    _device->music.reset(
        load(_device->files, path, [](SDL_RWops* stream) { return Mix_LoadMUSType_RW(stream, MUS_MP3, SDL_TRUE); }));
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
    // Applies to the voices, not to single sounds, so it holds for effects started later too.
    if (_device)
        Mix_Volume(ANY_VOICE, toMixerVolume(volume));
}

void SdlAudioPlayer::setMusicVolume(double volume)
{
    if (_device)
        Mix_VolumeMusic(toMixerVolume(volume));
}

} // namespace nuvo
