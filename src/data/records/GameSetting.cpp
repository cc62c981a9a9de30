/*
 * Drives the switches from one table that ties a store key to a field and, for some, to an event.
 * `load` fills the fields from the store and announces nothing; `setValue` writes field and store,
 * then announces.
 */
#include "data/records/GameSetting.h"

#include "core/SoundManager.h"
#include "native/KeyValueStore.h"

#include <optional>

namespace nuvo {

namespace {

struct Switch {
    std::string_view key;
    bool GameSetting::*value;
    // Empty for a setting that announces nothing.
    std::optional<EventType<>> event;
};

/// In the order of `Setting`.
constexpr Switch SWITCHES[] = {
    {"showOtherPlayerTitle", &GameSetting::showOtherPlayerTitle, GlobalEventType::setting_otherPlayerTitle},
    {"showOtherPlayer", &GameSetting::showOtherPlayer, GlobalEventType::setting_otherPlayer},
    {"showOtherPet", &GameSetting::showOtherPet, GlobalEventType::setting_otherPet},
    {"showMonsterTitle", &GameSetting::showMonsterTitle, GlobalEventType::setting_monsterTitle},
    {"showNpcTitle", &GameSetting::showNpcTitle, GlobalEventType::setting_npcTitle},
    {"effectToggle", &GameSetting::effectToggle},
    {"shakeToggle", &GameSetting::shakeToggle},
    {"musicToggle", &GameSetting::musicToggle},
};

constexpr std::string_view ON = "true";
constexpr std::string_view OFF = "false";

// The one music switch silences music and sound alike.
void setMute(bool mute)
{
    globalManager.soundManager->setMusicMute(mute);
    globalManager.soundManager->setSoundMute(mute);
}

} // namespace

void GameSetting::load()
{
    for (const Switch& entry : SWITCHES) {
        // Any other stored text leaves the field as it was.
        if (const std::string stored = globalManager.keyValueStore->get(entry.key); stored == ON || stored == OFF)
            this->*entry.value = stored == ON;
    }
    // Nothing is called when the music is on, so `load` does not lift a mute.
    if (!musicToggle)
        setMute(true);
}

void GameSetting::setValue(Setting setting, bool value)
{
    const Switch& entry = SWITCHES[static_cast<std::size_t>(setting)];
    // `exchange` returns the old value, so `changed` tells a real change from a repeat. Only the
    // muting depends on it; the store and the event follow every call.
    const bool changed = std::exchange(this->*entry.value, value) != value;
    globalManager.keyValueStore->set(entry.key, value ? ON : OFF);

    if (setting == Setting::musicToggle && changed)
        setMute(!value);
    // The nested call stores and announces the pets' setting before this one's own event. It goes
    // no deeper, and setting the pets alone leaves `showOtherPlayer` untouched.
    if (setting == Setting::showOtherPlayer)
        setValue(Setting::showOtherPet, value);
    if (entry.event)
        dispatchEvent(*entry.event);
}

bool GameSetting::getValue(Setting setting) const
{
    return this->*SWITCHES[static_cast<std::size_t>(setting)].value;
}

} // namespace nuvo
