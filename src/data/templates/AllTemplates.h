// All configuration tables, and the reading of the package that holds them. It needs none of the game's globals.
#pragma once

#include "data/templates/BuffTemplateList.h"
#include "data/templates/CollectTemplateList.h"
#include "data/templates/CompanionTemplateList.h"
#include "data/templates/CopyTemplateList.h"
#include "data/templates/EffectTemplateList.h"
#include "data/templates/GateTemplateList.h"
#include "data/templates/GoodsTemplateList.h"
#include "data/templates/MapTemplateList.h"
#include "data/templates/MonsterTemplateList.h"
#include "data/templates/NpcTemplateList.h"
#include "data/templates/SkillTemplateList.h"
#include "data/templates/TaskTemplateList.h"
#include "data/templates/TitleTemplateList.h"
#include "data/templates/XiaofeiTemplateList.h"

namespace nuvo {

/// The type codes of the package's tables.
enum class TableType {
    map = 1,
    copy,
    monster,
    npc,
    pet,
    partner,
    collect,
    gate,
    effect,
    goods,
    skill,
    xiaofei,
    title,
    buff,
    buffState,
    task
};

class AllTemplates {
public:
    static constexpr std::string_view PACKAGE_PATH = "res/data/nuvosy.txt";

    AllTemplates(Random& random, std::function<bool()> isExtImageLoaded);
    AllTemplates(const AllTemplates&) = delete;
    AllTemplates& operator=(const AllTemplates&) = delete;

    /// Reads the whole package. For a broken one it leaves every table empty, and logs and answers an error that names
    /// the table and the row. Once a package is loaded further calls do nothing, so a row stays valid as long as this.
    [[nodiscard]] std::optional<std::string> load(ByteArray& package);
    bool isLoaded() const { return _loaded; }

    MapTemplateList mapTemplateList;
    CopyTemplateList copyTemplateList;
    MonsterTemplateList monsterTemplateList;
    NpcTemplateList npcTemplateList;
    PetTemplateList petTemplateList;
    PartnerTemplateList partnerTemplateList;
    CollectTemplateList collectTemplateList;
    GateTemplateList gateTemplateList;
    EffectTemplateList effectTemplateList;
    GoodsTemplateList goodsTemplateList;
    SkillTemplateList skillTemplateList;
    XiaofeiTemplateList xiaofeiTemplateList;
    TitleTemplateList titleTemplateList;
    BuffTemplateList buffTemplateList;
    BuffStateTemplateList buffStateTemplateList;
    TaskTemplateList taskTemplateList;

private:
    TemplateContext _context;
    bool _loaded = false;
};

} // namespace nuvo
