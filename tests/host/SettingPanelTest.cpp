// The board settings panel as first made, and the drop-down list that follows the dialog's
// vertical scale.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "host/board/MyCompoBox.h"
#include "host/board/Setting_mc.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/RadioButton.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/UIComponent.h"

namespace {

class SettingPanelTest : public hosttest::HostFixture {};

TEST_F(SettingPanelTest, AFreshPanelHasThousandsChosenAndTheOptionalBoxesHidden) {
    host::Setting_mc panel;
    EXPECT_TRUE(panel.radioNghinGold->selected());
    EXPECT_FALSE(panel.radioTrieuGold->selected());
    EXPECT_EQ(panel.radioNghinGold->label(), "Nghìn Gold");
    EXPECT_EQ(panel.radioTrieuGold->label(), "Triệu Gold");
    EXPECT_FALSE(panel.cboMaxPlayer->visible());
    EXPECT_EQ(panel.cboMaxPlayer->x(), 995);
    EXPECT_EQ(panel.cboMaxPlayer->y(), 625);
    EXPECT_TRUE(panel.cboTimeOut->visible());
    // The time-out box is shown from the start but has no entries until it is filled.
    EXPECT_EQ(panel.cboTimeOut->length(), 0);
    EXPECT_FALSE(panel.chk_gopGa->visible());
    EXPECT_FALSE(panel.chk_gopGa->selected());
    // Entries are separated by semicolons and the two halves of each by a comma, running from 9
    // down to 2.
    EXPECT_EQ(host::Setting_mc::getMaxPlayerValue(), "9,9;8,8;7,7;6,6;5,5;4,4;3,3;2,2");
}

TEST_F(SettingPanelTest, TheStakeTakesTwelveDigitsAtMost) {
    auto panel = std::make_shared<host::Setting_mc>();
    stage->addChild(panel);
    // Dropping the letter, dot and dash leaves 16 digits, of which the first 12 stay. If the limit
    // counted rejected characters too, only 9 digits would remain.
    typeInto(*panel->txtBetCoin, "12a.3-4567890123456");
    EXPECT_EQ(panel->txtBetCoin->text(), "123456789012");
}

TEST_F(SettingPanelTest, TheOpenListShiftsWithTheDialogScale) {
    auto box = runtime::UIComponent::create<host::MyCompoBox>();
    box->bind("30,chậm;20,Trung bình;15,nhanh");
    stage->addChild(box);
    struct Case {
        double scale;
        double shift;
    };
    double unshifted = 0;
    // Scale 1 must come first, because it records the position the others are measured from. The
    // shift is not proportional: 0.5 above gives 29, 0.2 below gives -10.
    for (const Case c : {Case{1, 0}, Case{1.5, 29}, Case{0.8, -10}}) {
        // Set before the tap, so the list opens with this scale. Closing it at the end of each
        // round lets the next tap open it again.
        box->positionScale = c.scale;
        tap(*box);
        ASSERT_TRUE(box->isOpen()) << c.scale;
        if (c.scale == 1) unshifted = box->dropdown().y();
        EXPECT_NEAR(box->dropdown().y() - unshifted, c.shift, 1e-9) << c.scale;
        box->close();
    }
}

}  // namespace
