/*
 * Plays the client on a fuzzer's bytes, with a hostile server at the other end. After the
 * start-up, each round takes one move from a weighted table: time passes, a reply arrives,
 * something is touched, or a setting or the connection changes. In each frame the server answers
 * first, and then the clock and the client go on. The game ends when the input or the frames run
 * out, after a last stretch in which the final moves can take effect.
 */
#include "fuzz/Play.h"

#include "core/TriggerManager.h"
#include "data/records/GameSetting.h"
#include "engine/Button.h"
#include "fuzz/CheckingRenderer.h"
#include "fuzz/HostileServer.h"
#include "fuzz/TinyWorld.h"
#include "scene/core/SceneModule.h"
#include "scene/objects/records/SceneGlobals.h"
#include "support/TestClient.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

constexpr double FRAME = 1000.0 / 60;
/// From the start-up scene to a map without its veil.
constexpr int OPENING_FRAMES = 60;
/// Keeps one input short, whatever it asks for.
constexpr int MAX_FRAMES = 2500;

// Goes through the tree depth first and leaves out the start node. A hidden child hides its whole
// branch, but one that takes no touch may still have children that do.
void collectTouchable(const Node& node, std::vector<const Node*>& found)
{
    for (const Node* child : node.getChildren()) {
        if (child->isVisible() && child->isTouchEnabled())
            found.push_back(child);
        if (child->isVisible())
            collectTouchable(*child, found);
    }
}

class Play {
public:
    Play(FuzzInput& input, const std::string& writable)
        : _input(input)
        , _game({.resources = TinyWorld::getResources().path(), .writable = writable, .renderer = &_renderer})
        , _server(input, _game.server)
    {
    }

    void run()
    {
        using Move = void (Play::*)();
        // 12 of the 32 places are replies and 6 are waits. As 32 divides 256, a byte gives each
        // place the same chance.
        static constexpr Move MOVES[] = {
            &Play::wait,      &Play::wait,      &Play::wait,      &Play::wait,      &Play::wait,
            &Play::wait,      &Play::reply,     &Play::reply,     &Play::reply,     &Play::reply,
            &Play::reply,     &Play::reply,     &Play::reply,     &Play::reply,     &Play::reply,
            &Play::reply,     &Play::reply,     &Play::reply,     &Play::tapObject, &Play::tapObject,
            &Play::tapObject, &Play::tapWidget, &Play::tapWidget, &Play::tapWidget, &Play::tapAnywhere,
            &Play::drag,      &Play::pressKey,  &Play::pressKey,  &Play::steer,     &Play::followLink,
            &Play::autoFight, &Play::disturb,
        };

        // The start-up has no game to be played yet.
        if (!_game.start())
            return;
        frames(_input.oneIn(16) ? 1 : OPENING_FRAMES, FRAME);
        // A move takes at least the byte that picks it, so the input runs out even if no frames
        // pass. The limit is looked at between moves, so a long wait may overrun it.
        while (!_input.isSpent() && _framesLeft > 0) {
            const Move move = _input.pick(MOVES);
            (this->*move)();
        }
        frames(OPENING_FRAMES, FRAME);
    }

private:
    void frames(int count, double milliseconds)
    {
        for (int i = 0; i < count; ++i, --_framesLeft) {
            if (!_serverIsDeaf)
                _server.answerRequests();
            _game.clock.advance(milliseconds);
            _game.client.update();
        }
        _game.client.draw();
    }

    // Braces are evaluated from left to right, so x takes the first byte with any compiler. The
    // point lies between 0 and 956.25 across and 0 and 637.5 in y.
    Point pickScreenPoint() { return {_input.byte() * 3.75, _input.byte() * 2.5}; }

    void wait()
    {
        constexpr int COUNTS[] = {1, 1, 2, 3, 6, 12, 35, 70};
        constexpr double LENGTHS[] = {FRAME, FRAME, FRAME, FRAME, FRAME, 2 * FRAME, 100, 100, 0, 5, 1000, 20000};
        const int count = _input.pick(COUNTS);
        frames(count, _input.pick(LENGTHS));
        // An alert that stayed would keep every tap from the game.
        if (globalManager.containerManager->isLostConnectionAlertShown() && !_input.oneIn(3)) {
            if (const Button* button = _game.find<Button>("btnOk"))
                _game.tap(*button);
        }
    }

    void reply() { _server.sendAnything(); }

    void tapObject()
    {
        constexpr Point BODY{0, 30};
        // There may be no views, and `pick` cannot take an empty list, as it divides by the size.
        const auto views = globalManager.containerManager->sceneObjContainer.getChildren();
        if (!views.empty())
            _game.tap(_input.pick(views)->convertToWorldSpace({}) + BODY);
    }

    void tapWidget()
    {
        std::vector<const Node*> widgets;
        collectTouchable(*_game.engine().director.getRunningScene(), widgets);
        if (!widgets.empty())
            _game.tap(*_input.pick(widgets));
    }

    void tapAnywhere() { _game.tap(pickScreenPoint()); }

    /// The finger may stay down while the world goes on.
    void drag()
    {
        for (int count = 1 + _input.below(3); count > 0; --count) {
            // The step counts on across calls: after two touches with phases 0 and 1, the next
            // call begins with 2.
            const TouchPhase phase{_dragStep++ % 3};
            _game.touch(phase, pickScreenPoint());
        }
    }

    void pressKey()
    {
        constexpr Key KEYS[] = {Key::space, Key::space, Key::digit, Key::digit, Key::digit, Key::escape};
        const Key key = _input.pick(KEYS);
        _game.press(key, _input.below(6));
    }

    void steer()
    {
        const Key key{_input.below(4)};
        _game.key({key, true});
        // The key is held while time passes, and one time in eight it stays down for the moves
        // after.
        wait();
        if (!_input.oneIn(8))
            _game.key({key, false});
    }

    /// As a tap on a link does, wherever it stands.
    void followLink()
    {
        const TriggerInfo link = TriggerInfo::parseString(fields::pickLink(_input));
        globalManager.triggerManager->handlerList({&link, 1});
    }

    void autoFight() { bus().dispatchEvent(GlobalEventType::trigger_hangUp, !_input.oneIn(4)); }

    void disturb()
    {
        constexpr int SETTINGS = static_cast<int>(Setting::musicToggle) + 1;
        // Numbers below SETTINGS flip a setting. Of the four above, two concern the server's
        // hearing and two cut the connection.
        if (const int choice = _input.below(SETTINGS + 4); choice < SETTINGS) {
            globalData.gameSetting->setValue(Setting{choice}, !globalData.gameSetting->getValue(Setting{choice}));
        } else if (choice < SETTINGS + 2) {
            // The first of the two numbers flips deafness, and the second ends it.
            _serverIsDeaf = choice == SETTINGS && !_serverIsDeaf;
        } else {
            _game.server.reachable = !_input.oneIn(8);
            _game.server.hangUp();
        }
    }

    FuzzInput& _input;
    // The order of these members matters: the client gets the renderer's address, and the server
    // gets the client's transport. Members are built from top to bottom and destroyed in reverse.
    CheckingRenderer _renderer;
    TestClient _game;
    HostileServer _server;
    int _framesLeft = MAX_FRAMES;
    int _dragStep = 0;
    bool _serverIsDeaf = false;
};

} // namespace

void play(FuzzInput& input, const std::string& writable)
{
    Play(input, writable).run();
}

} // namespace nuvo
