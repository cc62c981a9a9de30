// The records that several replies share, decoded into plain values, and how a figure takes them.
#pragma once

#include "base/Geometry.h"
#include "data/records/FigurePlayerInfo.h"
#include "data/types/SceneObjType.h"

namespace nuvo {

/// Short x, Short y.
Point readPoint(ByteArray& in);
/// Int x, Int y.
Point readWidePoint(ByteArray& in);
/// A Short count of points.
Path readPath(ByteArray& in);
/// In pixels for each tick.
double readSpeed(ByteArray& in);
SceneObjType readKind(ByteArray& in);
/// A UByte count of buff ids.
std::vector<int> readBuffs(ByteArray& in);

struct LookData {
    static LookData read(ByteArray& in);
    /// Announces `playerInfo_style` if anything has changed.
    void applyTo(PlayerCharacterInfo& look) const;

    StyleBin styleBin{};
    bool isHorse = false;
    int buffChangeId = 0;
    BuffChangeType buffChangeType = BuffChangeType::monster;
};

struct FigureData {
    static FigureData read(ByteArray& in);
    /// Announces what has changed. The id, the marriage and the oath are not part of it.
    void applyTo(FigurePlayerInfo& figure) const;
    Owned<FigurePlayerInfo> makeFigure(ObjectId userId) const;

    FigureValues values;
    LookData look;
};

struct MarriageData {
    static MarriageData read(ByteArray& in);

    /// Empty for a single player.
    std::string spouse;
};

struct OathData {
    static OathData read(ByteArray& in);

    /// 0 for none.
    int place = 0;
    std::string name;
};

} // namespace nuvo
