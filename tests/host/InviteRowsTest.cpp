// Rows of the invitation list: invite and make-friend each act once and hide their button, a
// quick tap on the row opens the profile card and a held press does not, reuse keeps one
// handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/social/ItemUserPUB.h"
#include "runtime/text/TextField.h"

namespace {

using host::ItemUserPUB;

// The row takes its three actions as callbacks; each appends to a vector here, so a test sees both
// that an action ran and how many times. Invites and friend requests are kept as "id:nick", which
// checks the two arguments together.
class InviteRowsTest : public hosttest::HostFixture {
  protected:
    InviteRowsTest() {
        row = std::make_shared<ItemUserPUB>(
            [this](int64_t id, const std::string& nick) {
                invites.push_back(std::to_string(id) + ":" + nick);
            },
            [this](int64_t id, const std::string& nick) {
                friends.push_back(std::to_string(id) + ":" + nick);
            },
            [this](int64_t id) { profiles.push_back(id); });
        stage->addChild(row);
    }
    // The bounds are read once, before the press, so the release lands on the same point even if
    // the press changes the target. The manual clock moves exactly ms between the two, with no
    // real waiting.
    void hold(const runtime::DisplayObject& target, double ms) {
        const auto b = target.getBounds(nullptr);
        stage->pointerPress(b.x + b.width / 2, b.y + b.height / 2);
        loop.advance(ms);
        stage->pointerRelease(b.x + b.width / 2, b.y + b.height / 2);
    }

    std::shared_ptr<ItemUserPUB> row;
    std::vector<std::string> invites, friends;
    std::vector<int64_t> profiles;
};

TEST_F(InviteRowsTest, ButtonsActOnceAndStayHiddenUntilShownAgain) {
    // An id above the 32-bit range: the callbacks must hand it on as a 64-bit value, or the text
    // "9000000001:An" would not come back.
    row->Init(9000000001, "An", "G 12.500", false);
    EXPECT_TRUE(row->visible());
    EXPECT_EQ(row->txt_Name->text(), "An");
    EXPECT_EQ(row->txt_Coin->text(), "G 12.500");
    ASSERT_TRUE(row->btn_ketban->visible());
    tap(*row->btn_dongy);
    EXPECT_EQ(invites, std::vector<std::string>{"9000000001:An"});
    EXPECT_FALSE(row->btn_dongy->visible());
    tap(*row->btn_ketban);
    EXPECT_EQ(friends, std::vector<std::string>{"9000000001:An"});
    EXPECT_FALSE(row->btn_ketban->visible());
    EXPECT_TRUE(profiles.empty()) << "the buttons do not open the profile";
    row->showMoiChoiButton();
    EXPECT_TRUE(row->btn_dongy->visible());

    row->Init(5, "<b>Bình</b>", "G 0", true);
    EXPECT_FALSE(row->btn_ketban->visible()) << "a friend's row offers no make-friend";
    EXPECT_EQ(row->txt_Name->text(), "<b>Bình</b>") << "a nick is shown as it is, never as markup";
}

TEST_F(InviteRowsTest, AQuickTapOpensTheProfileAndAHeldPressDoesNot) {
    row->Init(42, "An", "G 1", false);
    // 150 ms still counts as a tap and 200 ms no longer does, so the limit lies between these two
    // values.
    hold(*row->btnMask, 150);
    EXPECT_EQ(profiles, std::vector<int64_t>{42});
    hold(*row->btnMask, 200);
    EXPECT_EQ(profiles.size(), 1u) << "held 200 ms";
    // A release with no press on the row (the press began elsewhere) opens nothing.
    const auto b = row->btnMask->getBounds(nullptr);
    stage->pointerRelease(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(profiles.size(), 1u);
}

TEST_F(InviteRowsTest, AReusedRowRespondsOncePerTap) {
    row->Init(1, "An", "G 1", false);
    // Moved away from 0 so that the check on y() below proves release() puts the row back.
    row->setY(240);
    row->release();
    EXPECT_FALSE(row->visible());
    EXPECT_EQ(row->userId(), -1);
    EXPECT_EQ(row->txt_Name->text(), "");
    EXPECT_EQ(row->txt_Coin->text(), "");
    EXPECT_EQ(row->y(), 0);
    tap(*row->btnMask);
    EXPECT_TRUE(profiles.empty()) << "a released row is disarmed";

    // Init() twice with no release() between. If each call added handlers on top of the earlier
    // ones, a single tap would record two invites and two profiles.
    row->Init(2, "Bình", "G 2", false);
    row->Init(2, "Bình", "G 2", false);
    tap(*row->btn_dongy);
    tap(*row->btnMask);
    EXPECT_EQ(invites, std::vector<std::string>{"2:Bình"});
    EXPECT_EQ(profiles, std::vector<int64_t>{2});
}

}  // namespace
