/*
 * Shows what an NPC says, in a panel that grows with its text as far as the screen allows; longer
 * text scrolls. `open` looks up the template and does nothing for an unknown id. The constructor
 * then lays out the text, stretches the parts of the panel and places the content, in that order,
 * as each step uses the sizes left by the one before.
 */
#include "modules/npc/NpcPanel.h"

#include "core/GlobalManager.h"
#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"
#include "engine/ScrollView.h"
#include "ui/RichLabel2.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double SCREEN_MARGIN = 20;
constexpr Color DIALOGUE_COLOR{255, 244, 214};

void heighten(Node& node, double extra)
{
    node.setSize({node.getSize().width, node.getSize().height + extra});
}

} // namespace

void NpcPanel::open(int npcTemplateId)
{
    if (const NpcTemplateInfo* npc = globalData.allTemplates->npcTemplateList.getNpc(npcTemplateId))
        globalData.uiClickContainer->open(makeOwned<NpcPanel>(*npc));
}

NpcPanel::NpcPanel(const NpcTemplateInfo& npc)
    : BasePanel("npcPanel")
{
    const CCCreator& creator = *globalManager.ccCreator;
    creator.getChild<Label>(widget, "nameLabel").setString(npc.name);

    ScrollView& view = creator.getChild<ScrollView>(widget, "dialogue");
    Node& content = view.getInnerContainer();
    RichLabel2& text = content.addChild(creator.newRichLabel2(npc.dialogue, view.getSize().width, DIALOGUE_COLOR));
    text.linkListener = bindWeak(this, &NpcPanel::linkHandler);

    // How far the panel can grow with the margin kept above and below. On a screen 640 high, a
    // panel of 400 has room for 200 more. If its view is 250 high and the text 500, the text asks
    // for 250, gets 200, and the last 50 are reached by scrolling.
    const double room = globalData.GAME_HEIGHT - 2 * SCREEN_MARGIN - widget.getSize().height;
    const double extra = std::max(0.0, std::min(text.getHeight() - view.getSize().height, room));
    heighten(widget, extra);
    heighten(creator.getChild(widget, "board"), extra);
    heighten(view, extra);
    Node& header = creator.getChild(widget, "header");
    // Heights count from the bottom, so the header has to rise by what was added beneath it.
    header.setPositionY(header.getPosition().y + extra);

    // Never lower than the view, so that short text still starts at the top.
    content.setSize({view.getSize().width, std::max(text.getHeight(), view.getSize().height)});
    // Lines up the top edges, so that the dialogue opens at its beginning: content of 500 in a
    // view of 450 is placed at -50.
    content.setPositionY(view.getSize().height - content.getSize().height);
    text.setPositionY(content.getSize().height - RichLabel2::LINE_HEIGHT);
}

void NpcPanel::linkHandler(const TriggerInfo& link)
{
    // A tip is read beside the dialogue. Any other link is the player's answer to it.
    if (link.type != TriggerEventType::tips)
        hide();
}

} // namespace nuvo
