// Where the game finds its tables, its records and a few shared values. It only holds: `GameData` owns them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nuvo {

class AllTemplates;
class ArenaInfo;
class CommonMessageAdder;
class CompanionSkillList;
class CopyInfo;
class EscortBeautyInfo;
class GameData;
class GameSetting;
class GoodsInfoList;
class LeagueInfo;
class SelfPlayerInfo;
class SkillItemList;
class SystemDateInfo;
class TaskItemList;
class UIClickContainer;

// In pixels.
inline constexpr int GRID_SIZE = 40;
inline constexpr int MAP_TILE_SIZE = 512;
inline constexpr int BROST_WIDTH = 500;
inline constexpr int BROST_HEIGHT = 300;
inline constexpr int UI_HEIGHT = 640;
inline constexpr int PET_FOLLOW_DISTANCE = 130;
inline constexpr int PET_FOLLOW_MAXDISTANCE = 180;
inline constexpr int PARTNER_FOLLOW_DISTANCE = 70;
inline constexpr int PARTNER_FOLLOW_MAXDISTANCE = 120;
/// A drop this near is claimed without walking.
inline constexpr int pickupRadius = 20000;

/// Packets carry a speed multiplied by this.
inline constexpr double speedOffset = 20;
/// The milliseconds for which a cast holds back the other skills.
inline constexpr int commonCD = 600;
inline constexpr int monsterDeadTickCount = 60;
/// The `touchWalkValue` of a joystick that is not held.
inline constexpr double TOUCH_WALK_RELEASED = 1000;

struct GlobalData {
    /// Whether the last extension pack, and so every picture, is on the device.
    bool isExtImageLoaded() const;

    /// The window's size in design pixels.
    double GAME_WIDTH = 960;
    double GAME_HEIGHT = 640;

    int currentMapId = 0;
    int preMapId = 0;
    std::optional<int> currentMapPath;
    std::optional<int> preMapPath;
    /// A map entry was asked for and is not answered yet.
    bool hadSendChangeMap = false;
    /// The joystick's angle in radians, with y upward.
    double touchWalkValue = TOUCH_WALK_RELEASED;
    bool isShowQuickTip = true;

    // From the platform, the host and the start-up configuration.
    bool isAndroid = false;
    bool isIos = false;
    bool isWin = false;
    /// Store review mode.
    bool isShenHe = false;
    int agentId = 0;
    std::string childChannel;
    std::string bigVersion;
    std::string trunkType;
    std::string sources;
    /// The extension packs, each a letter and a number, and the last one that was unpacked.
    std::vector<std::string> packString;
    std::string packResVersion;

    GameData* gameData = nullptr;
    AllTemplates* allTemplates = nullptr;
    SystemDateInfo* systemDateInfo = nullptr;
    GameSetting* gameSetting = nullptr;
    SelfPlayerInfo* selfPlayerInfo = nullptr;
    CopyInfo* copyInfo = nullptr;
    EscortBeautyInfo* escortBeautyInfo = nullptr;
    GoodsInfoList* goodsInfoList = nullptr;
    LeagueInfo* leagueInfo = nullptr;
    SkillItemList* skillList = nullptr;
    CompanionSkillList* petItemInfo = nullptr;
    CompanionSkillList* partnerInfo = nullptr;
    TaskItemList* taskItemList = nullptr;
    ArenaInfo* arena1Info = nullptr;

    UIClickContainer* uiClickContainer = nullptr;
    CommonMessageAdder* messageAdder = nullptr;
};

inline GlobalData globalData;

} // namespace nuvo
