// Both gold-transfer panels against the stand-in: the lookup and its balance threshold, the
// amount checks, the confirmation and what the menu shows afterwards.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/screens/menu/CompoTransferGoldFlexible.h"

using shell::CompoTransferGoldFlexible;
using shell::PreLoader;
using shell::TransferGold;

namespace {

// Every test that uses this fixture starts signed in. The sign-in is checked with EXPECT because
// gtest's ASSERT macros return from the function and cannot be used in a constructor.
struct Transfers : shelltest::ShellFlow {
    Transfers() {
        EXPECT_TRUE(signIn());
        advance(1100);
    }
    // Builds a lookup reply whose data is an array with one row. The two amounts are taken as JSON
    // values so that a test can send them as numbers or as strings, and the panels have to read
    // both.
    static std::string limits(const nlohmann::json& current, const nlohmann::json& max,
                              int status = 1, const std::string& message = "") {
        return nlohmann::json{{"status", status},
                              {"message", message},
                              {"data", {{{"currentgold", current}, {"maxgold", max}}}}}
            .dump();
    }
    // Enters text the way a player does: the click gives the field the focus, the old content is
    // cleared, and the input goes through the stage, so the field's own character filter applies.
    // The focus stays in the field afterwards, so whatever happens on leaving it waits for the
    // next click elsewhere or for setFocus(nullptr).
    void type(const std::shared_ptr<runtime::TextField>& field, const std::string& text) {
        click(field);
        field->setText("");
        stage->textInput(text);
    }
    void agree() { clickNoticeButton("btnAgree"); }
};

}  // namespace

TEST(TransferRules, WholePartsAmountsAndLimits) {
    // The two readers treat a dot differently. In wholePart it starts a fraction, which is
    // dropped, so "2500000.75" gives 2500000; in amountOf it separates thousands, so "1.250.000"
    // gives 1250000. Text that is no number and an empty field both count as 0.
    EXPECT_DOUBLE_EQ(TransferGold::wholePart("2500000.75"), 2500000);
    EXPECT_DOUBLE_EQ(TransferGold::wholePart(3000000), 3000000);
    EXPECT_DOUBLE_EQ(TransferGold::wholePart("abc"), 0);
    EXPECT_DOUBLE_EQ(TransferGold::amountOf("1.250.000"), 1250000);
    EXPECT_DOUBLE_EQ(TransferGold::amountOf(""), 0);
    struct Case {
        double amount, max;
        const char* refusal;
    };
    // Both limits are inclusive: 20000 and 500000 pass with an empty refusal, while 19999 and
    // 500001, one step outside, are refused. An amount of 0 gets the same refusal as any other
    // that is too small.
    const Case cases[] = {{19999, 500000, TransferGold::BELOW_MIN},
                          {0, 500000, TransferGold::BELOW_MIN},
                          {20000, 500000, ""},
                          {500000, 500000, ""},
                          {500001, 500000, TransferGold::ABOVE_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(TransferGold::refusal(c.amount, c.max), c.refusal) << c.amount;
}

TEST_F(Transfers, TheKnownReceiverPanelNeedsABalanceAboveAMillion) {
    // Exactly one million is not enough; the balance has to be above it.
    server->queueReply("chuyengold_getmaxgold", limits("1000000", "500000"));
    // The argument holds the name before the bar and the id after it: the lookup sends 7700, and
    // the label shows the name.
    preloader->showPoupTransfer("ban|7700");
    auto panel = preloader->screens().popUpTransferGold;
    EXPECT_TRUE(panel->isLoading());
    ASSERT_TRUE(until([&] { return !panel->isLoading(); }));
    EXPECT_EQ(lastRequest("chuyengold_getmaxgold").field("uidreceive"), "7700");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(notice(), TransferGold::BALANCE_TOO_LOW);

    // The same panel object serves the second showing. Fractions are cut, not rounded: 1000001.9
    // becomes 1000001 and 500000.5 becomes 500000.
    server->queueReply("chuyengold_getmaxgold", limits("1000001.9", "500000.5"));
    preloader->showPoupTransfer("ban|7700");
    ASSERT_TRUE(until([&] { return !panel->isLoading(); }));
    EXPECT_TRUE(panel->visible());
    EXPECT_DOUBLE_EQ(panel->currentGold(), 1000001);
    EXPECT_EQ(panel->mc.lblUserReceive->text(), "ban:");
    EXPECT_EQ(panel->mc.lblCurrentGold->text(), "1.000.001 Gold");
    EXPECT_EQ(panel->mc.lblMaxGold->text(), "(Max: 500.000 Gold)");
    EXPECT_EQ(panel->mc.txbGold->text(), "0");
}

TEST_F(Transfers, TheKnownReceiverPanelChecksConfirmsAndSendsTheAmount) {
    server->queueReply("chuyengold_getmaxgold", limits(3000000, 600000));
    preloader->showPoupTransfer("ban|7700");
    auto panel = preloader->screens().popUpTransferGold;
    ASSERT_TRUE(until([&] { return !panel->isLoading(); }));

    type(panel->mc.txbGold, "19999");
    // The remainder follows the typing, before the field is left: 3000000 - 19999 = 2980001.
    EXPECT_EQ(panel->mc.lblRemainGold->text(), "2.980.001 Gold");
    click(panel->mc.btnOK);
    EXPECT_EQ(notice(), TransferGold::BELOW_MIN);
    clickNoticeButton("btnClose");
    // Above the limit: left as the limit when the field is left.
    type(panel->mc.txbGold, "700000");
    // The remainder already counts with the limit while the field still holds what was typed:
    // 3000000 - 600000 = 2400000, not 2300000. The text itself is corrected only when the focus
    // goes.
    EXPECT_EQ(panel->mc.lblRemainGold->text(), "2.400.000 Gold");
    stage->setFocus(nullptr);
    EXPECT_EQ(panel->mc.txbGold->text(), "600.000");

    type(panel->mc.txbGold, "20000");
    stage->setFocus(nullptr);
    click(panel->mc.btnOK);
    EXPECT_EQ(notice(), "Bạn chuyển Gold cho ban: với  số Gold 20.000");
    clickNoticeButton("btnNotAgree");
    EXPECT_EQ(count("transfergold"), 0u);
    EXPECT_FALSE(panel->isLoading()) << "declined: the panel stays usable";

    // The new balance, 3000000 - 20000, comes in the transfer's own reply, and the panel copies it
    // to the login record without another lookup.
    server->queueReply("transfergold", R"({"status":1,"message":"","data":[{"currentgold":2980000}]})");
    click(panel->mc.btnOK);
    agree();
    EXPECT_TRUE(panel->isLoading());
    // Waiting for the count as well makes sure the request has reached the server before its
    // fields are read.
    ASSERT_TRUE(until([&] { return count("transfergold") == 1 && !panel->isLoading(); }));
    // The field shows 20.000 with a separator, but the request carries bare digits.
    EXPECT_EQ(lastRequest("transfergold").field("transgold"), "20000");
    EXPECT_FALSE(panel->visible());
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 2980000);
}

// Balances and amounts past any coin, from the server or typed, are shown at the largest coin,
// never cast out of range.
TEST_F(Transfers, AmountsPastAnyCoinAreShownAtTheLargest) {
    // This is 2^63 - 1, the top of a signed 64-bit integer, with the separators the labels use.
    const std::string largest = "9.223.372.036.854.775.807 Gold";
    server->queueReply("chuyengold_getmaxgold", limits(1e20, "1e308"));
    preloader->showPoupTransfer("ban|7700");
    auto panel = preloader->screens().popUpTransferGold;
    ASSERT_TRUE(until([&] { return !panel->isLoading(); }));
    ASSERT_TRUE(panel->visible());
    EXPECT_EQ(panel->mc.lblCurrentGold->text(), largest);
    EXPECT_EQ(panel->mc.lblMaxGold->text(), "(Max: " + largest + ")");
    type(panel->mc.txbGold, "99999999999999999999999");
    stage->setFocus(nullptr);
    // Cutting five characters removes the space and the word Gold, since the input field shows the
    // number alone.
    EXPECT_EQ(panel->mc.txbGold->text(), largest.substr(0, largest.size() - 5));
    panel->hide();

    preloader->showFlexiblePopUpTransferGold();
    auto typed = preloader->screens().compoFlexibleTransferGold;
    server->queueReply("chuyengold_getmaxgold", limits(1e20, "1e308"));
    type(typed->mc.lblUserReceive, "ban");
    click(typed->mc.txbGold);
    ASSERT_TRUE(until([&] { return typed->lookedUp(); }));
    type(typed->mc.txbGold, "99999999999999999999999");
    // The typed amount is under the limit of 1e308 but far over the balance of 1e20, so the
    // remainder is hugely negative. It is held at -2^63, the lower end of the same integer range.
    EXPECT_EQ(typed->mc.lblRemainGold->text(), "-9.223.372.036.854.775.808");
    stage->setFocus(nullptr);
    EXPECT_EQ(typed->mc.txbGold->text(), largest.substr(0, largest.size() - 5));
}

TEST_F(Transfers, TheTypedReceiverPanelSendsOnlyForTheLookedUpReceiverWithinTheLimits) {
    preloader->menuGame()->showMenuFunction(shell::URLGamePath::CHUYEN_GOLD);
    auto panel = preloader->screens().compoFlexibleTransferGold;
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->mc.lblUserReceive->text(), CompoTransferGoldFlexible::RECEIVER_PLACEHOLDER);
    EXPECT_EQ(panel->mc.lblCurrentGold->text(), "2.50T Gold");

    // Nothing looked up yet: no transfer.
    click(panel->mc.btnOK);
    EXPECT_EQ(notice(), CompoTransferGoldFlexible::NOT_LOOKED_UP);
    clickNoticeButton("btnClose");

    // The reply has to be queued before the receiver is typed, because leaving that field is what
    // sends the lookup.
    server->queueReply("chuyengold_getmaxgold", limits("4000000", "900000"));
    type(panel->mc.lblUserReceive, "Bạn & Tôi");
    click(panel->mc.txbGold);  // moving on looks the receiver up, as typed
    ASSERT_TRUE(until([&] { return panel->lookedUp(); }));
    // Only the & is dropped, so the spaces on both sides of it remain and the name has two in a
    // row. The confirmation and the transfer below must carry exactly this filtered name.
    EXPECT_EQ(lastRequest("chuyengold_getmaxgold").field("uidreceive"), "Bạn  Tôi")
        << "the field takes no & or =";
    EXPECT_EQ(panel->mc.lblMaxGold->text(), "(Max 900.000 Gold)");
    const size_t lookups = count("chuyengold_getmaxgold");
    click(panel->mc.txbGold);
    EXPECT_EQ(count("chuyengold_getmaxgold"), lookups) << "the same receiver is not asked again";

    type(panel->mc.txbGold, "19999");
    click(panel->mc.btnOK);
    EXPECT_EQ(notice(), TransferGold::BELOW_MIN);
    clickNoticeButton("btnClose");
    type(panel->mc.txbGold, "950000");
    stage->setFocus(nullptr);
    EXPECT_EQ(panel->mc.txbGold->text(), "900.000");

    // This transfer reply has no row, so the panel cannot take the new balance from it. A second
    // lookup brings it, 4000000 - 900000 = 3100000, and both replies must be waiting before the
    // click.
    server->queueReply("transfergold", R"({"status":1,"message":"","data":[]})");
    server->queueReply("chuyengold_getmaxgold",
                       R"({"status":1,"message":"","data":[{"currentgold":3100000}]})");
    click(panel->mc.btnOK);
    EXPECT_EQ(notice(), "Bạn chuyển Gold cho Bạn  Tôi với  số Gold 900.000");
    agree();
    ASSERT_TRUE(until([&] { return !panel->visible(); }));
    const auto sent = lastRequest("transfergold");
    EXPECT_EQ(sent.field("uidreceive"), "Bạn  Tôi");
    EXPECT_EQ(sent.field("transgold"), "900000");
    EXPECT_FALSE(sent.field("imei").empty());
    // The menu's gold follows the transfer.
    ASSERT_TRUE(until([&] { return preloader->loginInfo->coin == 3100000; }));
    EXPECT_FALSE(preloader->isLoading());
}

TEST_F(Transfers, ARefusedTypedTransferKeepsThePanelOpenWithTheServersMessage) {
    preloader->showFlexiblePopUpTransferGold();
    auto panel = preloader->screens().compoFlexibleTransferGold;
    server->queueReply("chuyengold_getmaxgold", limits("1000000", "900000"));
    type(panel->mc.lblUserReceive, "ban");
    click(panel->mc.txbGold);
    ASSERT_TRUE(until([&] { return notice() == TransferGold::BALANCE_TOO_LOW; }));
    // Unlike the known-receiver panel, which stays hidden when the balance is too low, this one
    // remains open so that another receiver can be typed.
    EXPECT_TRUE(panel->visible());
    clickNoticeButton("btnClose");

    server->queueReply("chuyengold_getmaxgold", limits("5000000", "900000"));
    // A different name makes leaving the field send a new lookup.
    type(panel->mc.lblUserReceive, "ban2");
    click(panel->mc.txbGold);
    ASSERT_TRUE(until([&] { return panel->lookedUp(); }));
    type(panel->mc.txbGold, "30000");
    server->queueReply("transfergold", R"({"status":0,"message":"Người nhận không tồn tại","data":[]})");
    click(panel->mc.btnOK);
    agree();
    ASSERT_TRUE(until([&] { return notice() == "Người nhận không tồn tại"; }));
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(preloader->isLoading());
}

TEST_F(Transfers, ALostTransferEndsThePanelsOverlayWithANotice) {
    server->queueReply("chuyengold_getmaxgold", limits(3000000, 600000));
    preloader->showPoupTransfer("ban|7700");
    auto panel = preloader->screens().popUpTransferGold;
    ASSERT_TRUE(until([&] { return !panel->isLoading(); }));
    type(panel->mc.txbGold, "20000");
    stage->setFocus(nullptr);
    // The path is changed only after the lookup has succeeded, so that just the transfer is lost.
    // The panel must then end its own loading state, since no reply will do it.
    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    click(panel->mc.btnOK);
    agree();
    EXPECT_TRUE(panel->isLoading());
    ASSERT_TRUE(until([&] { return !panel->isLoading(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
}
