// The buff table, and the table of the states that buffs cause.
#pragma once

#include "data/templates/TemplateList.h"

namespace nuvo {

enum class BuffState { cantMove = 1, cantAttack, cantUseItem, cantUseSkill, hidden, fear, invincible, semiTransparent };

constexpr unsigned bitOf(BuffState state)
{
    return 1U << static_cast<unsigned>(state);
}

enum class BuffEffectType { none = 0, effect = 1, scale = 3 };

struct BuffStateTemplateInfo {
    static BuffStateTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return id; }

    int id = 0;
    /// The `bitOf` each state.
    unsigned states = 0;
    int priority = 0;
    BuffEffectType effectType = BuffEffectType::none;
    /// An effect id, or a scale in percent.
    int effect = 0;
};

struct BuffTemplateInfo {
    static BuffTemplateInfo read(ByteArray& in, const TemplateContext& context);
    int key() const { return templateId; }

    int templateId = 0;
    std::string name;
    /// A row of the state table, or 0.
    int stateId = 0;
};

using BuffStateTemplateList = TemplateList<BuffStateTemplateInfo>;
using BuffTemplateList = TemplateList<BuffTemplateInfo>;

} // namespace nuvo
