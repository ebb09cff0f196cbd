/*
 * Builds small trees of sprites and shapes on a 200 by 100 stage and checks how events travel
 * through them, which events a change of parent sends, how child lists behave, and how transforms
 * feed coordinates, bounds and sizes. The event tests register listeners that append strings to a
 * vector, then compare it with the full expected list, so a missing, extra or reordered call
 * fails. Several tests clear that vector and go on with the same tree, so their later steps depend
 * on the earlier ones. Others drop owners in the middle of a dispatch and watch weak pointers to
 * see when an object really goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/StageFixture.h"

using namespace runtime;

namespace {

// The caller holds the sole reference until the sprite is added to a parent. The lifetime tests
// count on that when they reset their own pointer.
std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Records "<object>:<phase>" for every listener call.
struct Trace {
    std::vector<std::string> calls;
    // The listener keeps a pointer to this trace and a reference to the object, so both must still
    // exist whenever an event of that type is dispatched.
    void listen(DisplayObject& o, const std::string& type, bool capture) {
        o.addEventListener(
            type,
            [this, &o, capture](Event& e) {
                // The number is the event phase: 1 on the way down, 2 at the target, 3 on the way
                // up. A capture listener on "a" therefore logs "a:capture1", and its plain
                // listener logs "a:3".
                calls.push_back(o.name() + (capture ? ":capture" : ":") +
                                std::to_string(static_cast<int>(e.eventPhase())));
            },
            capture);
    }
};

class DisplayTree : public support::StageFixture {
  protected:
    DisplayTree() : StageFixture(200, 100) {}
};

}  // namespace

TEST_F(DisplayTree, EventTravelsCaptureTargetBubble) {
    auto a = named("a"), b = named("b"), c = named("c");
    stage->addChild(a);
    a->addChild(b);
    b->addChild(c);
    Trace t;
    for (DisplayObject* o :
         {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(a.get()),
          static_cast<DisplayObject*>(b.get()), static_cast<DisplayObject*>(c.get())}) {
        // Both kinds go on every object, the target included. The expected list has "c:2" but no
        // capture entry for c, which shows that capture listeners are not called at the target
        // itself.
        t.listen(*o, "ping", true);
        t.listen(*o, "ping", false);
    }
    Event e("ping", true);
    c->dispatchEvent(e);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"stage:capture1", "a:capture1", "b:capture1",
                                                 "c:2", "b:3", "a:3", "stage:3"}));
    // The target stays c after the dispatch, although the stage was the last object to hear the
    // event.
    EXPECT_EQ(e.target(), c.get());

    t.calls.clear();
    c->dispatchEvent(Event("ping", false));  // no bubbling: capture and target only
    EXPECT_EQ(t.calls,
              (std::vector<std::string>{"stage:capture1", "a:capture1", "b:capture1", "c:2"}));
}

TEST_F(DisplayTree, StopPropagationFinishesTheCurrentObjectStopImmediateDoesNot) {
    auto a = named("a"), b = named("b");
    stage->addChild(a);
    a->addChild(b);
    std::vector<std::string> calls;
    b->addEventListener("press", [&](Event& e) {
        calls.push_back("b1");
        e.stopPropagation();
    });
    // Registered after b1 on the same object, so it is still due when b1 stops the event. It must
    // run, while the listener on the parent must not.
    b->addEventListener("press", [&](Event&) { calls.push_back("b2"); });
    a->addEventListener("press", [&](Event&) { calls.push_back("a"); });
    b->dispatchEvent(Event("press", true));
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "b2"}));

    // The overlay case: a press handler stops its own later listeners and the ancestors.
    calls.clear();
    auto overlay = named("overlay");
    a->addChild(overlay);
    overlay->addEventListener("press", [&](Event& e) {
        calls.push_back("o1");
        e.stopImmediatePropagation();
    });
    overlay->addEventListener("press", [&](Event&) { calls.push_back("o2"); });
    overlay->dispatchEvent(Event("press", true));
    // The listener on a from the first part is still registered for "press", so the single entry
    // proves both that o2 was skipped and that the event did not climb to a.
    EXPECT_EQ(calls, std::vector<std::string>{"o1"});

    // A capture listener that stops the event keeps it from the target.
    calls.clear();
    // The last argument makes this a capture listener, so it runs on the way down, before b as the
    // target is reached.
    a->addEventListener(
        "tap", [&](Event& e) { e.stopPropagation(); }, true);
    b->addEventListener("tap", [&](Event&) { calls.push_back("b"); });
    b->dispatchEvent(Event("tap", true));
    EXPECT_TRUE(calls.empty());
}

TEST_F(DisplayTree, PathIsFixedAndObjectsSurviveListenersThatDropThem) {
    auto a = named("a"), b = named("b");
    stage->addChild(a);
    a->addChild(b);
    // Watches b without owning it, so the end of the test can tell whether anything still holds
    // it.
    std::weak_ptr<Sprite> weakB = b;
    std::vector<std::string> calls;
    b->addEventListener("go", [&](Event&) {
        calls.push_back("b");
        // The child is removed before the local pointer is reset, because the call still needs a
        // non-null a.
        stage->removeChild(a);  // the whole branch goes, and the last owner of b with it
        a.reset();
    });
    stage->addEventListener("go", [&](Event&) { calls.push_back("stage"); });
    // From here the parent a is the only lasting owner of b.
    b.reset();
    // The temporary from lock() keeps b alive until this statement ends and no longer, so the weak
    // pointer can be checked right after it. The stage still hears the event although b is no
    // longer below it by then.
    weakB.lock()->dispatchEvent(Event("go", true));
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "stage"}));
    EXPECT_TRUE(weakB.expired());
}

TEST_F(DisplayTree, AddedAndRemovedEventsReachTheSubtreeOnTheStage) {
    auto branch = named("branch"), leaf = named("leaf");
    branch->addChild(leaf);
    std::vector<std::string> calls;
    // The listeners capture raw pointers. A shared pointer stored in an object's own listener
    // would make the object own itself and never be freed.
    for (auto& o : {branch, leaf}) {
        for (const char* type : {DisplayEvent::ADDED, DisplayEvent::REMOVED,
                                 DisplayEvent::ADDED_TO_STAGE, DisplayEvent::REMOVED_FROM_STAGE})
            o->addEventListener(type, [&calls, o = o.get(), type](Event& e) {
                // An event sent to the leaf may also pass through the branch. Comparing the target
                // logs an event only at the object it was sent to.
                if (e.target() == o) calls.push_back(o->name() + " " + type);
            });
    }
    auto off = named("off");
    off->addChild(branch);  // not on the stage: only "added"
    EXPECT_EQ(calls, std::vector<std::string>{"branch added"});
    calls.clear();

    // The branch is told of its own removal and addition, but the leaf hears only the stage event,
    // since its parent did not change.
    stage->addChild(branch);  // taken from "off" first
    EXPECT_EQ(off->numChildren(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"branch removed", "branch added",
                                               "branch addedToStage", "leaf addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());
    calls.clear();

    stage->addChild(named("top"));
    stage->addChild(branch);  // already a child: moved to the top without events
    // The list was branch, top. Moving the branch to the end gives top, branch, so its index is 1.
    EXPECT_EQ(stage->getChildIndex(branch.get()), 1);
    EXPECT_TRUE(calls.empty());

    stage->removeChild(branch);
    EXPECT_EQ(calls, (std::vector<std::string>{"branch removed", "branch removedFromStage",
                                               "leaf removedFromStage"}));
    // The leaf is still a child of the branch, but it loses its stage along with it.
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(branch->parent(), nullptr);
}

TEST_F(DisplayTree, ChildListOperations) {
    auto p = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    p->addChild(a);
    p->addChild(b);
    p->addChildAt(c, 0);  // c a b
    EXPECT_EQ(p->getChildAt(0), c);
    EXPECT_EQ(p->getChildByName("b"), b);
    EXPECT_EQ(p->getChildByName("missing"), nullptr);
    // The index is the final position: taking c out of "c a b" and putting it at 2 gives "a b c".
    p->setChildIndex(c.get(), 2);  // a b c
    EXPECT_EQ(p->getChildIndex(c.get()), 2);
    p->swapChildren(a.get(), c.get());  // c b a
    EXPECT_EQ(p->getChildAt(0), c);
    // An object counts as containing itself, but a child does not contain its parent.
    EXPECT_TRUE(p->contains(p.get()));
    EXPECT_FALSE(a->contains(p.get()));
    // Index 1 holds b, so "c a" remains. That makes 2 the first index out of range below, and b no
    // longer a child that could be removed.
    p->removeChildAt(1);
    EXPECT_EQ(p->numChildren(), 2);
    EXPECT_THROW(p->getChildAt(2), std::out_of_range);
    EXPECT_THROW(p->setChildIndex(a.get(), -1), std::out_of_range);
    EXPECT_THROW(p->removeChild(b.get()), std::invalid_argument);
    EXPECT_THROW(a->addChild(p), std::invalid_argument);  // an ancestor into its descendant
    EXPECT_THROW(p->addChild(stage), std::invalid_argument);
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    // A match of rfind at position 0 means the default name starts with "instance".
    EXPECT_EQ(std::make_shared<Sprite>()->name().rfind("instance", 0), 0u);
}

TEST_F(DisplayTree, EnterFrameReachesEveryObjectOnManualFrames) {
    auto onStage = named("on"), offStage = named("off");
    stage->addChild(onStage);
    std::weak_ptr<Sprite> weakOn = onStage;
    int on = 0, off = 0;
    onStage->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++on; });
    offStage->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) {
        // Objects made and dropped inside a frame listener do no harm.
        auto temp = std::make_shared<Sprite>();
        temp->addEventListener(DisplayEvent::ENTER_FRAME, [](Event&) {});
        // On the second frame the stage and the test both let go of the sprite while the event is
        // still being delivered.
        if (++off == 2) {
            stage->removeChildren();
            onStage.reset();
        }
    });
    // Four frames at 60 a second take about 66.7 ms. The extra millisecond keeps rounding from
    // losing the last one.
    loop.advance(1000.0 / 60 * 4 + 1);
    EXPECT_EQ(off, 4);  // off the stage, yet every frame
    // The count is 1 or 2, depending on whether the sprite hears the second frame before the other
    // listener drops it.
    EXPECT_GE(on, 1);
    EXPECT_LE(on, 2);
    EXPECT_TRUE(weakOn.expired());
}

TEST_F(DisplayTree, CoordinatesAndBoundsFollowTheTransforms) {
    auto outer = named("outer");
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    auto inner = std::make_shared<Shape>();
    inner->graphics().beginFill(0xFF0000);
    inner->graphics().drawRect(0, 0, 10, 20);
    inner->setRotation(90);
    inner->setX(5);
    outer->addChild(inner);
    stage->addChild(outer);

    // (10, 0) turns to (0, 10), moves to (5, 10), doubles in x to (10, 10), lands at (110, 60).
    Point g = inner->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 110, 1e-9);
    EXPECT_NEAR(g.y, 60, 1e-9);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    // Rotation puts the rectangle at x -20 to 0 and y 0 to 10. Adding 5 gives x -15 to 5, doubling
    // -30 to 10, and adding 100 gives 70 to 110, hence a width of 40.
    Rectangle r = inner->getBounds(stage.get());
    EXPECT_NEAR(r.x, 70, 1e-9);  // x from 5 - 20 = -15, doubled, + 100
    EXPECT_NEAR(r.width, 40, 1e-9);
    EXPECT_NEAR(r.height, 10, 1e-9);
    EXPECT_NEAR(outer->width(), 40, 1e-9);
    EXPECT_DOUBLE_EQ(inner->rotation(), 90);
    // A turn of 270 degrees reads back as the equal turn of -90.
    inner->setRotation(270);
    EXPECT_DOUBLE_EQ(inner->rotation(), -90);
}

TEST_F(DisplayTree, SettingWidthOrHeightRescales) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 200, 100);
    // The drawing is 200 wide, so the scale becomes 1280 / 200 = 6.4, and the vertical scale is
    // left alone.
    s->setWidth(1280);  // a splash fitted to the screen's width
    EXPECT_DOUBLE_EQ(s->scaleX(), 6.4);
    EXPECT_DOUBLE_EQ(s->scaleY(), 1);
    s->setScaleY(s->scaleX());
    EXPECT_DOUBLE_EQ(s->height(), 640);
    s->setHeight(720);  // then stretched to its height
    EXPECT_DOUBLE_EQ(s->scaleY(), 7.2);
    EXPECT_DOUBLE_EQ(s->width(), 1280);

    s->setScaleX(-1);
    // 50 / 200 gives 0.25, and the sign of the old scale is kept.
    s->setWidth(50);  // a flipped object stays flipped
    EXPECT_DOUBLE_EQ(s->scaleX(), -0.25);

    auto empty = std::make_shared<Sprite>();
    // An empty sprite has no width to divide by, so its scale stays as it was.
    empty->setWidth(100);  // nothing to scale
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);

    // Tweened as properties, the matrix entries included.
    double v = 0;
    EXPECT_TRUE(s->tweenGet("width", v));
    EXPECT_DOUBLE_EQ(v, 50);
    s->tweenSet("tx", 12);
    EXPECT_DOUBLE_EQ(s->x(), 12);
    // An unknown property name is reported by the return value.
    EXPECT_FALSE(s->tweenGet("colour", v));
}

TEST_F(DisplayTree, ListenersOfARemovalMayRemoveOrMoveTheChildAgain) {
    struct Case {
        const char* what;
        const char* type;
        bool moveElsewhere;
    };
    const Case cases[] = {
        {"removed again from its removed listener", DisplayEvent::REMOVED, false},
        {"removed again from its removed-from-stage listener", DisplayEvent::REMOVED_FROM_STAGE,
         false},
        {"moved to another container from its removed-from-stage listener",
         DisplayEvent::REMOVED_FROM_STAGE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage->removeChildren();
        auto from = named("from"), to = named("to"), child = named("child"), leaf = named("leaf");
        stage->addChild(from);
        stage->addChild(to);
        from->addChild(child);
        child->addChild(leaf);
        std::vector<std::string> calls;
        for (auto& o : {child, leaf})
            for (const char* type :
                 {DisplayEvent::REMOVED_FROM_STAGE, DisplayEvent::ADDED_TO_STAGE})
                o->addEventListener(type, [&calls, o = o.get(), type](Event& e) {
                    if (e.target() == o) calls.push_back(o->name() + " " + type);
                });
        int heard = 0;
        child->addEventListener(c.type, [&, raw = child.get()](Event& e) {
            // Events aimed at the leaf are ignored. The limit of 5 ends a removal that keeps
            // calling this listener, so such a failure shows as a wrong count and not as endless
            // recursion.
            if (e.target() != raw || ++heard > 5) return;
            // Adding needs an owning pointer, which sharedSelf() supplies from the raw one. The
            // other branch looks up the parent first, as it may already be cleared when this
            // listener runs.
            if (c.moveElsewhere)
                to->addChild(raw->sharedSelf());
            else if (raw->parent())
                raw->parent()->removeChild(raw);
        });
        from->removeChild(child);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(from->numChildren(), 0);
        if (c.moveElsewhere) {
            EXPECT_EQ(child->parent(), to.get());
            // The leaf gets no removedFromStage here: by the time its turn comes, the child is
            // already back on the stage under the other container.
            EXPECT_EQ(calls, (std::vector<std::string>{"child removedFromStage",
                                                       "child addedToStage", "leaf addedToStage"}));
        } else {
            EXPECT_EQ(child->parent(), nullptr);
            EXPECT_EQ(calls, (std::vector<std::string>{"child removedFromStage",
                                                       "leaf removedFromStage"}));
        }
    }
}
