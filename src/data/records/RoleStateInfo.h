// The state of something that fights: what the server says of it, and what the client is having it do.
#pragma once

#include "data/records/Record.h"

namespace nuvo {

/// The bits of the server's state mask.
namespace ServerState {
inline constexpr std::uint32_t COMMON = 1U << 0;
inline constexpr std::uint32_t FIGHTING = 1U << 1;
inline constexpr std::uint32_t DEAD = 1U << 2;
inline constexpr std::uint32_t CHANTING = 1U << 3;
inline constexpr std::uint32_t SOUL = 1U << 4;
inline constexpr std::uint32_t INITIAL = 0x80000001;
} // namespace ServerState

enum class ClientState { common = 1, sit, afk, attack, walk };

class RoleStateInfo final : public Record {
public:
    /// Announces `playerInfo_serverState` when it changed.
    void setServerState(std::uint32_t value);
    bool getIsFight() const { return (_serverState & ServerState::FIGHTING) != 0; }
    bool getIsDead() const { return (_serverState & ServerState::DEAD) != 0; }
    bool getIsSoul() const { return (_serverState & ServerState::SOUL) != 0; }

    /// Announces `playerInfo_clientState` when it changed.
    void setClientState(ClientState value);
    void setComomon() { setClientState(ClientState::common); }
    void setAfk() { setClientState(ClientState::afk); }
    void setAttack() { setClientState(ClientState::attack); }
    bool getAfk() const { return _clientState == ClientState::afk; }
    bool getAttack() const { return _clientState == ClientState::attack; }
    bool doingAttack() const { return getAttack() || getAfk(); }

    bool getCanMove() const { return !getIsDead() && !isJumping; }
    bool getCanDoAttack() const { return isAlive(); }
    bool getCanBeAttack() const { return isAlive(); }
    bool getCanUseSkill() const { return isAlive(); }

    /// A jump or a knock-back is playing.
    bool isJumping = false;

private:
    bool isAlive() const { return !getIsDead() && !getIsSoul(); }

    std::uint32_t _serverState = ServerState::INITIAL;
    ClientState _clientState = ClientState::common;
};

} // namespace nuvo
