/*
 * Publishes its tables and records through `globalData` when constructed and withdraws them when
 * disposed. There is one set of pointers, so one `GameData` at a time can be published.
 * `clearAllData` empties the records in place, which keeps the pointers valid, and it is also the
 * first step of disposal.
 */
#include "data/records/GameData.h"

#include "core/PathManager.h"
#include "core/SourceCacheManager.h"
#include "data/records/FaceInfo.h"
#include "data/records/GlobalData.h"

namespace nuvo {

// The tables get a callback, not a value, so the state of the extension packs can be read when it
// is needed.
GameData::GameData()
    : _allTemplates(*globalManager.random, [] { return globalData.isExtImageLoaded(); })
{
    publish(true);
    _gameSetting.load();
}

std::optional<std::string> GameData::loadTemplates(ByteArray& package)
{
    auto error = _allTemplates.load(package);
    // A broken package leaves the face sheet as it was.
    if (!error)
        _faceSheet =
            globalManager.sourceCacheManager->addPlist(globalManager.pathManager->getUISource(FaceInfo::SHEET), {});
    return error;
}

void GameData::clearAllData()
{
    _selfPlayerInfo.clear();
    _copyInfo.clear();
    _escortBeautyInfo.clear();
    _goodsInfoList.clear();
    _leagueInfo.level = 0;
    _skillList.clear();
    _petItemInfo.clear();
    _partnerInfo.clear();
    _taskItemList.clear();
    _arenaInfo.rankData.clear();

    // Without these two resets, an unanswered map request or a held joystick would outlast the
    // data it belongs to.
    globalData.hadSendChangeMap = false;
    globalData.touchWalkValue = TOUCH_WALK_RELEASED;
}

void GameData::onDispose()
{
    clearAllData();
    // A new record member has to be added to this list and to `publish`, and to `clearAllData` if
    // the server fills it.
    for (Object* record : std::initializer_list<Object*>{&_systemDateInfo, &_gameSetting, &_selfPlayerInfo, &_copyInfo,
                                                         &_escortBeautyInfo, &_goodsInfoList, &_leagueInfo, &_skillList,
                                                         &_petItemInfo, &_partnerInfo, &_taskItemList, &_arenaInfo})
        record->dispose();
    _faceSheet.reset();
    // Withdrawn after the records are disposed, so that code run by their disposal still finds the
    // pointers set. Left in place, the pointers would dangle once the members are gone.
    publish(false);
    Object::onDispose();
}

void GameData::publish(bool available)
{
    const auto point = [available](auto*& pointer, auto& owned) { pointer = available ? &owned : nullptr; };
    point(globalData.gameData, *this);
    point(globalData.allTemplates, _allTemplates);
    point(globalData.systemDateInfo, _systemDateInfo);
    point(globalData.gameSetting, _gameSetting);
    point(globalData.selfPlayerInfo, _selfPlayerInfo);
    point(globalData.copyInfo, _copyInfo);
    point(globalData.escortBeautyInfo, _escortBeautyInfo);
    point(globalData.goodsInfoList, _goodsInfoList);
    point(globalData.leagueInfo, _leagueInfo);
    point(globalData.skillList, _skillList);
    point(globalData.petItemInfo, _petItemInfo);
    point(globalData.partnerInfo, _partnerInfo);
    point(globalData.taskItemList, _taskItemList);
    point(globalData.arena1Info, _arenaInfo);
}

} // namespace nuvo
