/*
 * Moves a rich label once through a strip and then removes the strip, all driven by a short list
 * of tween steps. The constructor starts the steps, and the callback after the last one disposes
 * the strip. Disposal runs the given callback before it tears down the tweens and the view.
 */
#include "ui/ScrollLabel.h"

namespace nuvo {

namespace {

constexpr int STANDING_TICKS = 300;
constexpr int RESTING_TICKS = 60;
constexpr double SPEED = 2;

PropInfo waitFor(int ticks)
{
    return {.target = nullptr, .kind = PropKind::wait, .tickCount = ticks};
}

} // namespace

ScrollLabel::ScrollLabel(Owned<RichLabel2> richLabel, Size size, Action callback)
    : ScrollView(size)
    , _richLabel(getInnerContainer().addChild(std::move(richLabel)))
    , _callback(std::move(callback))
{
    setTouchEnabled(false);
    scroll();
}

void ScrollLabel::onDispose()
{
    if (_callback)
        _callback();
    _propController.dispose();
    ScrollView::onDispose();
}

void ScrollLabel::scroll()
{
    // Text 260 wide in a strip of 200 hangs over by 60: it moves left by 2 a tick, reaches -60
    // after 30 ticks and then rests. Text that fits only stands still for a while.
    const double overhang = _richLabel.getTextWidth() - getSize().width;
    if (overhang <= 0)
        _propController.setInfo({waitFor(STANDING_TICKS)});
    else
        _propController.setInfo(
            {{.target = _richLabel, .kind = PropKind::x, .end = -overhang, .speed = -SPEED}, waitFor(RESTING_TICKS)});
    _propController.setCallBack(bindWeak(this, &ScrollLabel::dispose));
    _propController.pStart();
}

} // namespace nuvo
