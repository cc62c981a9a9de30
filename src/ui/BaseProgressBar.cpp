/*
 * Fills a bar by the server's clock: setTime notes the start, and each tick works out the share
 * that has passed, so uneven ticks do not change the length.
 */
#include "ui/BaseProgressBar.h"

#include "core/GlobalManager.h"
#include "core/TickManager.h"
#include "data/records/GlobalData.h"
#include "data/records/SystemDateInfo.h"
#include "util/CCCreator.h"

namespace nuvo {

BaseProgressBar::BaseProgressBar(Action callback)
    : _callback(std::move(callback))
    , _widget(addChild(globalManager.ccCreator->newJsonWidget("progressBar")))
    , _bar(globalManager.ccCreator->getChild<LoadingBar>(_widget, "bar"))
    , _title(globalManager.ccCreator->getChild<Label>(_widget, "title"))
{
}

void BaseProgressBar::setTime(double milliseconds)
{
    _startTime = globalData.systemDateInfo->getSystemTime();
    _duration = milliseconds;
    _bar.setPercent(0);
    globalManager.tickManager->addTick<&BaseProgressBar::tick>(this);
}

void BaseProgressBar::stop()
{
    globalManager.tickManager->removeTick<&BaseProgressBar::tick>(this);
}

void BaseProgressBar::setTitle(std::string_view title)
{
    _title.setString(title);
}

double BaseProgressBar::getPercent() const
{
    return _bar.getPercent();
}

void BaseProgressBar::tick()
{
    // The clock may be set back while the bar runs; the share then stays at 0.
    const double elapsed = std::max(0.0, globalData.systemDateInfo->getSystemTime() - _startTime);
    if (elapsed < _duration) {
        // After 500 of 2000 milliseconds this is 25. A duration of 0 never gets here, so nothing
        // is divided by it.
        _bar.setPercent(100 * elapsed / _duration);
        return;
    }

    _bar.setPercent(100);
    // Stops before calling back. The other way round, a callback that restarts the bar would lose
    // its new tick.
    stop();
    if (_callback)
        _callback();
}

} // namespace nuvo
