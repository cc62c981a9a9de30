// What other players see of a player.
#pragma once

#include "data/records/BasePlayerInfo.h"
#include "data/records/CharacterInfo.h"
#include "data/types/PKmodeType.h"

namespace nuvo {

/// The titles that a player shows; 0 for none.
class TitleList final : public Record {
public:
    int getCurrentTitleId() const { return _currentTitleId; }
    int getTempTitleId() const { return _tempTitleId; }
    /// Announces `playerInfo_changeTitle`.
    void setTitles(int currentTitleId, int tempTitleId);
    void clear() { _currentTitleId = _tempTitleId = 0; }

private:
    int _currentTitleId = 0;
    int _tempTitleId = 0;
};

/// A figure's plain values, which can be decoded before there is a record to take them.
struct FigureValues : BasePlayerInfo {
    int level = 0;
    /// The id of the merged server.
    int combinedServerId = 0;
    int combat = 0;
    Sex sex = Sex::none;
    /// The guild; 0 for none.
    ObjectId uniteId = 0;
    std::string uniteName;
    UniteJob uniteJob = UniteJob::member;
    PKmodeType pvpMode = PKmodeType::PEACE;
    /// The spouse; empty when single.
    std::string marryName;
    /// The rank in the sworn brotherhood, 1 to 3; 0 for none.
    int jieyiPos = 0;
    std::string jieyiName;
    /// The official rank; 0 for none.
    int touXianLevel = 0;
};

class FigurePlayerInfo : public Record, public FigureValues {
public:
    /// Takes the values and gives the look its career. Announces nothing.
    void setValues(const FigureValues& values);
    /// Takes the values, the look and the titles of another figure.
    void copyFrom(const FigurePlayerInfo& other);

    virtual void setLevel(int value) { level = value; }
    /// The look takes it too.
    void setCareer(int value);

    // Each of these announces its event.
    void setNick(std::string value);
    void setVipLevel(int value);
    void setPvpMode(PKmodeType value);
    void setTouXianLevel(int value);
    void updateUniteId(ObjectId id, UniteJob job);

    bool getIsHorse() const { return characterInfo.isHorse; }
    void setIsHorse(bool value) { characterInfo.isHorse = value; }
    int getHorseId() const { return characterInfo.getStyle(StyleSlot::mount); }
    std::string getClubJobName() const { return nuvo::getClubJobName(uniteJob); }

    PlayerCharacterInfo characterInfo;
    TitleList titleInfo;

protected:
    void onDispose() override;
};

} // namespace nuvo
