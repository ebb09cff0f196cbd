/*
 * Exercises support::LayoutCheck by placing boxes, texts and buttons of known size on a 400 x 300
 * stage and counting the faults it reports. Tests register objects with piece, control or
 * uncovered, or let textsFit and knownButtons look through the stage, and then read faults().
 * Faults belong to the check that found them, so a test that rearranges the stage makes a new
 * check on it before counting again. In the table tests a row also clears the stage when it is
 * done, so that rows do not affect each other.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "support/LayoutCheck.h"
#include "support/StageFixture.h"

namespace {

using runtime::Sprite;

// The check member is initialised from *stage after the StageFixture base has been constructed, so
// there is a stage to dereference. A local named check inside a test hides this one.
class LayoutCheckTest : public support::StageFixture {
  protected:
    LayoutCheckTest() : StageFixture(400, 300) {}

    // The rectangle is filled without a line and starts at the sprite's own origin, so it spans
    // x..x+w by y..y+h in its parent. With onStage false the caller adds it to a parent, or leaves
    // it off the stage on purpose.
    std::shared_ptr<Sprite> box(double x, double y, double w, double h, bool onStage = true) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(0x336699);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        if (onStage) stage->addChild(s);
        return s;
    }
    support::LayoutCheck check{*stage};
};

TEST_F(LayoutCheckTest, FindsPiecesCutByTheEdgeOrLyingOverAnotherGroup) {
    struct Case {
        const char* what;
        double ax, ay, bx, by;
        bool sameGroup;
        size_t faults;
    };
    // Two 100 x 50 pieces.
    const Case cases[] = {
        {"apart", 0, 0, 200, 0, false, 0},
        {"edges touching", 0, 0, 100, 0, false, 0},
        {"one unit over: a stroke's half", 0, 0, 99, 0, false, 0},
        {"over each other", 0, 0, 60, 20, false, 1},
        {"over each other in one group", 0, 0, 60, 20, true, 0},
        {"cut at the right", 0, 0, 320, 0, false, 1},
        {"cut at the left and the bottom", 0, 0, -10, 260, false, 1},
        {"cut and over the other", 0, 0, -20, 10, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::LayoutCheck check(*stage);
        auto a = box(c.ax, c.ay, 100, 50);
        auto b = box(c.bx, c.by, 100, 50);
        // Overlap counts between different group names. At (60, 20) b spans 60..160 by 20..70 and
        // shares 40 x 30 units with a: one fault for seat and hand, none within seat. At x 99 the
        // shared strip is 1 unit wide and is let pass.
        check.piece("seat", a, "a").piece(c.sameGroup ? "seat" : "hand", b, "b");
        // A cut piece gives one fault however many edges cut it: at (-10, 260) b passes the left
        // edge and, reaching y 310, the bottom, and counts once. At (-20, 10) the cut and the
        // overlap with a count separately, hence 2.
        EXPECT_EQ(check.faults().size(), c.faults) << ::testing::PrintToString(check.faults());
        stage->removeChildren();
    }
}

// What does not show is a fault to name, and support::shows tells it apart the same way.
TEST_F(LayoutCheckTest, APieceThatDoesNotShowIsAFault) {
    auto hidden = box(0, 0, 50, 50);
    hidden->setVisible(false);
    auto parent = box(100, 0, 10, 10);
    // The child's own visible flag stays true; its parent hides it, so the check has to look at
    // the ancestors too.
    auto child = box(0, 0, 40, 40, false);
    parent->addChild(child);
    parent->setVisible(false);
    auto clear = box(200, 0, 10, 10);
    auto inClear = box(0, 0, 40, 40, false);
    clear->addChild(inClear);
    clear->setAlpha(0);
    auto off = box(0, 100, 50, 50, false);
    check.piece("a", hidden, "hidden")
        .piece("a", child, "in a hidden parent")
        .piece("a", inClear, "in a clear parent")
        .piece("a", off, "off");
    // A null piece is reported like the others and makes the fifth fault. The pieces share one
    // group and lie inside the stage, so neither overlap nor a cut adds to the count.
    check.piece("a", std::shared_ptr<Sprite>(), "null");
    EXPECT_EQ(check.faults().size(), 5u);
    for (const auto& f : check.faults())
        EXPECT_NE(f.find("does not show"), std::string::npos) << f;
    for (const auto& o : {hidden, child, inClear, off, std::shared_ptr<Sprite>()})
        EXPECT_FALSE(support::shows(o)) << (o ? o->name() : "null");
    parent->setVisible(true);
    EXPECT_TRUE(support::shows(child));
}

// A piece is as large as what shows of it: hidden children and a label's empty box add nothing.
TEST_F(LayoutCheckTest, APieceIsWhatShowsOfIt) {
    auto panel = box(0, 0, 100, 50);
    // If it counted, the panel would reach x 300 and run over the button, which starts at x 150.
    auto effect = box(0, 0, 300, 200, false);
    effect->setVisible(false);
    panel->addChild(effect);
    auto label = std::make_shared<runtime::TextField>();
    // The field's box spans 0..300 by 100..130 and would cross the button at 150..250 by 0..150.
    // Measured by its text, the label ends before x 120 and the two stay apart.
    label->setWidth(300);
    label->setHeight(30);
    label->setText("Đánh");
    label->setX(0);
    label->setY(100);
    stage->addChild(label);
    auto other = box(150, 0, 100, 150);
    check.piece("seat", panel).piece("label", label).piece("button", other);
    EXPECT_TRUE(check.faults().empty()) << ::testing::PrintToString(check.faults());
    EXPECT_LT(support::LayoutCheck::shownBox(*label).width, 120);
    EXPECT_EQ(support::LayoutCheck::shownBox(*panel).width, 100);
    // Shown, the effect makes the panel lie over the button.
    effect->setVisible(true);
    support::LayoutCheck again(*stage);
    again.piece("seat", panel).piece("button", other);
    EXPECT_EQ(again.faults().size(), 1u);
}

TEST_F(LayoutCheckTest, AControlMustBeReachedByAPressAtItsMiddle) {
    auto face = box(0, 0, 80, 40, false);
    auto button = std::make_shared<runtime::SimpleButton>(face, face, face, face);
    button->setX(100);
    button->setY(100);
    stage->addChild(button);
    check.control(button, "close");
    EXPECT_TRUE(check.faults().empty()) << ::testing::PrintToString(check.faults());
    // The button's middle is (140, 120). The cover spans 120..180 by 90..150 and is added later,
    // so it lies on top of that point although part of the button stays free.
    auto cover = box(120, 90, 60, 60);
    cover->setMouseEnabled(true);
    support::LayoutCheck covered(*stage);
    covered.control(button, "close");
    // ASSERT ends the test on a wrong count, so that faults()[0] is not read from an empty list.
    ASSERT_EQ(covered.faults().size(), 1u);
    EXPECT_NE(covered.faults()[0].find("covered"), std::string::npos);
}

// A seat's name is read: its own background may lie beneath it, nothing may be drawn over it;
// a click area that paints nothing covers nothing.
TEST_F(LayoutCheckTest, NothingDrawnAboveCoversWhatAPlayerReads) {
    auto panel = box(0, 0, 200, 60);
    auto name = std::make_shared<runtime::TextField>();
    name->setWidth(150);
    name->setHeight(30);
    name->setText("Máy Hùng");
    // A sprite's own graphics are drawn beneath its children, which makes the panel's fill the
    // name's background.
    panel->addChild(name);
    auto clickArea = std::make_shared<Sprite>();
    clickArea->graphics().beginFill(0, 0);
    clickArea->graphics().drawRect(0, 0, 400, 300);
    clickArea->graphics().endFill();
    stage->addChild(clickArea);
    // A clip's click area is a shape of its own, filled at alpha 0 too.
    auto clipArea = std::make_shared<runtime::Shape>();
    clipArea->graphics().beginFill(0, 0);
    clipArea->graphics().drawRect(0, 0, 400, 300);
    clipArea->graphics().endFill();
    stage->addChild(clipArea);
    check.uncovered("seat", name.get(), "name");
    EXPECT_TRUE(check.faults().empty()) << ::testing::PrintToString(check.faults());
    auto badge = box(10, 5, 40, 40);
    support::LayoutCheck covered(*stage);
    covered.uncovered("seat", name.get(), "name");
    ASSERT_EQ(covered.faults().size(), 1u) << ::testing::PrintToString(covered.faults());
    EXPECT_NE(covered.faults()[0].find("covered"), std::string::npos);
    // The same badge beneath the name is its background.
    stage->setChildIndex(badge.get(), 0);
    // Index 0 puts the badge beneath the panel and so beneath the name inside it. Its position is
    // unchanged: the drawing order alone decides.
    support::LayoutCheck beneath(*stage);
    beneath.uncovered("seat", name.get(), "name");
    EXPECT_TRUE(beneath.faults().empty()) << ::testing::PrintToString(beneath.faults());
}

// A ring drawn over a seat (a turn clock, a frame) covers only where it paints: by its line, by
// the pixels of its picture that are not clear, by a hit area filled at alpha 0 not at all.
TEST_F(LayoutCheckTest, OnlyWhatIsPaintedCoversWhatAPlayerReads) {
    // Rows 0, 1, 58 and 59 become opaque and rows 2 to 57 stay clear. The name spans y 15..45,
    // within the clear part.
    auto picture = std::make_shared<runtime::BitmapData>(100, 60, true, 0);
    for (int x = 0; x < 100; ++x)
        for (int y : {0, 1, 58, 59})
            picture->setPixel32(x, y, 0xFF00FF00);
    struct Case {
        const char* what;
        std::function<std::shared_ptr<runtime::DisplayObject>()> make;
        size_t faults;
    };
    const Case cases[] = {
        {"an outline around it",
         [] {
             // The line is 2 wide and centred on the rectangle's edge, so it reaches 1 unit
             // inwards, well short of the name at 20..80 by 15..45.
             auto s = std::make_shared<Sprite>();
             s->graphics().lineStyle(2, 0x00FF00);
             s->graphics().drawRect(0, 0, 100, 60);
             return s;
         },
         0},
        {"a picture clear in its middle",
         [&] {
             auto s = std::make_shared<Sprite>();
             s->graphics().beginBitmapFill(picture);
             s->graphics().drawRect(0, 0, 100, 60);
             s->graphics().endFill();
             return s;
         },
         0},
        {"the same picture as a bitmap", [&] { return std::make_shared<runtime::Bitmap>(picture); },
         0},
        {"a shape filled at alpha 0",
         [] {
             auto s = std::make_shared<runtime::Shape>();
             s->graphics().beginFill(0, 0);
             s->graphics().drawRect(0, 0, 100, 60);
             s->graphics().endFill();
             return s;
         },
         0},
        {"a filled shape",
         [] {
             auto s = std::make_shared<runtime::Shape>();
             s->graphics().beginFill(0x00FF00);
             s->graphics().drawRect(0, 0, 100, 60);
             s->graphics().endFill();
             return s;
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto name = std::make_shared<runtime::TextField>();
        name->setX(20);
        name->setY(15);
        name->setWidth(60);
        name->setHeight(30);
        name->setText("Máy Hùng");
        stage->addChild(name);
        // Added after the name so that it is drawn above it; in the other order even the filled
        // shape would be a mere background.
        stage->addChild(c.make());
        support::LayoutCheck check(*stage);
        check.uncovered("seat", name.get(), "name");
        EXPECT_EQ(check.faults().size(), c.faults) << ::testing::PrintToString(check.faults());
        stage->removeChildren();
    }
}

TEST_F(LayoutCheckTest, ATextThatDoesNotFitItsBoxIsCut) {
    struct Case {
        const char* what;
        double width, height;
        bool multiline, wrap;
        const char* text;
        size_t faults;
    };
    const Case cases[] = {
        {"one line that fits", 200, 30, false, false, "Ăn 3 chi", 0},
        {"one line too long", 60, 30, false, false, "Thắng trắng lục phé bôn", 1},
        {"wrapped within the box", 120, 80, true, true, "Thua Sập hầm 9 chi", 0},
        {"wrapped past the box's foot", 60, 20, true, true, "Thua Sập hầm 9 chi hết", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto field = std::make_shared<runtime::TextField>();
        field->setMultiline(c.multiline);
        field->setWordWrap(c.wrap);
        field->setWidth(c.width);
        field->setHeight(c.height);
        field->setText(c.text);
        // textsFit is given no field, so the text must be on the stage to be found.
        stage->addChild(field);
        support::LayoutCheck check(*stage);
        check.textsFit();
        EXPECT_EQ(check.faults().size(), c.faults) << ::testing::PrintToString(check.faults());
        stage->removeChildren();
    }
}

TEST_F(LayoutCheckTest, EveryButtonThatShowsIsNamedAndApartFromTheOthers) {
    const auto button = [&](double x, const char* name) {
        auto face = box(0, 0, 80, 40, false);
        auto b = std::make_shared<runtime::SimpleButton>(face, face, face, face);
        b->setName(name);
        b->setX(x);
        b->setY(100);
        stage->addChild(b);
        return b;
    };
    auto play = button(0, "Đánh");
    auto pass = button(200, "Bỏ lượt");
    // pass shows on the stage but is not registered as a piece, so knownButtons reports it by its
    // name.
    check.piece("buttons", play).knownButtons();
    ASSERT_EQ(check.faults().size(), 1u) << ::testing::PrintToString(check.faults());
    EXPECT_NE(check.faults()[0].find("Bỏ lượt"), std::string::npos);
    pass->setX(40);
    support::LayoutCheck both(*stage);
    // pass now spans 40..120 and play 0..80. Both are in one group, where piece allows overlap, so
    // the single fault comes from knownButtons.
    both.piece("buttons", play).piece("buttons", pass).knownButtons();
    ASSERT_EQ(both.faults().size(), 1u) << ::testing::PrintToString(both.faults());
    EXPECT_NE(both.faults()[0].find("lie over each other"), std::string::npos);
}

}  // namespace
