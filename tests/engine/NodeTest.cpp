/*
 * Builds small node trees under a bare running scene and checks how they order, end, hit-test,
 * scroll and run timed steps. Touch listeners and callbacks append to the shared list heard, which
 * the tests compare with the expected notes. Time is advanced by hand through the scheduler. Nodes
 * end in two stages, dispose() first and freeDisposed() later, and some checks read a node between
 * the two.
 */
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NodeTest : public testing::Test, protected TestEngine {
protected:
    static Node& add(Node& parent, const std::string& name, int z = 0)
    {
        Node& node = parent.addChild(makeOwned<Node>(), z);
        node.setName(name);
        return node;
    }

    static std::string order(const Node& parent)
    {
        std::string names;
        for (const Node* child : parent.getChildren())
            names += child->getName();
        return names;
    }

    /// A square of 100 that notes its touches.
    Node& pad(Node& parent, const std::string& name, Point position, int z = 0)
    {
        Node& node = add(parent, name, z);
        node.setPosition(position);
        node.setSize({100, 100});
        node.setTouchEnabled(true);
        // The phase indexes the letters, so their order must match the enum's values: a touch that
        // begins on "a" is noted as "ab", a cancelled one as "ac".
        node.setTouchListener([this, name](const Touch& touch) { heard.push_back(name + "bmec"[int(touch.phase)]); });
        return node;
    }

    std::string takerAt(Point location)
    {
        heard.clear();
        tap(engine, location);
        // The first note names the taker. Cutting off its phase letter turns "panelb" into
        // "panel"; an empty result means that no pad heard the tap.
        return heard.empty() ? "" : heard[0].substr(0, heard[0].size() - 1);
    }

    void touch(TouchPhase phase, Point location) { engine.director.handleTouch({phase, location}); }

    Node& scene = engine.director.runScene(makeOwned<Node>());
    std::vector<std::string> heard;
};

TEST_F(NodeTest, ChildrenGoByZOrderAndThenByArrival)
{
    Node& a = add(scene, "a", 1);
    Node& b = add(scene, "b");
    add(scene, "c", 1);
    add(scene, "d", -1);
    EXPECT_EQ(order(scene), "dbac");

    a.setLocalZOrder(2);
    b.dispose();
    add(scene, "e");
    EXPECT_EQ(order(scene), "deca");
    // Back at z 1, a stands before c again: ties follow the order of adding, not the latest change
    // of z.
    a.setLocalZOrder(1);
    EXPECT_EQ(order(scene), "deac");
    EXPECT_EQ(scene.countNodes(), 5U);
}

TEST_F(NodeTest, AParentEndsWhatItOwnsAndLetsGoOfTheRest)
{
    Node borrowed;
    Node& parent = add(scene, "parent");
    const Weak<Node> grandchild = add(add(parent, "child"), "grandchild");
    const Weak<Node> moved = add(parent, "moved");
    parent.attach(borrowed);
    // Attaching an owned child elsewhere takes its ownership along, so it outlives parent and ends
    // with the removal at the bottom.
    scene.attach(*moved);
    {
        // A node on the stack leaves its parent when its scope closes, so child and borrowed make
        // up the 2.
        Node passing;
        parent.attach(passing);
    }
    EXPECT_EQ(parent.getChildrenCount(), 2U);

    parent.dispose();
    // A child added to a disposed node is disposed too. This must come before freeDisposed(),
    // while parent can still be used.
    EXPECT_TRUE(add(parent, "late").isDisposed());
    freeDisposed();
    EXPECT_FALSE(grandchild);
    EXPECT_FALSE(borrowed.isDisposed());
    EXPECT_EQ(borrowed.getParent(), nullptr);
    EXPECT_EQ(order(scene), "moved");

    moved->removeFromParent();
    EXPECT_FALSE(moved);
}

TEST_F(NodeTest, ANodeMayEndItsSiblingsAndItsParentAsItEnds)
{
    struct Jealous : Node {
        void onDispose() override
        {
            for (const Weak<Node>& victim : victims) {
                if (victim)
                    victim->dispose();
            }
            Node::onDispose();
        }
        std::vector<Weak<Node>> victims;
    };
    for (const bool fromChild : {true, false}) {
        Node& parent = add(scene, "parent");
        Node& sibling = add(parent, "sibling");
        Jealous& child = parent.addChild(makeOwned<Jealous>());
        // Ending child ends parent, which reaches child again while its onDispose() is still
        // running. Starting from parent enters the same circle from the other side.
        child.victims = {sibling, parent};
        (fromChild ? static_cast<Node&>(child) : parent).dispose();
        freeDisposed();
        EXPECT_EQ(scene.countNodes(), 1U);
    }
}

TEST_F(NodeTest, TheTopmostWillingNodeTakesATouch)
{
    pad(scene, "map", {}).setTouchArea(TouchArea::everywhere);
    Node& panel = pad(scene, "panel", {200, 200}, 1);
    pad(panel, "behind", {-50, 0}, -1);
    Node& front = pad(panel, "front", {50, 0});
    Node& turned = pad(scene, "turned", {600, 300});
    // The quarter turn sends the doubled side downwards, so the pad covers x 600 to 700 and y 100
    // to 300: (690, 110) hits and (690, 310) misses.
    turned.setRotation(90);
    turned.setScaleX(2);
    ScrollView& view = scene.addChild(makeOwned<ScrollView>(Size{50, 50}));
    pad(view, "clipped", {});

    const std::pair<Point, std::string> cases[]{
        {{160, 210}, "behind"}, {{210, 210}, "panel"}, {{260, 210}, "front"}, {{900, 600}, "map"},
        {{690, 110}, "turned"}, {{690, 310}, "map"},   {{40, 40}, "clipped"}, {{60, 40}, "map"},
    };
    for (const auto& [location, taker] : cases)
        EXPECT_EQ(takerAt(location), taker) << location.x << "," << location.y;

    front.setVisible(false);
    EXPECT_EQ(takerAt({260, 210}), "panel");
}

TEST_F(NodeTest, ATouchStaysWithItsNodeAndIsNoTapWhenEitherLeaves)
{
    Node& layer = add(scene, "layer");
    Node& a = pad(layer, "a", {});
    pad(scene, "z", {200, 0});

    touch(TouchPhase::began, {10, 10});
    touch(TouchPhase::moved, {210, 10});
    // Released over z, the touch still belongs to a, which hears a cancel instead of an end. The
    // move after it has no owner and goes unheard.
    touch(TouchPhase::ended, {210, 10});
    touch(TouchPhase::moved, {10, 10});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ab", "am", "ac"));

    touch(TouchPhase::began, {10, 10});
    layer.setVisible(false);
    touch(TouchPhase::ended, {10, 10});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ab", "ac"));

    layer.setVisible(true);
    touch(TouchPhase::began, {10, 10});
    a.dispose();
    freeDisposed();
    touch(TouchPhase::ended, {10, 10});
    EXPECT_THAT(heard, ElementsAre("ab"));
}

TEST_F(NodeTest, AButtonKeepsTapsFromTheMapEvenWhenDisabled)
{
    pad(scene, "map", {});
    Button& button = scene.addChild(makeOwned<Button>(engine));
    button.setSize({40, 40});
    button.setPosition(50, 50);
    int clicks = 0;
    // The handler ends its own button and then writes through its capture, so the closure has to
    // outlast dispose().
    button.setClickHandler([&] {
        button.dispose();
        ++clicks;
    });

    button.setEnabled(false);
    tap(engine, button);
    EXPECT_EQ(clicks, 0);
    button.setEnabled(true);
    tap(engine, button);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(NodeTest, ADragScrollsNoFurtherThanTheContent)
{
    ScrollView& view = scene.addChild(makeOwned<ScrollView>(Size{100, 100}));
    view.getInnerContainer().setSize({130, 100});
    touch(TouchPhase::began, {90, 50});
    touch(TouchPhase::moved, {70, 90});
    EXPECT_EQ(view.getInnerContainer().getPosition(), (Point{-20, 0}));
    // The finger is 90 left of its start, but the content stops at 100 - 130 = -30. It is no
    // higher than the view, so y stays 0.
    touch(TouchPhase::moved, {0, 0});
    EXPECT_EQ(view.getInnerContainer().getPosition(), (Point{-30, 0}));
}

TEST_F(NodeTest, AnActionRunsItsStepsInTimeAndMayEndItsNode)
{
    Node& node = add(scene, "splash");
    node.setOpacity(0);
    engine.scheduler.runAction(node, {ActionStep::fadeIn(1), ActionStep::delay(2), ActionStep::fadeOut(1),
                                      ActionStep::call([&] { node.dispose(); }), ActionStep::call([] { FAIL(); })});
    std::vector<int> opacities;
    // The updates end at 0.5, 1.5, 3.5 and 4 seconds: half faded in, waiting, half faded out,
    // done. Time left over from one step passes to the next. The first call runs in the update
    // that ends the fade, and once it disposes the node the second must not run.
    for (const double delta : {0.5, 1.0, 2.0, 0.5}) {
        engine.scheduler.update(delta);
        opacities.push_back(node.getOpacity());
    }
    EXPECT_THAT(opacities, ElementsAre(127, 255, 127, 0));
    EXPECT_TRUE(node.isDisposed());
    freeDisposed();
    engine.scheduler.update(1);
}

TEST_F(NodeTest, ACallbackMayUnscheduleItselfAndScheduleTheNext)
{
    Scheduler::Id first = 0;
    first = engine.scheduler.schedule(scene, [&](double) {
        // The callback goes on after removing itself, so its closure has to last until it returns.
        // What it schedules waits for the next update.
        engine.scheduler.unschedule(first);
        engine.scheduler.schedule(scene, [&](double) { heard.push_back("second"); });
        heard.push_back("first");
    });
    engine.scheduler.update(1);
    EXPECT_THAT(heard, ElementsAre("first"));
    engine.scheduler.update(1);
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

} // namespace
} // namespace nuvo
