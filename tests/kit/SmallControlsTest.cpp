#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/widgets/CheckBox.h"
#include "kit/widgets/OnOffController.h"
#include "kit/widgets/RadioButton.h"
#include "kit/widgets/SSButton.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "support/StageFixture.h"

using runtime::BitmapData;

namespace {

class SmallControls : public support::StageFixture {
  protected:
    SmallControls() : StageFixture(400, 300) {}

    uint32_t pixel(int x, int y) { return stage->snapshot()->getPixel32(x, y) & 0xFFFFFF; }

    // A press and a release on the control's clip.
    void click(const runtime::DisplayObject& control) {
        const runtime::Point at = control.localToGlobal({10, 10});
        stage->pointerMove(at.x, at.y);
        stage->pointerPress(at.x, at.y);
        stage->pointerRelease(at.x, at.y);
    }
};

}  // namespace

TEST_F(SmallControls, SSButtonShowsItsSecondPictureWhilePressed) {
    auto red = std::make_shared<BitmapData>(40, 20, false, 0xFFFF0000);
    auto blue = std::make_shared<BitmapData>(40, 20, false, 0xFF0000FF);
    stage->setColor(0x000000);
    auto button =
        std::make_shared<kit::SSButton>(red, runtime::Point{0, 0}, blue, runtime::Point{-5, -3});
    button->setX(100);
    button->setY(100);
    stage->addChild(button);

    stage->pointerMove(110, 110);
    EXPECT_EQ(pixel(110, 110), 0xFF0000u);
    EXPECT_EQ(pixel(97, 98), 0x000000u);
    stage->pointerPress(110, 110);
    EXPECT_EQ(pixel(110, 110), 0x0000FFu);
    EXPECT_EQ(pixel(97, 98), 0x0000FFu);
    stage->pointerRelease(110, 110);
    EXPECT_EQ(pixel(97, 98), 0x000000u);

    // One picture at one place for both: pressing changes nothing on screen.
    auto same =
        std::make_shared<kit::SSButton>(red, runtime::Point{0, 0}, red, runtime::Point{0, 0});
    same->setX(200);
    same->setY(200);
    stage->addChild(same);
    stage->pointerMove(210, 210);
    auto up = stage->snapshot();
    stage->pointerPress(210, 210);
    auto down = stage->snapshot();
    EXPECT_EQ(same->state(), runtime::SimpleButton::State::Down);
    for (int y = 190; y < 230; ++y)
        for (int x = 190; x < 250; ++x)
            ASSERT_EQ(up->getPixel32(x, y), down->getPixel32(x, y)) << x << "," << y;
}

// What the box shows follows its state, whichever way it got there.
TEST_F(SmallControls, ACheckBoxLooksTickedExactlyWhenItIs) {
    stage->setColor(0x000000);
    auto box = std::make_shared<kit::CheckBox>();
    box->setX(20);
    box->setY(20);
    stage->addChild(box);
    const uint32_t empty = pixel(20 + 18, 20 + 18);
    const auto ticked = [&] { return pixel(20 + 18, 20 + 18) != empty; };
    for (bool on : {true, false, true, false}) {
        box->setSelected(on);
        EXPECT_EQ(ticked(), on) << on;
    }
    click(*box);
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(ticked());
    click(*box);
    EXPECT_FALSE(box->selected());
    EXPECT_FALSE(ticked());
}

TEST_F(SmallControls, CheckBoxFlipsOnClickAndRaisesChangeOnEverySetting) {
    auto box = std::make_shared<kit::CheckBox>();
    box->setX(20);
    box->setY(20);
    stage->addChild(box);
    std::vector<std::string> seen;
    box->addEventListener(runtime::Event::CHANGE, [&](runtime::Event& e) {
        seen.push_back(std::string("change ") + (box->selected() ? "on" : "off") +
                       (e.bubbles() ? " bubbling" : ""));
    });
    // An owner's click listener, added after the box's own, reads the new state.
    box->addEventListener(runtime::MouseEvent::CLICK, [&](runtime::Event&) {
        seen.push_back(std::string("click ") + (box->selected() ? "on" : "off"));
    });
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(box->clip()->currentFrame(), 1);
    click(*box);
    EXPECT_EQ(seen, (std::vector<std::string>{"change on", "click on"}));
    EXPECT_EQ(box->clip()->currentFrame(), 2);
    seen.clear();
    box->setSelected(true);
    box->setSelected(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"change on", "change on"}));

    seen.clear();
    box->setEnabled(false);
    EXPECT_EQ(box->alpha(), 0.5);
    click(*box);
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(seen.empty());
    box->setEnabled(true);
    EXPECT_EQ(box->alpha(), 1);
    click(*box);
    EXPECT_FALSE(box->selected());

    auto& label = *box->labelField();
    box->setLabel("Đánh chặn");
    box->setColor(0xFFCC00);
    EXPECT_EQ(box->label(), "Đánh chặn");
    EXPECT_EQ(label.textColor(), 0xFFCC00u);
    EXPECT_EQ(label.x(), 50);
    EXPECT_EQ(label.y(), -3);
    EXPECT_EQ(label.getTextFormat().size, 28);
    EXPECT_FALSE(label.selectable());
    EXPECT_EQ(box->getChildIndex(box->clip().get()), 0);
}

TEST_F(SmallControls, RadioButtonsOfAGroupExcludeEachOtherAndTheirChangeBubbles) {
    auto panel = std::make_shared<runtime::Sprite>();
    stage->addChild(panel);
    auto group = std::make_shared<kit::GroupRadio>();
    std::vector<std::shared_ptr<kit::RadioButton>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_shared<kit::RadioButton>(group);
        b->setName("b" + std::to_string(i));
        b->setY(50 * i);
        panel->addChild(b);
        buttons.push_back(b);
    }
    std::vector<std::string> changes;
    panel->addEventListener(kit::RadioButton::EVENT_CHANGE, [&](runtime::Event& e) {
        changes.push_back(static_cast<runtime::DisplayObject*>(e.target())->name());
    });
    auto chosen = [&] {
        std::string s;
        for (auto& b : buttons)
            s += b->selected() ? "x" : "-";
        return s;
    };

    click(*buttons[1]);
    EXPECT_EQ(chosen(), "-x-");
    buttons[0]->setSelected(true);
    EXPECT_EQ(chosen(), "x--");
    click(*buttons[0]);  // again: raised again
    EXPECT_EQ(changes, (std::vector<std::string>{"b1", "b0", "b0"}));

    buttons[0]->setSelected(false);  // no event; the group may be left with none chosen
    EXPECT_EQ(chosen(), "---");
    EXPECT_EQ(changes.size(), 3u);

    buttons[2]->setEnabled(false);
    click(*buttons[2]);
    EXPECT_EQ(chosen(), "---");
    EXPECT_EQ(buttons[2]->alpha(), 0.5);

    // A button that goes leaves its group.
    panel->removeChild(buttons[1].get());
    buttons.erase(buttons.begin() + 1);
    EXPECT_EQ(group->members().size(), 2u);
    buttons[0]->setSelected(true);
    EXPECT_EQ(chosen(), "x-");
}

TEST_F(SmallControls, OnOffSwitchFlipsOnClickThenRaisesItsBubblingChange) {
    auto panel = std::make_shared<runtime::Sprite>();
    stage->addChild(panel);
    auto sound = std::make_shared<kit::OnOffController>("Âm thanh");
    panel->addChild(sound);
    std::vector<bool> seen;
    panel->addEventListener(kit::OnOffController::EVENT_CHANGE,
                            [&](runtime::Event&) { seen.push_back(sound->isON()); });
    EXPECT_EQ(sound->labelField()->text(), "Âm thanh");
    EXPECT_EQ(sound->labelField()->textColor(), 0x000000u);
    EXPECT_FALSE(sound->labelField()->mouseEnabled());

    const runtime::Point on = sound->control()->localToGlobal({20, 18});
    stage->pointerMove(on.x, on.y);
    EXPECT_TRUE(stage->handCursorShown());
    click(*sound->control());
    click(*sound->control());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    sound->setON(true);
    EXPECT_TRUE(sound->isON());
    EXPECT_EQ(sound->control()->currentFrame(), 2);
    sound->setON(false);
    EXPECT_EQ(seen.size(), 2u);
    sound->setColor(0xFFFFFF);
    EXPECT_EQ(sound->labelField()->textColor(), 0xFFFFFFu);
}
