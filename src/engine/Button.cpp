/*
 * Draws a picture with a centred title and turns a touch that ends on it into a click. Touches
 * keep a pressed flag up to date, drawing picks the pressed frame or a darker paint by that flag,
 * and a release runs the engine's feedback before the button's own handler.
 */
#include "engine/Button.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace nuvo {

namespace {

constexpr int TITLE_SIZE = 20;
// Multiplied into the pen's paint: a tint of 200 becomes 200 * 190 / 255 = 149.
constexpr Paint HELD{{190, 190, 190}};
constexpr Color DISABLED{130, 130, 130};

} // namespace

Button::Button(Engine& engine)
    : ImageView(engine)
    , _title(engine, {}, TITLE_SIZE)
{
    attach(_title);
    setTouchEnabled(true);
}

void Button::onDispose()
{
    _title.dispose();
    _pressedFrame.reset();
    ImageView::onDispose();
}

void Button::loadTexturePressed(const std::string& name, TextureKind kind)
{
    _pressedFrame = findFrame(name, kind);
}

void Button::setTitleText(std::string_view text)
{
    _title.setString(text);
}

void Button::setEnabled(bool enabled)
{
    // Setting the same state again leaves the colour alone.
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    _pressed = false;
    setColor(enabled ? Color{} : DISABLED);
}

void Button::draw(Canvas& canvas, const Pen& pen)
{
    _title.setPosition(getSize().width / 2, getSize().height / 2);
    if (_pressed && _pressedFrame)
        drawFrame(canvas, pen, *_pressedFrame);
    else
        ImageView::draw(canvas, {pen.toWorld, _pressed ? pen.paint * HELD : pen.paint});
}

void Button::onTouch(const Touch& touch)
{
    if (!_enabled)
        return;

    const bool held = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    // Sliding off the button lifts it, and sliding back presses it again.
    _pressed = held && Rect{0, 0, getSize().width, getSize().height}.contains(convertToNodeSpace(touch.location));
    ImageView::onTouch(touch);
    // The base class's handling may have disposed the button. A cancelled touch stops here,
    // without a click.
    if (touch.phase != TouchPhase::ended || isDisposed())
        return;
    if (_engine.buttonFeedback)
        _engine.buttonFeedback();
    // A copy, because the handler may replace itself.
    if (const Action handler = _clickHandler)
        handler();
}

} // namespace nuvo
