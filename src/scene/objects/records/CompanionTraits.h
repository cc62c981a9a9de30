// Pets and partners are twins. This is all that differs between them.
#pragma once

#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"
#include "data/types/GlobalEventType.h"
#include "data/types/MessageType.h"
#include "data/types/SceneObjType.h"

namespace nuvo {

struct CompanionTraits {
    SceneObjType kind;
    const CompanionTemplateList& (*table)(const AllTemplates& tables);
    /// It sets off when its owner is farther than the first, and stops short of the owner by the second.
    double followMaxDistance;
    double followDistance;
    EventType<SceneCompanionInfo&> addEvent;
    EventType<SceneCompanionInfo&> removeEvent;
    /// Whether a dungeon keeps it at all, and whether it draws it.
    bool (*isShow)(int copyId);
    bool (*isShowCharacter)(int copyId);

    // Of the player's own.
    CompanionSkillList* GlobalData::*skills;
    MessageType attackRequest;
    /// Joins a fight that is under way when it appears, without waiting for a change.
    bool checksAtCreation;
    bool showsSkillName;
};

inline constexpr CompanionTraits PET_TRAITS{
    .kind = SceneObjType::pet,
    .table = [](const AllTemplates& tables) -> const CompanionTemplateList& { return tables.petTemplateList; },
    .followMaxDistance = PET_FOLLOW_MAXDISTANCE,
    .followDistance = PET_FOLLOW_DISTANCE,
    .addEvent = GlobalEventType::sceneInfo_addPet,
    .removeEvent = GlobalEventType::sceneInfo_removePet,
    .isShow = CopyTemplateList::isShowPet,
    .isShowCharacter = CopyTemplateList::isShowPetCharacter,
    .skills = &GlobalData::petItemInfo,
    .attackRequest = MessageType::PET_ATTACK,
    .checksAtCreation = false,
    .showsSkillName = false,
};

inline constexpr CompanionTraits PARTNER_TRAITS{
    .kind = SceneObjType::partner,
    .table = [](const AllTemplates& tables) -> const CompanionTemplateList& { return tables.partnerTemplateList; },
    .followMaxDistance = PARTNER_FOLLOW_MAXDISTANCE,
    .followDistance = PARTNER_FOLLOW_DISTANCE,
    .addEvent = GlobalEventType::sceneInfo_addPartner,
    .removeEvent = GlobalEventType::sceneInfo_removePartner,
    .isShow = CopyTemplateList::isShowPartner,
    .isShowCharacter = CopyTemplateList::isShowPartnerCharacter,
    .skills = &GlobalData::partnerInfo,
    .attackRequest = MessageType::PARTNER_ATTACK,
    .checksAtCreation = true,
    .showsSkillName = true,
};

} // namespace nuvo
