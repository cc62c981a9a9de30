/*
 * Fills the panel once from the result, then counts down on the OK button until the panel closes.
 * The closing time is fixed at construction and `tick` works out the rest from the current time,
 * so slow frames do not stretch the wait. The button and the countdown both end in `hide`, which
 * closes the panel before it asks for the ranking.
 */
#include "modules/arena/ArenaResultPanel.h"

#include "base/Text.h"
#include "core/TickManager.h"
#include "core/YuyanbaoManager.h"
#include "data/records/ArenaInfo.h"
#include "data/records/GlobalData.h"
#include "net/CommonMessageAdder.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double SECOND = 1000;
constexpr double SHOWING_TIME = 5 * SECOND;

} // namespace

ArenaResultPanel::ArenaResultPanel(const ArenaFightResult& result)
    : BasePanel("arenaResultPanel")
    , _btnOk(globalManager.ccCreator->getChild<Button>(widget, "btnOk"))
    , _closingTime(globalManager.tickManager->currentTime + SHOWING_TIME)
{
    const CCCreator& creator = *globalManager.ccCreator;
    creator.getChild(widget, "won").setVisible(result.sign == ArenaSign::won);
    creator.getChild(widget, "lost").setVisible(result.sign != ArenaSign::won);
    creator.getChild<Label>(widget, "rankLabel").setString(std::to_string(result.rank));
    creator.getChild<Label>(widget, "expLabel").setString(std::to_string(result.exp));
    creator.getChild<Label>(widget, "honourLabel").setString(std::to_string(result.honour));
    _btnOk.setClickHandler(bindWeak(this, &ArenaResultPanel::hide));

    globalManager.tickManager->addTick<&ArenaResultPanel::tick>(this);
    // Run once by hand, so that the button has its number before the first frame. `_seconds`
    // starts at 0 and differs from the 5 found here, so the text is written.
    tick();
}

void ArenaResultPanel::hide()
{
    BasePanel::hide();
    globalData.messageAdder->sendArenaRank();
}

void ArenaResultPanel::tick()
{
    // Rounding to whole milliseconds first keeps a tiny fraction from adding a second: 4000.2 left
    // gives 4, while 4001 gives 5.
    const int seconds = ceilToInt(std::round(_closingTime - globalManager.tickManager->currentTime) / SECOND);
    if (seconds <= 0)
        hide();
    else if (std::exchange(_seconds, seconds) != seconds)
        _btnOk.setTitleText(
            fillText(globalManager.yuyanbaoManager->getYuyanbao("ArenaResultPanel.ok"), std::to_string(seconds)));
}

} // namespace nuvo
