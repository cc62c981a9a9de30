/*
 * Folds a list of buff ids into one state mask, one effect and one scale, going from each buff's
 * row to its state row, and sends the event last so that listeners read finished values.
 */
#include "data/records/RoleBuffInfo.h"

#include "base/Log.h"
#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"

namespace nuvo {

void RoleBuffInfo::setBuffs(std::vector<int> templateIds)
{
    _buffs = std::move(templateIds);
    for (const int id : _buffs) {
        // The id stays in the list; `updateBuffState` skips it.
        if (!globalData.allTemplates->buffTemplateList.getTemplate(id))
            logLine("The buff table has no row ", id, "; that buff does nothing");
    }
    updateBuffState();
}

void RoleBuffInfo::updateBuffState()
{
    const AllTemplates& tables = *globalData.allTemplates;
    const BuffStateTemplateInfo* shown = nullptr;
    _states = 0;
    for (const int id : _buffs) {
        const BuffTemplateInfo* buff = tables.buffTemplateList.getTemplate(id);
        const BuffStateTemplateInfo* state = buff ? tables.buffStateTemplateList.getTemplate(buff->stateId) : nullptr;
        if (!state)
            continue;
        _states |= state->states;
        // Strictly greater, so the earlier buff wins a tie in priority.
        if (state->effect != 0 && (!shown || state->priority > shown->priority))
            shown = state;
    }

    effect = shown && shown->effectType == BuffEffectType::effect ? shown->effect : 0;
    // Both values come from the one winning row: a scale row holding 150 gives scale 1.5 and
    // effect 0.
    scale = shown && shown->effectType == BuffEffectType::scale ? shown->effect / 100.0 : 1;
    dispatchEvent(GlobalEventType::playerInfo_updateBuff);
}

} // namespace nuvo
