/*
 * Shows short notices that rise, fade and vanish on the tips layer. `show` moves the living tips
 * up and adds a new one below them, and the `showKey` forms look up a text and pass it on. Each
 * tip runs on its own tick and disposes itself, so `QuickTip` holds only weak references and
 * clears out the dead ones at the next `show`.
 */
#include "ui/TipsManager.h"

#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/TickManager.h"
#include "core/YuyanbaoManager.h"
#include "data/records/GlobalData.h"
#include "ui/ContainerManager.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr std::size_t MAX_TIPS = 3;
constexpr int LIFE_TICKS = 120;
constexpr int FADE_TICKS = 20;
/// Where a tip appears, as a share of the screen's height.
constexpr double START_HEIGHT = 0.66;
constexpr double FIRST_RISE = 24;
constexpr double LINE_SPACING = 42;
/// The share of the way left that a tip rises in a tick.
constexpr double EASING = 0.2;
constexpr double SIDE_MARGIN = 24;

} // namespace

class QuickTip::View : public Node {
public:
    explicit View(std::string_view text)
        : _widget(addChild(globalManager.ccCreator->newJsonWidget("quickTip")))
        , _label(globalManager.ccCreator->getChild<Label>(_widget, "text"))
        , _restingY(globalData.GAME_HEIGHT * START_HEIGHT + FIRST_RISE)
    {
        // Comes before the board is sized, because the board's width is the label's width with
        // this text plus 24 on either side.
        _label.setString(text);
        Node& board = globalManager.ccCreator->getChild(_widget, "board");
        board.setSize({_label.getSize().width + 2 * SIDE_MARGIN, board.getSize().height});
        setPosition(globalData.GAME_WIDTH / 2, _restingY - FIRST_RISE);
        globalManager.tickManager->addTick<&View::tick>(this);
    }

    const std::string& getText() const { return _label.getString(); }

    /// Makes room for a newer tip.
    void pushUp() { _restingY += LINE_SPACING; }

private:
    void tick()
    {
        // Goes a fifth of the way left in each tick: of the first 24 it takes 4.8, then 3.84.
        // `pushUp` only moves the goal, so a tip pushed while rising glides on without a jump.
        setPositionY(getPosition().y + (_restingY - getPosition().y) * EASING);
        // Counts down and fades in one step. The result is 255 or more while at least 20 ticks are
        // left, then falls to 127.5 at 10 and 0 at the end.
        setOpacity(255.0 * --_ticksLeft / FADE_TICKS);
        if (_ticksLeft == 0)
            dispose();
    }

    // Has to stay declared before `_label`, which is looked up inside it during construction.
    Node& _widget;
    Label& _label;
    double _restingY;
    int _ticksLeft = LIFE_TICKS;
};

void QuickTip::show(std::string_view text)
{
    // Has to come first: ended tips must not count towards the limit, and the loop below uses
    // every reference without a check.
    std::erase_if(_views, [](const Weak<View>& view) { return !view; });
    // A tip that comes while three are showing is dropped, not queued.
    if (text.empty() || _views.size() >= MAX_TIPS || !globalData.isShowQuickTip)
        return;

    for (const Weak<View>& view : _views)
        view->pushUp();
    _views.emplace_back(
        globalManager.containerManager->tipContainer.addChild(makeOwned<View>(text), TipDepth::quickTip));
}

void QuickTip::showKey(const std::string& key)
{
    show(globalManager.yuyanbaoManager->getYuyanbao(key));
}

void QuickTip::showKey(const std::string& key, std::string_view value)
{
    show(fillText(globalManager.yuyanbaoManager->getYuyanbao(key), value));
}

std::vector<std::string> QuickTip::getTexts() const
{
    std::vector<std::string> texts;
    // Tips that ended since the last `show` are still listed, so each reference is checked.
    for (const Weak<View>& view : _views) {
        if (view)
            texts.push_back(view->getText());
    }
    return texts;
}

} // namespace nuvo
