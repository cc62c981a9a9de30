// The dungeon table, and the rules that differ from dungeon to dungeon. An id of 0 or below is the open world.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

struct CopyTemplateInfo {
    static CopyTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return copyId; }

    int copyId = 0;
    std::string name;
    int mapId = 0;
    int minLevel = 0;
    int maxLevel = 0;
    /// The guild level needed.
    int leagueLevel = 0;
    /// Entries a day.
    int dayCount = 0;
};

class CopyTemplateList : public TemplateList<CopyTemplateInfo> {
public:
    static constexpr int SKYTOWER = 10004;
    static constexpr int SKYDREAMLAND = 17110;
    static constexpr int CHAOS = 18001;    ///< The 3v3 battleground.
    static constexpr int SHILIAN = 20001;  ///< Trial land.
    static constexpr int YUANGU = 30301;   ///< Ancient battlefield.
    static constexpr int YICHUI = 30501;   ///< Hammer.
    static constexpr int TANBAO = 30601;   ///< Treasure hunt.
    static constexpr int BANGZHAN = 30701; ///< Guild war.
    static constexpr int CONTEST = 30901;  ///< The 1v1 contest.
    static constexpr int DEFENED = 51101;  ///< Guard dungeon.
    static constexpr int TREASURELAND = 80101;
    static constexpr int STARCRAFT = 91012;
    static constexpr int CROSSBOSS = 91031;
    static constexpr int FIRST_KFCZ = 91041; ///< Cross-server city war.
    static constexpr int LAST_KFCZ = 91044;

    const CopyTemplateInfo* getCopy(int id) const { return getTemplate(id); }

    static bool isYiChui(int id) { return id == YICHUI; }
    static bool isDefenes(int id) { return id == DEFENED; }
    static bool isYuanGu(int id) { return id == YUANGU; }
    static bool isKFCZ(int id) { return id >= FIRST_KFCZ && id <= LAST_KFCZ; }
    static bool isBangZhan(int id) { return id == BANGZHAN; }
    static bool isTanBao(int id) { return id == TANBAO; }
    static bool isCrossBoss(int id) { return id == CROSSBOSS; }
    static bool isStarCraft(int id) { return id == STARCRAFT; }
    static bool isChaos(int id) { return id == CHAOS; }
    /// The quiz dungeon has no id.
    static bool isDaTi(int /*id*/) { return false; }

    static bool canAttackLeague(int id) { return !isOneOf(id, SHILIAN, BANGZHAN, CROSSBOSS); }
    /// Players of one camp do not fight each other.
    static bool isWarState(int id) { return isOneOf(id, SHILIAN, CHAOS, DEFENED, YUANGU, SKYDREAMLAND) || isKFCZ(id); }
    /// Auto-fight takes players as targets.
    static bool isAfkToPlayer(int id) { return isOneOf(id, SHILIAN, YUANGU, BANGZHAN, CONTEST); }
    /// A skill chosen without a target looks for a player.
    static bool skillAutoSekectPlayer(int id) { return isAfkToPlayer(id); }
    static bool canUseCommonOrDefaultSkill(int id) { return !isOneOf(id, YICHUI, TANBAO); }
    static bool isCheckCount(int id) { return !isOneOf(id, SHILIAN, TREASURELAND, SKYTOWER); }
    static bool isCanStopColl(int id) { return isOneOf(id, SKYDREAMLAND, CHAOS); }
    static bool autoDropWhenWalk(int id) { return isOneOf(id, TANBAO, YICHUI); }
    static bool canRider(int id) { return id <= 0 || id == SKYDREAMLAND; }
    static bool walkCompleteSelectPlayer(int id) { return id != YUANGU; }

    static bool hideOtherName(int /*id*/) { return false; }
    static bool showOtherCollectState(int id) { return id == TANBAO; }
    static bool showServerName(int id) { return isKFCZ(id); }
    static bool showClubName(int id) { return id != YUANGU && !isKFCZ(id); }
    static bool showJieName(int id) { return id != SHILIAN && !isKFCZ(id); }
    static bool hideTitle(int id) { return isOneOf(id, SHILIAN, YICHUI, TANBAO, BANGZHAN, CROSSBOSS) || isKFCZ(id); }
    static bool showFoot(int id) { return !isOneOf(id, SHILIAN, CHAOS); }
    static bool showFazhen(int id) { return !isOneOf(id, SHILIAN, CHAOS); }
    static bool showLonghun(int id) { return !isOneOf(id, SHILIAN, CHAOS, BANGZHAN, STARCRAFT, CROSSBOSS); }
    static bool showWing(int id) { return !isOneOf(id, SHILIAN, BANGZHAN, CROSSBOSS); }
    static bool showSprite(int id) { return !hideTitle(id) && !isOneOf(id, YUANGU, STARCRAFT); }
    /// Where false, pets are neither kept nor drawn.
    static bool isShowPet(int id) { return !isOneOf(id, YICHUI, TANBAO, BANGZHAN); }
    static bool isShowPartner(int id) { return isShowPet(id); }
    /// Where false, pets stay in the scene without figure, shadow or name.
    static bool isShowPetCharacter(int id) { return !isOneOf(id, SHILIAN, YUANGU, CROSSBOSS) && !isKFCZ(id); }
    static bool isShowPartnerCharacter(int id) { return isShowPetCharacter(id); }

private:
    template <class... Ids>
    static bool isOneOf(int id, Ids... ids)
    {
        return ((id == ids) || ...);
    }
};

} // namespace nuvo
