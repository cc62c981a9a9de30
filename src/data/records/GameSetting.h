// The player's switches, kept in the device's key-value store under their names.
#pragma once

#include "data/records/Record.h"

namespace nuvo {

enum class Setting {
    showOtherPlayerTitle,
    showOtherPlayer,
    showOtherPet,
    showMonsterTitle,
    showNpcTitle,
    effectToggle,
    shakeToggle,
    musicToggle
};

/// Read the fields; change them with `setValue`.
class GameSetting final : public Record {
public:
    /// Takes what the store holds, and mutes the sound if that says so.
    void load();
    /// Stores the setting and announces its event. `showOtherPlayer` sets `showOtherPet` too.
    void setValue(Setting setting, bool value);
    bool getValue(Setting setting) const;

    bool showOtherPlayerTitle = true;
    bool showOtherPlayer = true;
    bool showOtherPet = true;
    bool showMonsterTitle = false;
    bool showNpcTitle = true;
    bool effectToggle = true;
    bool shakeToggle = true;
    bool musicToggle = true;
};

} // namespace nuvo
