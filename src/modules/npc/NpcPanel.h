// What an NPC has to say, with the links that it offers.
#pragma once

#include "ui/BasePanel.h"

namespace nuvo {

struct NpcTemplateInfo;
struct TriggerInfo;

/// It grows with its text as far as the screen allows; beyond that the text is dragged.
class NpcPanel final : public BasePanel {
public:
    /// Nothing happens for an id without a row.
    static void open(int npcTemplateId);

    explicit NpcPanel(const NpcTemplateInfo& npc);

private:
    void linkHandler(const TriggerInfo& link);
};

} // namespace nuvo
