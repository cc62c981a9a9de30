// Owns the tables and the records, and points `globalData` at them for as long as it lives.
#pragma once

#include "core/SourceQuote.h"
#include "data/records/ArenaInfo.h"
#include "data/records/CopyInfo.h"
#include "data/records/EscortBeautyInfo.h"
#include "data/records/GameSetting.h"
#include "data/records/GoodsInfoList.h"
#include "data/records/LeagueInfo.h"
#include "data/records/SelfPlayerInfo.h"
#include "data/records/SkillItemList.h"
#include "data/records/SystemDateInfo.h"
#include "data/records/TaskItemList.h"
#include "data/templates/AllTemplates.h"

namespace nuvo {

/// Needs the tick list, the random source, the key-value store and the sound manager of `globalManager`.
class GameData final : public Object {
public:
    GameData();

    /// `AllTemplates::load`, and after it the sheet of the chat faces. Answers the error of a broken package.
    [[nodiscard]] std::optional<std::string> loadTemplates(ByteArray& package);
    /// Forgets what the server has told. Tables, settings, the clock and all listeners stay.
    void clearAllData();

protected:
    void onDispose() override;

private:
    void publish(bool available);

    AllTemplates _allTemplates;
    SystemDateInfo _systemDateInfo;
    GameSetting _gameSetting;
    SelfPlayerInfo _selfPlayerInfo;
    CopyInfo _copyInfo;
    EscortBeautyInfo _escortBeautyInfo;
    GoodsInfoList _goodsInfoList;
    LeagueInfo _leagueInfo;
    SkillItemList _skillList;
    CompanionSkillList _petItemInfo;
    CompanionSkillList _partnerInfo;
    TaskItemList _taskItemList;
    ArenaInfo _arenaInfo;
    SourceQuote _faceSheet;
};

} // namespace nuvo
