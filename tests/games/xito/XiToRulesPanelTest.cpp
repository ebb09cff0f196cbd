/*
 * Drives the rules panel on a test stage, through rule strings and through taps on its check
 * boxes, and reads the outcome back with Rule() and isSolo(). The panel learns about the lobby,
 * the VIP room, the board and the player count through callbacks into the Host struct, so a test
 * changes a field first and then calls the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "games/xito/view/CompoLuatXiTo.h"
#include "support/StageFixture.h"

using xito::CompoLuatXiTo;

namespace {

struct Host {
    bool lobby = false, vip = false, defaultMaxStack = false;
    std::optional<int> players;
    // The callbacks capture this and read the fields when called, so later changes are seen and
    // the Host must stay where it is while the panel uses them.
    xito::XiToLuatHost facts() {
        return {[this] { return lobby; }, [this] { return vip; },
                [this] { return defaultMaxStack; }, [this] { return players; }};
    }
};

class XiToRulesPanel : public support::StageFixture {
  protected:
    XiToRulesPanel()
        : StageFixture(800, 400), panel(std::make_shared<CompoLuatXiTo>(host.facts())) {
        stage->addChild(panel);
    }
    // Takes a point ten units inside the box and turns it into stage coordinates, so the tap
    // passes through the stage's own hit test and respects disabled boxes.
    void tap(kit::CheckBox& box) {
        const runtime::Point at = box.localToGlobal({10, 10});
        stage->pointerMove(at.x, at.y);
        stage->pointerPress(at.x, at.y);
        stage->pointerRelease(at.x, at.y);
    }
    std::string written(const std::string& rules) {
        panel->setRule(rules);
        return panel->Rule();
    }

    // Declared before panel, whose initialiser calls host.facts().
    Host host;
    std::shared_ptr<CompoLuatXiTo> panel;
};

}  // namespace

TEST_F(XiToRulesPanel, TheRuleStringReadsBackInItsOrder) {
    struct Case {
        const char* what;
        bool vip, defaultMaxStack;
        const char* write;
        const char* read;
    };
    // Codes read back in ascending order whatever order they were written in. Code 9 survives only
    // in a VIP room, and a default max-stack board adds 1 and 3 to whatever is written.
    const Case cases[] = {
        {"all four outside VIP", false, false, "1,2,3,9", "1,2,3"},
        {"all four in VIP", true, false, "1,2,3,9", "1,2,3,9"},
        {"out of order", false, false, "3,1", "1,3"},
        {"nothing", false, false, "", ""},
        {"unknown codes", true, false, "5,13,2", "2"},
        {"default max-stack board, rule 2", false, true, "2", "1,2,3"},
        {"default max-stack board, nothing", false, true, "", "1,3"},
    };
    for (const auto& c : cases) {
        host.vip = c.vip;
        host.defaultMaxStack = c.defaultMaxStack;
        EXPECT_EQ(written(c.write), c.read) << c.what;
    }
    EXPECT_EQ(panel->defaultRule(), "1");
    EXPECT_TRUE(panel->getMoreData().is_null());
    EXPECT_EQ(panel->getInviteString("1,3"), "với luật\n- Tự Động Theo lá Thứ 2 - Tẩy Max ");
    // The invite text keeps the order of the string, and 9 and 7 both give the jackpot text.
    EXPECT_EQ(panel->getInviteString("2,9,7"),
              "với luật\n- Tẩy Lá Bài Thứ 5 - Cược Jackpot - Cược Jackpot ");
    EXPECT_EQ(panel->getInviteString(""), "");
}

TEST_F(XiToRulesPanel, TheOwnerChangesRulesOneAndThreeUnlessTheBoardFixesThem) {
    auto& l = panel->luat();
    panel->setRule("1");
    panel->showEnable(true);
    // Starting from "1", the first tap adds rule 3 and the second removes rule 1, which leaves
    // "3".
    tap(*l.chk_TayMax);
    tap(*l.chk_AutoTheo2La);
    EXPECT_EQ(panel->Rule(), "3");
    EXPECT_TRUE(l.jackpotInfo->visible());  // not a VIP room
    EXPECT_FALSE(l.chk_JackPot->enabled());

    host.vip = true;
    panel->showEnable(false);
    EXPECT_FALSE(l.chk_TayMax->enabled());
    EXPECT_FALSE(l.jackpotInfo->visible());
    EXPECT_FALSE(panel->mouseEnabled());

    host.defaultMaxStack = true;
    panel->setRule("");
    panel->showEnable(true);
    EXPECT_FALSE(l.chk_AutoTheo2La->enabled());
    EXPECT_FALSE(l.chk_TayMax->enabled());
    EXPECT_TRUE(l.chk_TayLaThu5->enabled());
    // The box is disabled, so the tap must not take rule 3 away.
    tap(*l.chk_TayMax);
    EXPECT_EQ(panel->Rule(), "1,3");
}

TEST_F(XiToRulesPanel, SoloIsRefusedOnABoardOfMoreThanTwoAndTheRefusalFades) {
    auto& l = panel->luat();
    host.players = 3;
    tap(*l.chk_Solo);
    EXPECT_FALSE(panel->isSolo());
    EXPECT_EQ(l.error_txt->alpha(), 1);
    // The refusal is still visible after 1499 ms and gone at exactly 1500.
    loop.advance(1499);
    EXPECT_GT(l.error_txt->alpha(), 0);
    loop.advance(1);
    EXPECT_EQ(l.error_txt->alpha(), 0);

    panel->setIsSolo(true);  // the host writing it is checked the same way
    EXPECT_FALSE(panel->isSolo());
    host.players = 2;
    panel->setIsSolo(true);
    EXPECT_TRUE(panel->isSolo());
    // Hiding the option also clears a solo choice already made.
    panel->hideOptionSolo();
    EXPECT_FALSE(panel->isSolo());
    EXPECT_FALSE(l.chk_Solo->visible());
    host.lobby = true;
    // In the lobby, setting the rules brings the hidden solo box back.
    panel->setRule("1");
    EXPECT_TRUE(l.chk_Solo->visible());
    host.players.reset();  // creating a board from the lobby
    tap(*l.chk_Solo);
    EXPECT_TRUE(panel->isSolo());
}
