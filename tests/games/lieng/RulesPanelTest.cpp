/*
 * Drives the solo option of the Lieng rules panel through simulated pointer taps and direct setter
 * calls, against a small host whose lobby flag and player count the tests change at will. The
 * panel asks that host through callbacks, so a changed count applies to the next attempt. Time
 * moves when a test advances the fixture's loop, which lets the fade of the refusal text be
 * checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "games/lieng/view/CompoLuatLieng.h"
#include "support/StageFixture.h"

using lieng::CompoLuatLieng;

namespace {

struct Host {
    bool lobby = false;
    std::optional<int> players;
    // Both callbacks capture this, so they read the current fields at each call, and this Host
    // must stay alive and in place while the panel can still ask.
    lieng::LuatHost facts() {
        return {[this] { return lobby; }, [this] { return players; }};
    }
};

class LiengRulesPanel : public support::StageFixture {
  protected:
    LiengRulesPanel()
        : StageFixture(800, 400), panel(std::make_shared<CompoLuatLieng>(host.facts())) {
        stage->addChild(panel);
    }
    kit::CheckBox& box() { return *panel->luat().chk_Solo; }
    double refusalAlpha() { return panel->luat().error_txt->alpha(); }
    void tap() {
        const runtime::Point at = box().localToGlobal({10, 10});
        stage->pointerMove(at.x, at.y);
        stage->pointerPress(at.x, at.y);
        stage->pointerRelease(at.x, at.y);
    }

    // Stands before panel because the constructor calls host.facts() while building panel, and
    // members are initialised in declaration order.
    Host host;
    std::shared_ptr<CompoLuatLieng> panel;
};

}  // namespace

TEST_F(LiengRulesPanel, SoloIsRefusedOnABoardOfMoreThanTwo) {
    struct Case {
        const char* what;
        std::optional<int> players;
        bool byHost;
        bool solo;
    };
    const Case cases[] = {
        {"two players, a tap", 2, false, true},        {"three players, a tap", 3, false, false},
        {"no room joined", std::nullopt, false, true}, {"three players, the host", 3, true, false},
        {"two players, the host", 2, true, true},
    };
    for (const auto& c : cases) {
        host.players = c.players;
        panel->setIsSolo(false);
        // A refusal takes 1500 ms to fade, so 2000 ms clears the one before; otherwise an accepted
        // case would still find alpha above 0.
        loop.advance(2000);
        if (c.byHost)
            panel->setIsSolo(true);
        else
            tap();
        EXPECT_EQ(panel->isSolo(), c.solo) << c.what;
        EXPECT_EQ(refusalAlpha(), c.solo ? 0 : 1) << c.what;
    }
}

TEST_F(LiengRulesPanel, TheRefusalFadesInStepsAndRestartsOnANewRefusal) {
    host.players = 3;
    tap();
    EXPECT_EQ(refusalAlpha(), 1);
    EXPECT_EQ(panel->luat().error_txt->text(),
              "Trong bàn hiện tại nhiều hơn 2 người \n không thể cài đặt chơi Solo");
    loop.advance(300);
    EXPECT_NEAR(refusalAlpha(), 0.8, 1e-9);
    loop.advance(600);
    EXPECT_NEAR(refusalAlpha(), 0.4, 1e-9);
    tap();  // a new refusal while it fades
    EXPECT_EQ(refusalAlpha(), 1);
    // The new refusal starts a full count: four steps of 0.2 by 1200 ms leave 0.2, and the fifth
    // lands at 1500.
    loop.advance(1499);
    EXPECT_GT(refusalAlpha(), 0.1);
    loop.advance(1);
    EXPECT_NEAR(refusalAlpha(), 0, 1e-9);
    loop.advance(3000);
    EXPECT_NEAR(refusalAlpha(), 0, 1e-9);  // five steps only
}

TEST_F(LiengRulesPanel, TheContractHasNoRulesAndHandlesTheSoloOption) {
    host.players = 2;
    panel->setRule("1,2,3");
    EXPECT_EQ(panel->Rule(), "");
    EXPECT_EQ(panel->getInviteString("1,3"), "");
    EXPECT_EQ(panel->defaultRule(), "");
    EXPECT_TRUE(panel->getMoreData().is_null());

    panel->setIsSolo(true);
    // Hiding the box also drops a choice already made: solo was on one line earlier.
    panel->hideOptionSolo();
    EXPECT_FALSE(box().visible());
    EXPECT_FALSE(panel->isSolo());
    panel->setRule("");  // not in the lobby: stays hidden
    EXPECT_FALSE(box().visible());
    host.lobby = true;
    panel->setRule("");
    EXPECT_TRUE(box().visible());

    panel->setEnableOptionSolo(false);
    tap();
    EXPECT_FALSE(panel->isSolo());
    EXPECT_EQ(box().alpha(), 0.5);
    panel->setEnableOptionSolo(true);
    tap();
    EXPECT_TRUE(panel->isSolo());
    EXPECT_EQ(box().label(), "Bàn Solo");
    EXPECT_GT(panel->Width(), 0);
}
