// The entry object's web-service actions against the stand-in: the player card, transfers, the
// gold refresh, invitations, feedback, avatar uploads, store purchases, and the addresses handed
// to the device's mail, SMS and store applications.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "shell/webpages/PopupWebView.h"
#include "shell/widgets/PopupController.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/screens/menu/CompoTransferGold.h"
#include "shell/platform/OutsideOpener.h"

using shell::PreLoader;

namespace {

struct Actions : shelltest::ShellFlow {
    std::vector<std::vector<std::string>> launched;
    bool launcherWorks = true;

    Actions() {
        EXPECT_TRUE(signIn());
        advance(1100);  // the login's own asks are sent...
        EXPECT_TRUE(answered());  // ...and their answers are in
        shell::OutsideOpener::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launcherWorks;
        });
    }
    ~Actions() override { shell::OutsideOpener::setLauncher({}); }

    static std::string reply(int status, const nlohmann::json& data,
                             const std::string& message = "") {
        return nlohmann::json{{"status", status}, {"message", message}, {"data", data}}.dump();
    }
    // The last request of that command, once it has come.
    standin::WebStandin::Request last(const std::string& apiName) {
        EXPECT_TRUE(until([&] { return count(apiName) > 0; }));
        return lastRequest(apiName);
    }
    // Requests to a port where nobody listens fail on their way.
    void breakTheLine() { preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api"); }
    double storedCoin() {
        return shell::InfoStoredOnClientManager::getInfoLoginByEmailAndPass()->coin;
    }
};

}  // namespace

TEST_F(Actions, ThePlayerCardShowsEmptyAtOnceThenTheRecordAndHidesTheInviteFromNonOwners) {
    server->queueReply("userinfo", reply(1, {{{"uid", 77},
                                              {"puid", 7700},
                                              {"nick", "ban"},
                                              {"gold", "1.234.567"},
                                              {"gender", "1"},
                                              {"assid", "0"},
                                              {"assname", "Rồng"},
                                              {"vippoint", "12"},
                                              {"time", "3 giờ"},
                                              {"avatar", "Avatar/ban.png"}}}));
    preloader->showPopupUserInfo(77);
    auto card = preloader->screens().popupUserInfo;
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->visible());
    EXPECT_EQ(card->lblGold->text(), "0");
    EXPECT_EQ(card->lblNickName->text(), "");
    EXPECT_TRUE(preloader->isLoading());
    const auto asked = last("userinfo");
    EXPECT_EQ(asked.field("uid"), "42");
    EXPECT_EQ(asked.field("uidget"), "77");
    ASSERT_TRUE(until([&] { return card->lblNickName->text() == "ban"; }));
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_EQ(card->lblGold->text(), "1.23T");
    EXPECT_EQ(card->lblGender->text(), "Nam");
    EXPECT_EQ(card->lblAss->text(), "") << "assid 0: no guild, whatever assname says";
    EXPECT_EQ(card->lblID->text(), "7700");
    EXPECT_EQ(card->userId(), 77);
    EXPECT_EQ(card->avatar(), server->baseUrl() + "/images/Avatar/ban.png");
    // The signed-in player is in no guild: no invitation.
    EXPECT_FALSE(card->btnInviteAss->visible());

    // The transfer button opens the known-receiver panel with the nick and the account code.
    click(card->btnTransferGold);
    ASSERT_TRUE(preloader->screens().popUpTransferGold);
    EXPECT_TRUE(preloader->screens().popUpTransferGold->visible());
}

TEST_F(Actions, TheInviteButtonShowsOnlyToAGuildOwnerOrDeputyViewingAPlayerWithoutGuild) {
    struct Case {
        int64_t myGuild;
        bool owner, deputy;
        nlohmann::json theirGuild;
        bool shown;
    };
    const Case cases[] = {
        {5, true, false, "0", true},   {5, false, true, 0, true},   {5, true, false, "9", false},
        {5, false, false, "0", false}, {0, true, false, "0", false},
    };
    auto card = std::make_shared<shell::PopupUserInfo>(*preloader);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theirGuild.dump() + (c.owner ? " owner" : "") + (c.deputy ? " deputy" : ""));
        preloader->loginInfo->associationId = c.myGuild;
        preloader->loginInfo->isOwner = c.owner;
        preloader->loginInfo->isSubOwner = c.deputy;
        card->show({{"uid", 1}, {"assid", c.theirGuild}, {"assname", "X"}, {"gender", 0}});
        EXPECT_EQ(card->btnInviteAss->visible(), c.shown);
        EXPECT_EQ(card->lblGender->text(), "Nữ");
    }
}

TEST_F(Actions, ACardWithoutRecordStaysEmptyAndALostRequestEndsItsOverlayWithANotice) {
    server->queueReply("userinfo", reply(0, nlohmann::json::array(), "Lỗi"));
    preloader->showPopupUserInfo(77);
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_TRUE(preloader->screens().popupUserInfo->visible());
    EXPECT_EQ(preloader->screens().popupUserInfo->lblNickName->text(), "");
    EXPECT_EQ(notice(), "") << "the card shows no failure of its own";

    breakTheLine();
    preloader->showPopupUserInfo(77);
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
}

TEST_F(Actions, ALookupAnsweredAfterTheTransferPanelClosedLeavesItClosed) {
    server->queueReply("chuyengold_getmaxgold",
                       reply(1, {{{"currentgold", 5000000}, {"maxgold", 1000000}}}));
    preloader->showPoupTransfer("ban|7700");
    preloader->screens().popUpTransferGold->hide();
    ASSERT_TRUE(until([&] { return !preloader->screens().popUpTransferGold->isLoading(); }));
    EXPECT_FALSE(preloader->screens().popUpTransferGold->visible());
}

TEST_F(Actions, ATransferTakesTheReplyBalanceOnSuccessAndOnFailureAndHidesThePanel) {
    preloader->showPoupTransfer("ban|7700");
    server->queueReply("transfergold", reply(1, {{{"currentgold", "1000000"}}}));
    preloader->transferGold(7700, 20000);
    const auto sent = last("transfergold");
    EXPECT_EQ(sent.field("uidsend"), "42");
    EXPECT_EQ(sent.field("uidreceive"), "7700");
    EXPECT_EQ(sent.field("transgold"), "20000");
    EXPECT_EQ(sent.field("imei"), shell::PreloaderAPI::DESKTOP_DEVICE_ID);
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), PreLoader::TRANSFER_OK);
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 1000000);
    EXPECT_DOUBLE_EQ(storedCoin(), 1000000);
    EXPECT_EQ(preloader->menuGame()->myInfoMC()->txtCoin->text(), "G 1.00T");
    EXPECT_FALSE(preloader->screens().popUpTransferGold->visible());

    preloader->showPoupTransfer("ban|7700");
    server->queueReply("transfergold", reply(0, {{{"currentgold", 5000}}}, "Không đủ gold"));
    preloader->transferGold(7700, 20000);
    ASSERT_TRUE(until([&] { return notice() == "Không đủ gold"; }));
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 5000);
    EXPECT_FALSE(preloader->screens().popUpTransferGold->visible());
}

TEST_F(Actions, NoTransferLeavesWithoutTheDeviceId) {
    runtime::DeviceInfo::setCurrent(device("Android", "Android 13"));
    const size_t before = count("transfergold");
    preloader->transferGold(7700, 20000);
    EXPECT_EQ(notice(), PreLoader::NO_DEVICE_ID);
    preloader->callBackGetId("device-9");
    preloader->transferGold(7700, 20000);
    EXPECT_EQ(last("transfergold").field("imei"), "device-9");
    EXPECT_EQ(count("transfergold"), before + 1);
}

TEST_F(Actions, TheGoldRefreshIgnoresStatusZeroAndTakesAnyOtherStatusWithARecord) {
    ASSERT_TRUE(until([&] { return count("chuyengold_getmaxgold") > 0; }));
    const double before = preloader->loginInfo->coin;
    server->queueReply("chuyengold_getmaxgold", reply(0, {{{"currentgold", 1}}}));
    preloader->refeshGoldInLobby();
    const size_t asked = count("chuyengold_getmaxgold");
    ASSERT_TRUE(until([&] { return count("chuyengold_getmaxgold") == asked; }));
    advance(10);
    ASSERT_TRUE(answered());
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, before);
    server->queueReply("chuyengold_getmaxgold", reply(-1, {{{"currentgold", 4321}}}));
    preloader->refeshGoldInLobby();
    ASSERT_TRUE(until([&] { return preloader->loginInfo->coin == 4321; }));
    EXPECT_EQ(last("chuyengold_getmaxgold").field("uidreceive"), "tester");
}

TEST_F(Actions, InvitationsAndFeedbackCarryTheirTextsWholeAndShowTheirOutcome) {
    server->queueReply("sendaddfriend", reply(1, nlohmann::json::array()));
    preloader->sendAddFriend(77);
    EXPECT_EQ(last("sendaddfriend").field("messsend"), "tester muốn kết bạn với bạn");
    ASSERT_TRUE(until([&] { return notice() == PreLoader::ADD_FRIEND_OK; }));

    preloader->loginInfo->associationName = "Rồng & Hổ";
    server->queueReply("sendmessageinvitejoinassociation",
                       reply(2, nlohmann::json::array(), "Đã có bang"));
    preloader->sendInviteAss(77);
    EXPECT_EQ(last("sendmessageinvitejoinassociation").field("messsend"),
              "tester muốn mời bạn gia nhập bang hội Rồng & Hổ");
    ASSERT_TRUE(until([&] { return notice() == "Đã có bang"; }));
    preloader->compoNotify()->Hide();

    server->queueReply("feedback", reply(1, nlohmann::json::array(), "ok"));
    std::vector<bool> outcomes;
    const auto record = [&](bool ok) { outcomes.push_back(ok); };
    preloader->sendFeedBack("Lỗi", "a&b=c&uid=1", record);
    const auto sent = last("feedback");
    EXPECT_EQ(sent.field("content"), "a&b=c&uid=1");
    EXPECT_EQ(sent.field("uid"), "42");
    ASSERT_TRUE(until([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(notice(), "") << "the form thanks the player";
    server->queueReply("feedback", reply(0, nlohmann::json::array(), "Thử lại sau"));
    preloader->sendFeedBack("Lỗi", "x", record);
    ASSERT_TRUE(until([&] { return notice() == "Thử lại sau"; }));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(Actions, AvatarUploadsChangeEveryAvatarOrShowTheRefusal) {
    server->queueReply("upavatar", reply(1, {{{"avatarpath", "Avatar/new.png"}}}));
    preloader->uploadUserAvatar("1,2,3,", "A_1.jpg");
    EXPECT_TRUE(preloader->isLoading());
    const auto sent = last("upavatar");
    EXPECT_EQ(sent.field("arrbyte"), "1,2,3,");
    EXPECT_EQ(sent.field("originalname"), "A_1.jpg");
    ASSERT_TRUE(until([&] { return preloader->loginInfo->avatarPath == "Avatar/new.png"; }));
    EXPECT_FALSE(preloader->isLoading());
    EXPECT_EQ(preloader->menuGame()->myInfoMC()->avatarUrl(),
              server->baseUrl() + "/images/Avatar/new.png");

    preloader->loginInfo->associationId = 9;
    server->queueReply("upavatarass", reply(0, nlohmann::json::array(), "Ảnh quá lớn"));
    preloader->uploadAssAvatar("1,", "A_2.jpg");
    EXPECT_EQ(last("upavatarass").field("assid"), "9");
    ASSERT_TRUE(until([&] { return notice() == "Ảnh quá lớn"; }));
    EXPECT_FALSE(preloader->isLoading());

    breakTheLine();
    preloader->uploadUserAvatar("1,", "A_3.jpg");
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
}

TEST_F(Actions, AStoreDepositCreditsTheBalanceAndSaysWhetherItDid) {
    std::vector<bool> credited;
    server->queueReply("depositinappandroid", reply(1, {{{"goldReal", 2520000}, {"gold", 20000}}}));
    preloader->depositInAppAndroid("vn.game", "gold_20k", "tok&en=1",
                                   [&](bool ok) { credited.push_back(ok); });
    EXPECT_EQ(last("depositinappandroid").field("purchasetoken"), "tok&en=1");
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    EXPECT_EQ(notice(), std::string(PreLoader::DEPOSIT_OK) + "20.000G ");
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 2520000);
    EXPECT_EQ(credited, std::vector<bool>{true});
    preloader->compoNotify()->Hide();

    server->queueReply("depositInAppApple", reply(0, nlohmann::json::array(), "Sai mã"));
    preloader->depositInAppIOS("vn.game", "gold_20k", "{}",
                               [&](bool ok) { credited.push_back(ok); });
    ASSERT_TRUE(until([&] { return credited.size() == 2; }));
    EXPECT_FALSE(credited.back());
    EXPECT_EQ(last("depositInAppApple").field("productId"), "gold_20k");
    EXPECT_DOUBLE_EQ(preloader->loginInfo->coin, 2520000);
}

TEST_F(Actions, MailSmsAndStoreAddressesGoToTheOpenerAsOneArgument) {
    preloader->openMailWithContentAndWithoutReceiver("Mời Bạn Bè", "Chơi cùng tôi & vui");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{
                               "xdg-open", "mailto:?subject=M%E1%BB%9Di%20B%E1%BA%A1n%20B%C3%A8"
                                           "&body=Ch%C6%A1i%20c%C3%B9ng%20t%C3%B4i%20%26%20vui"}));

    // The desktop counts as a tablet: no SMS there.
    preloader->openSMSProgramWithContentAndWithoutNumber("Chơi nào");
    EXPECT_EQ(notice(), PreLoader::NOT_ON_DEVICE);
    auto phone = device("Android", "Android 13");
    phone.screenDPI = 400;
    runtime::DeviceInfo::setCurrent(phone);
    preloader->openSMSProgramWithContentAndWithoutNumber("a b;rm -rf");
    EXPECT_EQ(launched.back().at(1), "sms:?body=a%20b%3Brm%20-rf");

    // A store address the desktop cannot open gives way to the decoded fallback; anything
    // that is no store page opens nothing.
    launched.clear();
    preloader->openStore("market%3A%2F%2Fdetails%3Fid%3Dvn.game",
                         "https%3A%2F%2Fplay.example%2Fstore%3Fid%3Dvn.game");
    preloader->openStore("javascript%3Aalert(1)", "file%3A%2F%2F%2Fetc%2Fpasswd");
    preloader->openStore("https://play.example/a", "");
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0].at(1), "https://play.example/store?id=vn.game");
    EXPECT_EQ(launched[1].at(1), "https://play.example/a");

    // Without an opener the player is given the address to open.
    launcherWorks = false;
    preloader->openOutside("https://fan.example/page?a=1&b=2");
    EXPECT_EQ(notice(), std::string(shell::OutsideOpener::OPEN_YOURSELF) +
                            "https://fan.example/page?a=1&b=2");
}

TEST_F(Actions, TheEventsPageIsAskedOnceATokenIsHeldAndQueuedAndAnEmptyAddressOnlyAsksLater) {
    const std::string token = preloader->loginToken();
    preloader->setLoginToken();
    preloader->callWSOpenPopupKhuyenMai();
    EXPECT_FALSE(preloader->isLoading()) << "waits for a token";
    const auto page = server->baseUrl() + "/pages/sukien.html";
    preloader->setLoginToken(token);
    EXPECT_TRUE(preloader->isLoading());
    EXPECT_FALSE(preloader->isShowPopUpEvent);
    EXPECT_EQ(last("getlinkbytype").field("type"), "SuKien");
    ASSERT_TRUE(until([&] { return preloader->services().urlSuKienKhuyenMai == page; }));
    EXPECT_FALSE(preloader->isLoading());
    ASSERT_TRUE(preloader->screens().popUpEventWebView);
    EXPECT_TRUE(preloader->screens().popUpEventWebView->visible()) << "the queue shows it at once";
    preloader->screens().popUpEventWebView->hide();

    server->queueReply("getlinkbytype", reply(1, {{{"type", "SuKien"}, {"url", ""}}}));
    preloader->loginInfo->isShowProtectAccount = true;
    preloader->loginState().isShowPopupCapNhatThongTin = false;
    preloader->callWSOpenPopupKhuyenMai();
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_FALSE(preloader->screens().popUpEventWebView->visible());
    EXPECT_EQ(notice(), "");
    advance(1000);
    EXPECT_EQ(notice(), PreLoader::ASK_PROFILE);
}

TEST_F(Actions, ALostUnreadCountLeavesTheBadgesAsTheyWere) {
    auto menu = preloader->menuGame();
    menu->compoThongBao()->showNotification(3);
    const size_t asked = count("notreadmess");
    breakTheLine();
    menu->requestMessageUnread();
    ASSERT_TRUE(answered());
    EXPECT_EQ(count("notreadmess"), asked);
    EXPECT_EQ(menu->compoThongBao()->notification(), 3);
    EXPECT_EQ(notice(), "");
}
