// The host's social flows against the game-server stand-in, with other players on connections
// of their own: friend requests both ways, board invitations and their answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StandinFixture.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/social/CompoReceiveInviteJoinBoard.h"
#include "host/connection/GameLoaderController.h"
#include "host/jackpot/CompoHistoryJackpot.h"
#include "host/jackpot/LichSuCuoc_mc.h"
#include "host/jackpot/WinJackpot_mc.h"
#include "host/board/GameScreen.h"
#include "host/jackpot/Jackpot.h"
#include "host/jackpot/ScrollingMessage.h"
#include "host/shop/MarketItem.h"
#include "host/shop/MarketMC.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/MakeFriendEvent.h"
#include "kit/format/Format.h"
#include "kit/images/ImageLoader.h"
#include "runtime/display/Shape.h"
#include "runtime/ui/PushButton.h"
#include "shell/services/WebServiceControler.h"
#include "support/WebServiceStandin.h"

namespace {

using nlohmann::json;
using standintest::kBaove;
using standintest::kTester;
using standintest::Peer;

constexpr int64_t kCuong = 44;

standin::GameStandin::Options withThirdPlayer() {
    auto o = standintest::GameStandinFixture::options();
    o.accounts.push_back({kCuong, "cuong", "srv-pass-3", "cuong@example.com", "cuong.png", 80000});
    return o;
}

class StandinSocial : public hosttest::StandinFixture {
  protected:
    explicit StandinSocial(standin::GameStandin::Options o = withThirdPlayer())
        : StandinFixture(std::move(o)) {
        // The portal's own texts for what these flows show.
        std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) /
                         "tools/standin/data/web/glconfig.txt");
        const auto portal = json::parse(in).at("config");
        auto settings = hosttest::hostSettings();
        for (const char* key :
             {"MakeFriendSentMessage", "MakeFriendReceiveMessage", "MakeFriendAlreadyMessage",
              "MakeFriendFailedMessage", "MakeFriendSuccessMessage", "MakeFriendDenyMessage",
              "UserDenyJoinBoardMessage", "InviteToPlayMessage", "InviteToPlayInPlayBoardMessage",
              "CannotBuyItemBarMessage", "BuyItemBarWithPriceMessage"})
            settings["config"][key] = portal.at(key);
        host->global->updateConfig(settings);
    }

    std::unique_ptr<Peer> cuong() { return peer(kCuong, "srv-pass-3"); }
    // Logged in, on a board of one's own with baove in seat 2; null when that failed.
    std::unique_ptr<Peer> onOwnBoardWithBaove() {
        logIn();
        auto baove = peer();
        createBoard();
        if (!onBoard()) return nullptr;
        baove->ext("jr", {{"rid", joined()->getId()}, {"pos", 2}});
        if (!waitFor([&] { return game->count("addUserSit") >= 1; })) return nullptr;
        return baove;
    }
    bool isFriend(int64_t id) const {
        return host->global->ListFriendID.find("," + std::to_string(id) + ",") !=
               std::string::npos;
    }
    bool noticeSays(const std::string& part) {
        return noticeText().find(part) != std::string::npos;
    }
    std::shared_ptr<host::CompoReceiveInviteJoinBoard> invitation() {
        return host->globalComponents->compoReceiveInviteJoinBoard();
    }
};

TEST_F(StandinSocial, AFriendRequestEachWayIsAnsweredByTheOtherPlayer) {
    logIn();
    auto baove = peer();
    // The host asks; the server tells both sides, the other player refuses.
    host->dispatchEvent(
        kit::MakeFriendEvent(kit::MakeFriendEvent::MAKE_FRIEND,
                             {{"UserId", kBaove}, {"NickName", "baove"}}, true));
    ASSERT_TRUE(waitFor([&] { return !baove->ext("af").empty(); }));
    EXPECT_EQ(baove->ext("af")[0]["uid"], kTester);
    ASSERT_TRUE(waitFor([&] { return noticeSays("Đã gửi lời mời kết bạn."); }));
    baove->ext("caf", {{"uid", kBaove}, {"agr", "0"}, {"rec", kTester}});
    ASSERT_TRUE(waitFor([&] { return noticeSays("baove đã từ chối lời mời kết bạn."); }));
    EXPECT_FALSE(isFriend(kBaove));

    // The other player asks; the host's question agrees.
    baove->ext("af", {{"rec", kTester}});
    ASSERT_TRUE(waitFor([&] { return noticeSays("baove muốn kết bạn với bạn."); }));
    press("btnAgree");
    ASSERT_TRUE(waitFor([&] { return !baove->ext("caf").empty(); }));
    EXPECT_EQ(baove->ext("caf")[0], (json{{"uid", kTester}, {"ms", 1}}));
    EXPECT_TRUE(isFriend(kBaove));

    // Friends now: asked again, the server says so and the host shows it.
    host->dispatchEvent(
        kit::MakeFriendEvent(kit::MakeFriendEvent::MAKE_FRIEND,
                             {{"UserId", kBaove}, {"NickName", "baove"}}, true));
    loop.runUntil([] { return false; }, 100);
    EXPECT_EQ(sent("af"), 1u) << "a friend is not asked";
}

TEST_F(StandinSocial, TwoOverlappingFriendRequestsAreEachAnsweredToTheirOwnSender) {
    logIn();
    auto baove = peer();
    auto third = cuong();
    baove->ext("af", {{"rec", kTester}});
    ASSERT_TRUE(waitFor([&] { return noticeSays("baove muốn kết bạn"); }));
    third->ext("af", {{"rec", kTester}});
    ASSERT_TRUE(waitFor([&] { return noticeSays("cuong muốn kết bạn"); }));
    // The question the second one replaced is answered no, to its own sender.
    ASSERT_TRUE(waitFor([&] { return !baove->ext("caf").empty(); }));
    EXPECT_EQ(baove->ext("caf")[0], (json{{"uid", kTester}, {"ms", 2}}));
    press("btnAgree");
    ASSERT_TRUE(waitFor([&] { return !third->ext("caf").empty(); }));
    EXPECT_EQ(third->ext("caf")[0], (json{{"uid", kTester}, {"ms", 1}}));
    served(*baove);
    EXPECT_EQ(baove->ext("caf").size(), 1u);
    EXPECT_TRUE(isFriend(kCuong));
    EXPECT_FALSE(isFriend(kBaove));

    // Asked again by the one refused, before the next room: refused at once, no question.
    host->globalComponents->compoNotify()->Hide();
    baove->ext("af", {{"rec", kTester}});
    ASSERT_TRUE(waitFor([&] { return baove->ext("caf").size() == 2; }));
    EXPECT_EQ(baove->ext("caf")[1]["ms"], 2);
    EXPECT_EQ(noticeText(), "");
}

// The other player's board, and an invitation from there to the host in the lobby.
TEST_F(StandinSocial, ABoardInvitationRefusedTimedOutAndAcceptedThatSeatsThePlayer) {
    logIn();
    auto baove = peer();
    baove->ext("cr", {{"bc", 3000}, {"to", 20}});
    ASSERT_TRUE(waitFor([&] { return server->board(server->roomOf(kBaove)).has_value(); }));
    const int64_t board = server->roomOf(kBaove);

    enum class Answer { Refuse, TimeOut, Accept };
    struct Case {
        Answer answer;
        bool accepted;
    };
    size_t answers = 0;
    for (const Case& c : {Case{Answer::Refuse, false}, Case{Answer::TimeOut, false},
                          Case{Answer::Accept, true}}) {
        baove->ext("iv", {{"uid", kTester}, {"pos", 3}, {"bc", 3000}, {"to", 20}, {"rules", ""},
                          {"emn", "baove.png"}, {"isolo", true}, {"isGopGa", false}});
        ASSERT_TRUE(waitFor([&] { return invitation()->visible(); }));
        EXPECT_EQ(invitation()->NicKNameTxt->text(), "baove");
        EXPECT_NE(invitation()->txt_Notify->text().find("3.000"), std::string::npos);
        EXPECT_NE(invitation()->txt_Notify->text().find("Bàn Solo"), std::string::npos);
        switch (c.answer) {
            case Answer::Refuse:
                click(*invitation()->btnTuChoi);
                break;
            case Answer::TimeOut:
                loop.advance(9900);
                loop.runUntil([] { return false; }, 50);
                EXPECT_EQ(baove->ext("cfi").size(), answers) << "not yet";
                loop.advance(200);
                break;
            case Answer::Accept:
                click(*invitation()->btnAgree);
                break;
        }
        ++answers;
        ASSERT_TRUE(waitFor([&] { return baove->ext("cfi").size() == answers; }));
        EXPECT_EQ(baove->ext("cfi").back(), (json{{"cft", c.accepted}, {"nn", "tester"}}));
        EXPECT_FALSE(invitation()->visible());
        if (c.answer == Answer::TimeOut) {
            // Closed with its time: its buttons answer nothing more.
            click(*invitation()->btnAgree);
            click(*invitation()->btnTuChoi);
            loop.advance(10000);
            served(*baove);
            EXPECT_EQ(baove->ext("cfi").size(), answers);
        }
        if (!c.accepted) {
            EXPECT_TRUE(inLobby());
        }
    }
    ASSERT_TRUE(waitFor([&] { return onBoard(); }));
    EXPECT_EQ(static_cast<int64_t>(joined()->getId()), board);
    EXPECT_EQ(host->global->MyInfo().position(), 3);
    EXPECT_EQ(host->global->betCoin, 3000);
    EXPECT_EQ(host->global->inviteBetCoin, 3000);
    EXPECT_EQ(sent("cfi"), 3u);
}

// The host invites from its own board; the other player's refusal comes back as a notice.
TEST_F(StandinSocial, AnInvitationTheOtherPlayerRefusesIsToldToTheInviter) {
    logIn();
    auto baove = peer();
    createBoard();
    controller().inviteJoinBoard(kBaove, 2, 2000, 20, "", "tester.png", 1);
    ASSERT_TRUE(waitFor([&] { return !baove->ext("iv").empty(); }));
    const json iv = baove->ext("iv")[0];
    EXPECT_EQ(iv["uid"], kTester);
    EXPECT_EQ(iv["pos"], 2);
    EXPECT_EQ(iv["ttp"], 2);  // with the board's computer player
    baove->ext("cfi", {{"uid", kTester}, {"pos", 2}, {"bc", 2000}, {"to", 20}, {"cft", false}});
    ASSERT_TRUE(waitFor([&] { return noticeSays("baove đã từ chối lời mời chơi."); }));
    EXPECT_EQ(server->board(static_cast<int64_t>(joined()->getId()))->users.size(), 2u);
}

// The shop, with a coin just enough for the dearest item in the lobby and one short of it at
// a board of 2000 whose players need three times the bet.
standin::GameStandin::Options shopOptions() {
    auto o = withThirdPlayer();
    o.accounts[0].coin = 1006000;
    o.betCondition = 3;
    return o;
}

class StandinShop : public StandinSocial {
  protected:
    StandinShop() : StandinSocial(shopOptions()) {}
    std::shared_ptr<host::MarketMC> market() {
        return host->globalComponents->compoMenuMyInfo()->marketMC();
    }
    host::MarketItem& item(int64_t id) {
        for (const auto& tile : market()->tiles())
            if (tile->ItemID == id) return *tile;
        ADD_FAILURE() << "no item " << id;
        return *market()->tiles().front();
    }
};

TEST_F(StandinShop, AnItemIsBoughtOnlyWithMoreCoinThanItsPriceAndTheBoardsNeed) {
    logIn();
    createBoard(2000);
    ASSERT_TRUE(host->global->MyInfo().isPlayer());
    ASSERT_EQ(host->global->getBetCondition(), 3);
    // The own menu, and its shop asked of the server: the first category at once.
    host->dispatchEvent(kit::IconUserFullEvent(kit::IconUserFullEvent::USER_INFO,
                                               {{"UserId", kTester}}, true));
    host->dispatchEvent(runtime::Event(host::CompoMenuMyInfo::SHOW_MARKET, true));
    ASSERT_TRUE(waitFor([&] { return market()->tiles().size() == 3; }));
    EXPECT_EQ(sent("ib"), 2u);

    struct Case {
        const char* where;
        bool board;
        int gameId;
        int64_t item;
        const char* refusal;  // "" when the purchase goes on
        double coinAfter;
    };
    const Case cases[] = {
        // 1,000,000 + 2000 x 3 is exactly the coin: not enough.
        {"board", true, 40, 503, "Bạn cần có hơn 1.006.000 Gold", 1006000},
        // The dice game counts the price alone, and equal is enough.
        {"dice game board", true, 45, 503, "", 6000},
        {"lobby", false, 40, 501, "", 1000},
        {"lobby, too dear", false, 40, 502, "Bạn cần có hơn 20.000 Gold", 1000},
    };
    for (const auto& c : cases) {
        if (!c.board && !inLobby()) {
            host->dispatchEvent(
                kit::HeaderEvent(kit::HeaderEvent::GO_BACK_TO_PHONGCHO, nullptr, true));
            ASSERT_TRUE(waitFor([&] { return inLobby(); }));
        }
        host->global->gameID = c.gameId;
        host->globalComponents->compoNotify()->Hide();
        const size_t asked = sent("ib");
        market()->MarketItemHandle(item(c.item));
        if (*c.refusal) {
            EXPECT_NE(noticeText().find(c.refusal), std::string::npos) << c.where << noticeText();
        } else {
            EXPECT_NE(noticeText().find("Bạn có muốn mua " + item(c.item).ItemName),
                      std::string::npos)
                << c.where << noticeText();
            press("btnAgree");
            EXPECT_FALSE(host->globalComponents->compoMenuMyInfo()->visible()) << c.where;
            ASSERT_TRUE(waitFor([&] { return host->global->MyInfo().coin() == c.coinAfter; }))
                << c.where;
        }
        loop.runUntil([] { return false; }, 50);
        EXPECT_EQ(sent("ib"), asked + (*c.refusal ? 0 : 1)) << c.where;
        EXPECT_EQ(server->coin(kTester), c.coinAfter) << c.where;
    }
}

TEST_F(StandinSocial, TheJackpotPopupItsKindsAndWinnersAndAWinAnimatedFromTheServersNews) {
    auto baove = onOwnBoardWithBaove();
    ASSERT_TRUE(baove);
    host->global->gameID = 42;  // a game whose counter has the help button
    auto jackpot = host->gameScreen->jackPot();
    auto popup = host->globalComponents->compoHistoryJackpot();
    jackpot->show();

    // Help: the popup opens at once, then again with the server's winners and kinds.
    click(*jackpot->btn_QuestionJackpot);
    EXPECT_TRUE(popup->visible());
    ASSERT_TRUE(waitFor([&] { return sent("jpi") == 1 && sent("jpr") == 1; }));
    ASSERT_TRUE(waitFor([&] { return !jackpot->listHistoryJackpot.empty(); }));
    const size_t past = jackpot->listHistoryJackpot.size();
    ASSERT_TRUE(waitFor([&] { return popup->listJackpot().rows().numChildren() == 2; }));
    EXPECT_EQ(popup->lichSuCuoc().rows().numChildren(), static_cast<int>(past));
    EXPECT_TRUE(popup->visible());
    EXPECT_FALSE(popup->showsWinners());

    // Joining: the server says it counts from the next match.
    jackpot->processActiveJackpot();
    auto join = popup->getChildByName("JoinJackpot");
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(join->visible());
    click(*join);
    ASSERT_TRUE(waitFor([&] { return noticeText() == "Jackpot sẽ áp dụng vào lượt sau"; }));
    EXPECT_EQ(sent("jpat"), 1u);

    // Wins, the other player's first: the ticker names the winner, the game hears of both,
    // and the winners held grow.
    server->winJackpot(kBaove, 70000);
    ASSERT_TRUE(waitFor([&] { return game->count("handleUnknownObject") >= 1; }));
    server->winJackpot(kTester, 50000);
    ASSERT_TRUE(waitFor([&] { return game->count("handleUnknownObject") >= 2; }));
    EXPECT_EQ(jackpot->ticker->txt()->text(), "baove thắng Jackpot 70.000");
    EXPECT_EQ(jackpot->ticker->queued(), 1u);
    const auto told = game->last("handleUnknownObject")->args;
    EXPECT_EQ(told, (json{"UserWinJackpot", {{"uid", kTester}, {"c", 50000}}}));
    EXPECT_EQ(jackpot->listHistoryJackpot.size(), past + 2);
    EXPECT_EQ(jackpot->listHistoryJackpot.back()["nn"], "tester");

    // The game plays the win over the own seat (place 1) with what it was told.
    auto win = std::make_shared<host::WinJackpot_mc>();
    win->txt->setText(kit::Format::Coin(told[1]["c"].get<int64_t>()));
    win->direct_txt->setText("1");
    stage->addChild(win);
    win->play();
    frames(3);
    EXPECT_EQ(win->coinText->text(), "50.000");
    while (win->currentState() < host::WinJackpot_mc::FLY_STATE) frames(1);
    loop.advance(900);
    EXPECT_NEAR(win->coinFly_mc->x(), -350, 0.01);
    EXPECT_NEAR(win->coinFly_mc->y(), -20, 0.01);
    frames(150);
    EXPECT_EQ(win->currentState(), host::WinJackpot_mc::TOTAL_STATES);
    EXPECT_FALSE(win->isPlaying());
}

// The player menu asks the web service for the viewed player's play time and VIP points.
class StandinMenu : public StandinSocial {
  protected:
    StandinMenu() {
        runtime::Settings::current().set("webService.signSecret", "test-secret");
        web = support::startWebStandin();
        bool loaded = false;
        preLoader->webserviceInfo.addEventListener("LOAD_CONFIG_WS",
                                                   [&](runtime::Event&) { loaded = true; });
        preLoader->webserviceInfo.init(web->baseUrl() + "/apiconfig.txt");
        EXPECT_TRUE(waitFor([&] { return loaded; }));
        // Avatars are files that are not there, not names to look up.
        json settings = {{"config", host->global->settings()}};
        settings["config"]["AvatarPath"] = "file://" + (dir / "none").string() + "/";
        host->global->updateConfig(settings);
    }
    ~StandinMenu() override {
        shell::WebServiceControler::destroyAll();
        kit::ImageLoader::getInstance().clearCache();
    }
    void profile(int64_t id, const std::string& time, int status = 1) {
        web->queueReplyFor("userinfo", "uidget", std::to_string(id),
                           json{{"status", status},
                                {"data", {{{"time", time}, {"vippoint", time + " điểm"}}}}}
                               .dump());
    }
    void open(int64_t id) {
        host->dispatchEvent(kit::IconUserFullEvent(kit::IconUserFullEvent::USER_INFO,
                                                   {{"UserId", id}}, true));
    }
    bool repliesIn() {
        return waitFor([&] { return shell::WebServiceControler::pendingCount() == 0; });
    }
    std::shared_ptr<host::CompoMenuMyInfo> menu() {
        return host->globalComponents->compoMenuMyInfo();
    }

    std::unique_ptr<standin::WebStandin> web;
};

TEST_F(StandinMenu, TheOwnAndAnotherPlayersMenuWithTheirProfilesAndAStaleOneIgnored) {
    auto baove = onOwnBoardWithBaove();
    ASSERT_TRUE(baove);

    // The other player's menu, then at once the own one: the other's reply comes to a menu
    // that no longer shows him, and the own one's fails.
    profile(kBaove, "43 giờ");
    profile(kTester, "", 0);
    open(kBaove);
    EXPECT_FALSE(menu()->IsMe());
    EXPECT_EQ(menu()->nickText->text(), "baove");
    EXPECT_EQ(menu()->coinField->text(), "Gold 120,000");
    EXPECT_TRUE(menu()->buttonOn(*menu()->btnInvite));
    EXPECT_TRUE(menu()->buttonOn(*menu()->btnKickout)) << "the board's owner may stand him up";
    EXPECT_FALSE(menu()->buttonOn(*menu()->btnInviteBang));
    open(kTester);
    EXPECT_TRUE(menu()->IsMe());
    EXPECT_EQ(menu()->currentTab(), host::CompoMenuMyInfo::TAB_EMOTION);
    ASSERT_TRUE(repliesIn());
    EXPECT_EQ(menu()->TimePlayed, "");

    // Asked again, the own profile arrives.
    profile(kTester, "42 giờ");
    open(kTester);
    ASSERT_TRUE(waitFor([&] { return menu()->TimePlayed == "42 giờ"; }));
    EXPECT_EQ(menu()->VipPoint, "42 giờ điểm");
    const auto asked = web->requests().back();
    EXPECT_EQ(asked.field("uidget"), std::to_string(kTester));

    // A menu closed before its reply comes takes none.
    profile(kBaove, "43 giờ");
    open(kBaove);
    menu()->Hide();
    ASSERT_TRUE(repliesIn());
    EXPECT_EQ(menu()->TimePlayed, "");

    // From the other player's menu, a friend request reaches him.
    open(kBaove);
    click(*menu()->btnInvite);
    ASSERT_TRUE(waitFor([&] { return !baove->ext("af").empty(); }));
    EXPECT_FALSE(menu()->buttonOn(*menu()->btnInvite));
    ASSERT_TRUE(repliesIn());
}

}  // namespace
