/*
 * The button just sends the request and leaves the panel open; `MainScreen::tick` removes it once
 * the hero is no longer dead.
 */
#include "modules/main/RelivePanel.h"

#include "core/GlobalManager.h"
#include "data/records/GlobalData.h"
#include "net/CommonMessageAdder.h"
#include "util/CCCreator.h"

namespace nuvo {

RelivePanel::RelivePanel()
    : BasePanel("relivePanel")
{
    globalManager.ccCreator->getChild<Button>(widget, "btnRelive").setClickHandler([] {
        globalData.messageAdder->sendRelive();
    });
}

} // namespace nuvo
