/*
 * Keeps a figure's values, look and titles in step. Career and sex are held both by the figure and
 * by `characterInfo`, so a career change goes through `setCareer`, which writes both. The setters
 * that announce store first, so a listener reading the figure sees the new value.
 */
#include "data/records/FigurePlayerInfo.h"

namespace nuvo {

void TitleList::setTitles(int currentTitleId, int tempTitleId)
{
    _currentTitleId = currentTitleId;
    _tempTitleId = tempTitleId;
    dispatchEvent(GlobalEventType::playerInfo_changeTitle);
}

void FigurePlayerInfo::setValues(const FigureValues& values)
{
    static_cast<FigureValues&>(*this) = values;
    // The sex is derived from the career again, which overrides the one that came in `values`.
    setCareer(values.career);
}

void FigurePlayerInfo::copyFrom(const FigurePlayerInfo& other)
{
    setValues(other);
    characterInfo.copyFrom(other.characterInfo);
    // Titles go last because they dispatch an event, whose listeners then find the values and the
    // look already copied.
    titleInfo.setTitles(other.titleInfo.getCurrentTitleId(), other.titleInfo.getTempTitleId());
}

void FigurePlayerInfo::setCareer(int value)
{
    career = value;
    characterInfo.setCareer(value);
    sex = characterInfo.sex;
}

void FigurePlayerInfo::setNick(std::string value)
{
    nick = std::move(value);
    dispatchEvent(GlobalEventType::playerInfo_changeNick);
}

void FigurePlayerInfo::setVipLevel(int value)
{
    vipLevel = value;
    dispatchEvent(GlobalEventType::playerInfo_vip);
}

void FigurePlayerInfo::setPvpMode(PKmodeType value)
{
    pvpMode = value;
    dispatchEvent(GlobalEventType::playerInfo_modeUpdate);
}

void FigurePlayerInfo::setTouXianLevel(int value)
{
    touXianLevel = value;
    dispatchEvent(GlobalEventType::playerInfo_touXianLevel);
}

void FigurePlayerInfo::updateUniteId(ObjectId id, UniteJob job)
{
    uniteId = id;
    uniteJob = job;
    dispatchEvent(GlobalEventType::league_idOrJobUpdate);
}

void FigurePlayerInfo::onDispose()
{
    // The look and the titles are records with listeners of their own, so they are disposed along
    // with the figure.
    characterInfo.dispose();
    titleInfo.dispose();
    Record::onDispose();
}

} // namespace nuvo
