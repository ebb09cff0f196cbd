/*
 * Feeds presses, moves, keys and activation straight into a 400 by 300 stage and checks which
 * object a point belongs to, which events follow and who may cancel a default action. The stage
 * remembers the object under the pointer and the one that was pressed, so the events of one call
 * depend on the calls before it. Expected lists give the exact order, and tests that use one stage
 * for several steps clear their record in between. Key and activation events are also observed on
 * the application object, which is reached through a static call and not through the stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/NativeApplication.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/StageFixture.h"

using namespace runtime;

namespace {

// The rectangle is drawn from the sprite's own origin and then placed by x and y, so rotating or
// scaling it works about its top left corner.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// A point on nothing gives the stage itself and not null, which is why a miss is expected as
// "stage".
std::string nameAt(Stage& stage, double x, double y) {
    return stage.pointerTargetAt({x, y})->name();
}

class Pointer : public support::StageFixture {
  protected:
    Pointer() : StageFixture(400, 300) {}
};

}  // namespace

TEST_F(Pointer, HitTestingHonoursTransformsMasksVisibilityAndFlags) {
    struct Case {
        const char* what;
        // Called after the target and its parent are on the stage. It gets the parent as well,
        // because a mask has to be added beside the target and some cases change only the parent.
        std::function<void(Sprite& target, Sprite& parent)> setUp;
        double x, y;
        const char* expected;
    };
    // The target is a 100 x 40 box at (100, 100) inside "parent" (at the origin, no drawing).
    auto stripMask = [](Sprite& t, Sprite& p) {  // shows x 140 to 160 only
        // Covers x 140 to 160 and y 90 to 190. The target keeps its own area of x 100 to 200, so
        // (110, 120) is on the target but outside the mask.
        auto m = box("mask", 140, 90, 20, 100);
        p.addChild(m);
        t.setMask(m);
    };
    // With a rotation of 90 degrees the box covers x 60 to 100 and y 100 to 200, so (80, 180) hits
    // it and (150, 120) no longer does.
    const Case cases[] = {
        {"plain hit", [](Sprite&, Sprite&) {}, 150, 120, "target"},
        {"plain miss", [](Sprite&, Sprite&) {}, 250, 120, "stage"},
        {"rotated 90 degrees: the box now runs down from (100, 100)",
         [](Sprite& t, Sprite&) { t.setRotation(90); }, 80, 180, "target"},
        {"rotated: the old place is empty", [](Sprite& t, Sprite&) { t.setRotation(90); }, 150, 120,
         "stage"},
        {"scaled by 2 (and non-uniformly)",
         [](Sprite& t, Sprite&) {
             // Doubled, the box reaches from x 100 to 300, and halved in height from y 100 to 120.
             // The point (290, 110) is inside only because of both placement and scale.
             t.setScaleX(2);
             t.setScaleY(0.5);
         },
         290, 110, "target"},
        {"scaled: below the squashed box", [](Sprite& t, Sprite&) { t.setScaleY(0.5); }, 150, 125,
         "stage"},
        {"scaled to zero: nothing of it takes presses, where it stood or at its origin",
         [](Sprite& t, Sprite&) { t.setScaleX(0); }, 50, 20, "stage"},
        {"invisible", [](Sprite& t, Sprite&) { t.setVisible(false); }, 150, 120, "stage"},
        {"invisible parent", [](Sprite&, Sprite& p) { p.setVisible(false); }, 150, 120, "stage"},
        {"alpha 0 still takes presses", [](Sprite& t, Sprite&) { t.setAlpha(0); }, 150, 120,
         "target"},
        {"mask covers the point", stripMask, 150, 120, "target"},
        {"mask leaves the point out", stripMask, 110, 120, "stage"},
        {"a mask scaled to zero shows nothing",
         [](Sprite& t, Sprite& p) {
             // Unscaled, this mask would cover the tested point. Flattened, it has no area, and
             // the target must then take no presses at all instead of being treated as unmasked.
             auto m = box("mask", 0, 0, 300, 300);
             m->setScaleY(0);
             p.addChild(m);
             t.setMask(m);
         },
         150, 120, "stage"},
        {"mouse disabled: the press goes through",
         [](Sprite& t, Sprite&) { t.setMouseEnabled(false); }, 150, 120, "stage"},
        {"mouse children off: the parent takes it",
         [](Sprite&, Sprite& p) { p.setMouseChildren(false); }, 150, 120, "parent"},
        {"parent disabled, child enabled: the child still takes it",
         [](Sprite&, Sprite& p) { p.setMouseEnabled(false); }, 150, 120, "target"},
        {"a shape on top belongs to its sprite",
         [](Sprite& t, Sprite&) {
             // The circle's centre is (50, 20) in the target, which is (150, 120) on the stage.
             // The hit is on the shape, but the answer must be the sprite that holds it.
             auto s = std::make_shared<Shape>();
             s->graphics().beginFill(0);
             s->graphics().drawCircle(50, 20, 10);
             t.addChild(s);
         },
         150, 120, "target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new tree, so masks and flags from the case before cannot affect it.
        stage->removeChildren();
        auto parent = std::make_shared<Sprite>();
        parent->setName("parent");
        auto target = box("target", 100, 100, 100, 40);
        parent->addChild(target);
        stage->addChild(parent);
        c.setUp(*target, *parent);
        EXPECT_EQ(nameAt(*stage, c.x, c.y), c.expected);
    }
}

TEST_F(Pointer, HitTestPointAgainstBoundsAndShape) {
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0xFF0000);
    ring->graphics().drawCircle(50, 50, 50);
    ring->graphics().drawCircle(50, 50, 25);  // even-odd: a hole
    stage->addChild(ring);
    // The last argument chooses between the bounds and the drawn shape. The centre is inside the
    // bounds but in the hole, so the two answers differ.
    EXPECT_TRUE(ring->hitTestPoint(50, 50, false));
    EXPECT_FALSE(ring->hitTestPoint(50, 50, true));
    // This point is 40 from the centre, between the radii 25 and 50, so it lies on the ring.
    EXPECT_TRUE(ring->hitTestPoint(90, 50, true));
    // The corner point is about 68 from the centre: outside the circle, yet inside its bounds.
    EXPECT_TRUE(ring->hitTestPoint(2, 2, false));
    EXPECT_FALSE(ring->hitTestPoint(2, 2, true));
    EXPECT_TRUE(ring->hitTestPoint(100, 100, false));  // the bounds' edges count
    ring->setVisible(false);
    // The same point hit the shape above, so only the visibility makes the difference.
    EXPECT_FALSE(ring->hitTestPoint(90, 50, true));
    ring->setVisible(true);
    ring->setScaleX(0);  // flattened: its shape is nowhere
    EXPECT_FALSE(ring->hitTestPoint(90, 50, true));
}

TEST_F(Pointer, PressReleaseGivesDownUpClickOrReleaseOutside) {
    auto button = box("button", 10, 10, 50, 50);
    auto other = box("other", 100, 10, 50, 50);
    stage->addChild(button);
    stage->addChild(other);
    std::vector<std::string> seen;
    for (auto& o : {button, other}) {
        for (const char* type :
             {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
              MouseEvent::RELEASE_OUTSIDE, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
            o->addEventListener<MouseEvent>(type, [&seen, o = o.get()](MouseEvent& e) {
                // The position is local to the object that listens: x 20 on the stage is 10 in the
                // button, which stands at 10.
                seen.push_back(o->name() + " " + e.type() + " " + std::to_string(int(e.localX)));
            });
    }
    // No move came before this press, so the press itself has to send the rollOver first.
    stage->pointerPress(20, 30);
    stage->pointerRelease(25, 30);
    EXPECT_EQ(seen, (std::vector<std::string>{"button rollOver 10", "button mouseDown 10",
                                              "button mouseUp 15", "button click 15"}));
    seen.clear();

    stage->pointerPress(20, 30);
    stage->pointerMove(120, 30);
    // The release goes to the object under the pointer, and the pressed one hears releaseOutside.
    // Its local x is 120 - 10 = 110, beyond its width of 50. Neither gets a click.
    stage->pointerRelease(120, 30);
    EXPECT_EQ(seen, (std::vector<std::string>{"button mouseDown 10", "button rollOut 110",
                                              "other rollOver 20", "other mouseUp 20",
                                              "button releaseOutside 110"}));
    seen.clear();

    // A press that starts on nothing gives no click anywhere.
    stage->pointerPress(300, 200);
    // The pointer was still over "other" from the step before, so the press on nothing rolled it
    // out at 300 - 100 = 200. This release rolls it over again and gives a mouseUp, but no click.
    stage->pointerRelease(120, 30);
    EXPECT_EQ(seen, (std::vector<std::string>{"other rollOut 200", "other rollOver 20",
                                              "other mouseUp 20"}));
}

TEST_F(Pointer, StagePressesBubbleAndListenersMayRemoveTheTarget) {
    auto row = box("row", 0, 0, 100, 20);
    stage->addChild(row);
    int stageDowns = 0;
    stage->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++stageDowns; });
    row->addEventListener(MouseEvent::MOUSE_DOWN,
                          [&, raw = row.get()](Event&) { stage->removeChild(raw); });
    // The listener above captures a raw pointer for the same reason the local one is reset below:
    // the stage must be the sole lasting owner, so that removing the row really destroys it.
    std::weak_ptr<Sprite> weak = row;
    row.reset();
    stage->pointerPress(10, 10);
    EXPECT_EQ(stageDowns, 1);  // the path was fixed before the row went
    // After the press the stage keeps no owning pointer to the row, although it was the pressed
    // object.
    EXPECT_TRUE(weak.expired());
    stage->pointerRelease(10, 10);  // the pressed object is gone: no click, no crash
    EXPECT_EQ(nameAt(*stage, 10, 10), "stage");
}

TEST_F(Pointer, HandCursorFollowsButtonMode) {
    auto tap = box("tap", 0, 0, 50, 50);
    tap->setButtonMode(true);
    stage->addChild(tap);
    stage->pointerMove(10, 10);
    EXPECT_TRUE(stage->handCursorShown());
    stage->pointerMove(100, 100);
    EXPECT_FALSE(stage->handCursorShown());
    // Button mode stays on, so this flag alone is enough to hide the hand.
    tap->setUseHandCursor(false);
    stage->pointerMove(10, 10);
    EXPECT_FALSE(stage->handCursorShown());
}

TEST_F(Pointer, BackKeyRunsTheDefaultActionUnlessPrevented) {
    int backs = 0;
    stage->setBackAction([&] { ++backs; });
    std::vector<uint32_t> keys;
    auto& app = NativeApplication::nativeApplication();
    // The listeners capture locals of this test, while the application is not owned by it, so
    // their handles are collected in a group that lives as long as the test.
    ListenerGroup group;
    // Captured by reference, so changing it later switches the same listener from cancelling to
    // letting the key through.
    bool consume = true;
    group += app.addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        keys.push_back(e.keyCode);
        if (e.keyCode == Keyboard::BACK && consume) e.preventDefault();
    });
    stage->keyDown(Keyboard::BACK);
    EXPECT_EQ(backs, 0);
    consume = false;
    stage->keyDown(Keyboard::BACK);
    EXPECT_EQ(backs, 1);
    // An ordinary key reaches the listener but never triggers the back action.
    stage->keyDown(Keyboard::A, 'a');
    EXPECT_EQ(backs, 1);
    // Back presses arrive as ESCAPE, and the listener also recognises them as BACK, so the two
    // names stand for the same code.
    EXPECT_EQ(keys, (std::vector<uint32_t>{Keyboard::ESCAPE, Keyboard::ESCAPE, Keyboard::A}));

    // Listeners on the stage can consume it as well.
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    // The application listener no longer cancels anything here, so the unchanged count is due to
    // the stage's listener.
    stage->keyDown(Keyboard::BACK);
    EXPECT_EQ(backs, 1);
}

TEST_F(Pointer, ActivateAndDeactivateReachTheApplicationAndDisplayObjects) {
    std::vector<std::string> seen;
    ListenerGroup group;
    auto& app = NativeApplication::nativeApplication();
    group += app.addEventListener(DisplayEvent::ACTIVATE, [&](Event&) { seen.push_back("app+"); });
    group +=
        app.addEventListener(DisplayEvent::DEACTIVATE, [&](Event&) { seen.push_back("app-"); });
    // Never added to any parent, yet it must hear the activation: the event is sent to display
    // objects wherever they are.
    auto offStage = std::make_shared<Sprite>();
    offStage->addEventListener(DisplayEvent::ACTIVATE, [&](Event&) { seen.push_back("sprite+"); });
    stage->setActive(true);
    stage->setActive(true);  // no change, no event
    stage->setActive(false);
    // The application hears of it before the sprite. The sprite listens only for activation, so
    // the deactivation leaves a single entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"app+", "sprite+", "app-"}));
}
