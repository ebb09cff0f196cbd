/*
 * Drives the UI components on a 400 by 300 stage through pointer, wheel and typing calls, and
 * checks what the user would see: text, focus, scroll position, open lists and raised events. The
 * fixture turns one click into its pointer steps and keeps event counters that tests read by
 * index. Two small subclasses open up protected hooks, one to record the calls made to it and one
 * to shift a list after it has been placed. Coordinates are in stage pixels, so the expected
 * numbers follow from the sizes and positions set in each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Renderer.h"
#include "runtime/ui/ComboBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/TextArea.h"
#include "runtime/ui/TextInput.h"
#include "support/Ink.h"
#include "support/StageFixture.h"

using namespace runtime;

namespace {

class Components : public support::StageFixture {
  protected:
    Components() : StageFixture(400, 300) {}

    // The move comes first so that the pointer is already over the target when it is pressed;
    // press and release then share one point, as a click needs.
    void click(double x, double y) {
        stage->pointerMove(x, y);
        stage->pointerPress(x, y);
        stage->pointerRelease(x, y);
    }

    // Returns an index for seen(), not the count itself. The listener holds its own shared pointer
    // to the number, so the number stays valid when the vector grows and for as long as the
    // dispatcher keeps the listener.
    int count(EventDispatcher& d, const char* type) {
        auto n = std::make_shared<int>(0);
        counters.push_back(n);
        d.addEventListener(type, [n](Event&) { ++*n; });
        return int(counters.size()) - 1;
    }
    int seen(int counter) const { return *counters[size_t(counter)]; }

    std::vector<std::shared_ptr<int>> counters;
};

// A component that records its hooks.
class Hooked : public UIComponent {
  public:
    Hooked() : UIComponent(10, 10) {}
    std::vector<std::string> calls;

  protected:
    void configUI() override { calls.push_back("configUI"); }
    // The cast to int keeps the recorded text short: a width of 10 gives "draw 10" and not "draw
    // 10.000000".
    void draw() override { calls.push_back("draw " + std::to_string(int(width_))); }
};

}  // namespace

TEST_F(Components, BaseRunsItsHooks) {
    // The hooks are virtual, and a base constructor cannot reach the overrides of a derived class,
    // so the object is made through create, after which both hooks have run.
    auto c = UIComponent::create<Hooked>();
    EXPECT_EQ(c->calls, (std::vector<std::string>{"configUI", "draw 10"}));
    c->setWidth(30);  // sizes, never scales
    EXPECT_EQ(c->componentWidth(), 30);
    EXPECT_EQ(c->scaleX(), 1);
    c->setEnabled(false);
    EXPECT_FALSE(c->mouseEnabled());
    EXPECT_EQ(c->calls.back(), "draw 30");
    // The four calls are configUI, "draw 10" from creation, "draw 30" from setWidth and "draw 30"
    // again from setEnabled.
    EXPECT_EQ(c->calls.size(), 4u);
}

TEST_F(Components, LabelSizesToItsTextAndTakesClicks) {
    auto label = std::make_shared<Label>("Hide");
    label->setX(20);
    label->setY(20);
    stage->addChild(label);
    const double narrow = label->width();
    label->setText("Hide the log");
    EXPECT_GT(label->width(), narrow * 2);
    EXPECT_DOUBLE_EQ(label->componentWidth(), label->width());
    EXPECT_EQ(label->x(), 20);

    const int clicks = count(*label, MouseEvent::CLICK);
    EventDispatcher* target = nullptr;
    // The target must be the label itself and not the text field inside it, so that listeners can
    // compare it with the component they know.
    label->addEventListener<MouseEvent>(MouseEvent::CLICK,
                                        [&](MouseEvent& e) { target = e.target(); });
    click(25, 25);
    EXPECT_EQ(seen(clicks), 1);
    EXPECT_EQ(target, label.get());

    label->setColor(0xFF0000);
    EXPECT_EQ(*label->textField().getTextFormat(0).color, 0xFF0000u);
    auto pic =
        std::make_shared<BitmapData>(int(label->width()), int(label->height()), false, 0xFFFFFFFF);
    // Drawn on opaque white, so whatever differs from white is ink.
    drawInto(*pic, *label);
    const Rectangle ink = support::inkBox(*pic, 0xFFFFFFFF);
    ASSERT_FALSE(ink.isEmpty());
    int red = 0;
    for (int y = 0; y < pic->height(); ++y)
        for (int x = 0; x < pic->width(); ++x) {
            uint32_t p = pic->getPixel32(x, y);
            // White also has a full red channel, so the low blue value is what tells red letters
            // from the background and from their pale, blended edges.
            if (((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 80) ++red;
        }
    EXPECT_GT(red, 10);

    // From the right: the right edge stays.
    label->setAutoSize(TextFieldAutoSize::Right);
    const double right = label->x() + label->width();
    label->setText("Show");
    EXPECT_DOUBLE_EQ(label->x() + label->width(), right);
}

TEST_F(Components, TextAreaAppendsAndScrollsToTheLastLine) {
    auto area = std::make_shared<TextArea>();
    area->setSize(250, 150);
    area->setAlpha(0.75);
    area->setEditable(false);
    stage->addChild(area);
    for (int i = 0; i < 30; ++i)
        area->appendText("12:00:0" + std::to_string(i % 10) + ": line " + std::to_string(i) + "\n");
    auto& f = area->textField();
    EXPECT_GT(area->maxScrollV(), 10);
    EXPECT_EQ(area->scrollV(), 1);
    area->scrollToEnd();
    EXPECT_EQ(area->scrollV(), area->maxScrollV());
    EXPECT_EQ(f.bottomScrollV(), f.numLines());

    stage->wheel(50, 50, 3);  // towards the top
    EXPECT_EQ(area->scrollV(), area->maxScrollV() - 3);
    // Scrolled to the end before a frame, it shows the last of what came before the frame.
    area->scrollToEnd();
    area->appendText("more\nand more\n");
    // The two lines arrive after scrollToEnd and move the end further down, so a position fixed at
    // the time of that call would fall short here.
    stage->render();
    EXPECT_EQ(f.scrollV(), f.maxScrollV());

    // Not editable: a press gives no focus, typing changes nothing.
    click(50, 50);
    stage->textInput("x");
    // None of the appended text contains an "x", so finding one could only mean that the typing
    // got through.
    EXPECT_EQ(area->text().find('x'), std::string::npos);
    area->setEditable(true);
    click(50, 50);
    EXPECT_EQ(stage->focus().get(), &f);
}

TEST_F(Components, TextInputTypesWithItsLimits) {
    auto input = std::make_shared<TextInput>();
    input->setSize(300, 50);
    input->setMaxChars(5);
    input->setRestrict("0-9");
    stage->addChild(input);
    const int changes = count(*input, Event::CHANGE);
    click(290, 45);  // a corner of the box still focuses the field
    // The restriction is applied before the limit: "12a34567" loses its "a" and becomes "1234567",
    // then is cut to five characters, "12345". Cutting first would give "1234". The whole
    // insertion raises one CHANGE.
    stage->textInput("12a34567");
    EXPECT_EQ(input->text(), "12345");
    EXPECT_EQ(seen(changes), 1);

    input->setDisplayAsPassword(true);
    EXPECT_TRUE(input->textField().displayAsPassword());

    input->setEnabled(false);
    // Clears the focus left by the earlier click; otherwise the check below could not show that a
    // disabled input refuses it.
    stage->setFocus(nullptr);
    click(10, 10);
    EXPECT_EQ(stage->focus(), nullptr);
    input->setEnabled(true);
    input->setEditable(false);
    click(10, 10);
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(Components, PushButtonClicksUnlessDisabled) {
    int clicks = 0;
    auto button = std::make_shared<PushButton>("LOGIN", [&](MouseEvent&) { ++clicks; });
    button->setSize(120, 40);
    stage->addChild(button);
    click(60, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stage->handCursorShown());
    const TextField& label = button->textField();
    // The box is 120 by 40, so its middle is (60, 20); one pixel is allowed for rounding.
    EXPECT_NEAR(label.x() + label.width() / 2, 60, 1);
    EXPECT_NEAR(label.y() + label.height() / 2, 20, 1);
    button->setEnabled(false);
    click(60, 20);
    EXPECT_EQ(clicks, 1);
}

namespace {

// Moves its list after the usual placement, as a dialog scaled by 1.5 does.
class ShiftedBox : public ComboBox {
  public:
    double positionScale = 1;

  protected:
    // The base call must run first, since it sets the y that is adjusted here. A scale of 1.5 adds
    // 58 * 0.5 = 29, a scale of 0.8 adds 50 * -0.2 = -10, and a scale of 1 adds nothing.
    void placeList() override {
        ComboBox::placeList();
        dropdown().setY(dropdown().y() + (positionScale > 1 ? 58 : 50) * (positionScale - 1));
    }
};

}  // namespace

TEST_F(Components, ComboBoxChoosesFromItsList) {
    auto box = std::make_shared<ComboBox>();
    box->setSize(150, 30);
    box->setX(10);
    box->setY(10);
    box->setRowHeight(25);
    stage->addChild(box);
    for (auto [label, data] :
         {std::pair{"Ch\xE1\xBA\xADm", "30"}, {"Trung b\xC3\xACnh", "20"}, {"Nhanh", "15"}})
        box->addItem({label, data});
    EXPECT_EQ(box->selectedIndex(), 0);
    EXPECT_EQ(box->selectedLabel(), "Ch\xE1\xBA\xADm");
    // Counting starts after the items are added, so the selection that came with them is not in
    // these numbers.
    const int changes = count(*box, Event::CHANGE), opens = count(*box, Event::OPEN),
              closes = count(*box, Event::CLOSE);

    click(50, 20);
    ASSERT_TRUE(box->isOpen());
    // The list is a child of the stage and not of the box, so its position is in stage
    // coordinates: y is the box's 10 plus its height of 30.
    EXPECT_EQ(box->dropdown().parent(), stage.get());
    EXPECT_EQ(box->dropdown().x(), 10);
    EXPECT_EQ(box->dropdown().y(), 40);
    EXPECT_EQ(seen(opens), 1);

    // Rows are 25 high from y = 40, so the third spans 90 to 115 and the click lands at 102.
    click(50, 40 + 2 * 25 + 12);  // the third row
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->selectedIndex(), 2);
    EXPECT_EQ(box->selectedItem()->data, "15");
    EXPECT_EQ(seen(changes), 1);

    // Choosing the chosen row, or pressing elsewhere, closes without a change.
    click(50, 20);
    click(50, 40 + 2 * 25 + 12);
    click(50, 20);
    click(350, 250);
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(seen(changes), 1);
    // One close each for the new choice, the repeated choice and the press outside.
    EXPECT_EQ(seen(closes), 3);

    // A choice by code raises nothing; a bad index is ignored.
    box->setSelectedIndex(1);
    box->setSelectedIndex(7);
    EXPECT_EQ(box->selectedIndex(), 1);
    EXPECT_EQ(seen(changes), 1);
    EXPECT_THROW(box->getItemAt(3), std::out_of_range);

    box->setEnabled(false);
    click(50, 20);
    EXPECT_FALSE(box->isOpen());
    box->removeAll();
    EXPECT_EQ(box->selectedIndex(), -1);
    EXPECT_EQ(box->selectedItem(), nullptr);
}

TEST_F(Components, ComboBoxListPlacement) {
    auto box = std::make_shared<ShiftedBox>();
    box->setSize(100, 20);
    box->setY(100);
    box->setRowHeight(20);
    stage->addChild(box);
    for (int n = 9; n >= 2; --n)
        box->addItem({std::to_string(n), std::to_string(n)});

    box->positionScale = 1.5;
    box->open();
    EXPECT_EQ(box->dropdown().y(), 120 + 29);
    box->close();
    box->positionScale = 0.8;
    box->open();
    EXPECT_EQ(box->dropdown().y(), 120 - 10);
    // Eight items, five rows: the wheel scrolls the list.
    EXPECT_EQ(box->dropdown().numChildren(), 5);
    // Only three of the eight items are out of view, so ten steps down must stop at the end of the
    // list.
    stage->wheel(50, 115, -10);
    // With the list at y = 110, the fifth row spans 190 to 210 and the click lands at 200.
    click(50, 110 + 4 * 20 + 10);  // the last row shown is now the last item
    EXPECT_EQ(box->selectedLabel(), "2");

    // No room below: the list opens above the box.
    box->setY(280);
    box->positionScale = 1;
    box->open();
    // The box ends at 300, the bottom of the stage, so five rows of 20 go above its top edge: 280
    // - 100 = 180.
    EXPECT_EQ(box->dropdown().y(), 280 - 5 * 20);
    // Leaving the stage closes it.
    stage->removeChild(box);
    EXPECT_FALSE(box->isOpen());
}
