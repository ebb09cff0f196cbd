// Friend requests, board and guild invitations, item purchases and jackpot notices from the
// server, answered against the scripted loopback game server on the manual clock.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/social/CompoReceiveInviteJoinBoard.h"
#include "host/social/CompoPUBInGame.h"
#include "host/social/ItemUserPUB.h"
#include "kit/format/Format.h"
#include "host/messages/ItemHandlers.h"
#include "host/jackpot/CompoHistoryJackpot.h"
#include "host/jackpot/Jackpot.h"
#include "host/shop/MarketItem.h"
#include "host/shop/MarketMC.h"
#include "runtime/ui/PushButton.h"

namespace {

using nlohmann::json;

// Each test starts logged in as user 1001, feeds a server command in with feature(), acts on the
// popup it raises, then compares what the host sent back and the state it kept.
class SocialHandlers : public hosttest::SessionFixture {
  protected:
    // The login comes first, then the texts are put into the host's settings. They are short and
    // hold bare placeholders, so a notice shows exactly which values were filled in: "{0} đã là
    // bạn" with nick u7 reads "u7 đã là bạn".
    void SetUp() override {
        connectAndLogin();
        settings_ = hosttest::hostSettings();
        auto& config = settings_["config"];
        config["MakeFriendSentMessage"] = "Đã gửi lời mời kết bạn";
        config["MakeFriendReceiveMessage"] = "{0} muốn kết bạn";
        config["MakeFriendSuccessMessage"] = "{0} đã là bạn";
        config["UserDenyJoinBoardMessage"] = "{0} từ chối";
        config["InviteToPlayMessage"] = "{0} {1} {2} {3}";
        config["InviteToPlayInPlayBoardMessage"] = "{0} {1} {2} có {3} người {4}";
        config["MessageInviteJoinAssociation"] = "[Inviter] mời vào [AssociationName] [Inviter]";
        config["MessageNotiveJoinAssociation"] = "[nick]: [Answer]";
        config["No_AnswerYes"] = "đồng ý";
        config["No_AnswerNo"] = "từ chối";
        config["CannotBuyItemBarMessage"] = "Cần {0}";
        config["BuyItemBarWithPriceMessage"] = "Mua {0} giá {1}?";
        config["ItemBarPath"] = "items/";
        host->global->updateConfig(settings_);
    }
    // Collects the contents of every request with this command name on connection 0, in sending
    // order. The list is cumulative over the test, so a later step has to look at back() or at the
    // size to see what it added itself.
    json sentContents(const std::string& command) {
        flush(0);
        std::vector<json> out;
        for (const auto& c : commands(0, command))
            out.push_back(c.at("p"));
        return out;
    }
    host::CompoReceiveInviteJoinBoard& inviteDialog() {
        return *host->globalComponents->compoReceiveInviteJoinBoard();
    }
    // The click goes straight to the button object, even when its dialog is already closed. The
    // tests rely on this to show that a closed dialog gives no second answer.
    void press(runtime::DisplayObject& button) {
        runtime::MouseEvent click(runtime::MouseEvent::CLICK, true);
        button.dispatchEvent(click);
    }
    // The local user in a lobby room with these users.
    void shareLobbyWith(std::initializer_list<double> ids) {
        auto room = lobbyRoom(3);
        enter(room, 1001, -1, {{"c", 1000000}}, true);
        for (double id : ids)
            enter(room, id, -1);
    }
    json settings_;
};

TEST_F(SocialHandlers, AFriendRequestIsAnsweredToItsSenderAndASecondOneIsRefusedAtOnce) {
    // uid is the asker and rec the one asked. The answer swaps them: 7 asks 1001, so the reply
    // carries uid 1001 and rec 7, with agr "1" for yes.
    feature(0, "af", {{"uid", 7}, {"rec", 1001}, {"nn", "<b>bảy</b>"}});
    EXPECT_EQ(noticeText(), "<b>bảy</b> muốn kết bạn") << "the nick is shown as text";
    pressNotice("btnAgree");
    EXPECT_EQ(sentContents("caf"), json::array({{{"uid", 1001}, {"agr", "1"}, {"rec", 7}}}));
    // Every id has a comma on both sides, so a search for ",7," cannot hit 70 or 17.
    EXPECT_EQ(host->global->ListFriendID, ",7,");

    // No button is pressed this time: the refusal with agr "0" goes out by itself, and the
    // friendship already agreed stays in the list.
    feature(0, "af", {{"uid", 7}, {"rec", 1001}, {"nn", "bảy"}});
    EXPECT_EQ(sentContents("caf").back(), (json{{"uid", 1001}, {"agr", "0"}, {"rec", 7}}));
    EXPECT_EQ(host->global->ListFriendID, ",7,");

    // Here the local user is the sender, so the same command is a confirmation and not a question.
    feature(0, "af", {{"uid", 1001}, {"rec", 9}});
    EXPECT_EQ(noticeText(), "Đã gửi lời mời kết bạn") << "the echo of my own request";
}

TEST_F(SocialHandlers, OverlappingFriendRequestsAreEachAnsweredToTheirOwnSender) {
    feature(0, "af", {{"uid", 7}, {"rec", 1001}, {"nn", "bảy"}});
    // A request between two others that is not for me changes no answer.
    feature(0, "af", {{"uid", 9}, {"rec", 12}, {"nn", "chín"}});
    // The question from 7 is still open at this point. Opening the one from 8 closes it, which
    // sends 7 a refusal before btnAgree is pressed, hence the order of the two answers.
    feature(0, "af", {{"uid", 8}, {"rec", 1001}, {"nn", "tám"}});
    EXPECT_EQ(noticeText(), "tám muốn kết bạn");
    pressNotice("btnAgree");
    const auto answers = sentContents("caf");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (json{{"uid", 1001}, {"agr", "0"}, {"rec", 7}}))
        << "the replaced question answers its own requester, not agreeing";
    EXPECT_EQ(answers[1], (json{{"uid", 1001}, {"agr", "1"}, {"rec", 8}}));
    EXPECT_EQ(host->global->ListFriendID, ",8,");
}

TEST_F(SocialHandlers, FriendIdsAndResultsKeepTheTextFramedByCommas) {
    // The repeated 4 is kept once, and the empty list that follows does not clear what is there.
    feature(0, "lug", {{"lug", {4, 5, 4}}});
    feature(0, "lug", {{"lug", json::array()}});
    EXPECT_EQ(host->global->ListFriendID, ",4,5,");
    // The result message carries an id but no nick, so user 7 has to be in the room for the notice
    // to name him as u7.
    shareLobbyWith({7});
    feature(0, "caf", {{"uid", 7}, {"ms", 1}});
    EXPECT_EQ(noticeText(), "u7 đã là bạn");
    feature(0, "caf", {{"uid", 70}, {"ms", 1}});
    EXPECT_EQ(host->global->ListFriendID, ",4,5,7,") << "a user outside my room changes nothing";
}

// The values are chosen to be told apart in an answer. With ttp at 0 the plain invitation text is
// used, and the bar in the nick tests the cleaning of separators.
json invitation(double from, double bet = 5000) {
    return {{"uid", from}, {"bc", bet},    {"to", 20},        {"pos", 2},
            {"rules", "1"}, {"isGopGa", true}, {"ttp", 0},   {"emn", "a.png"},
            {"ln", 3},     {"nn", "chủ|bàn"}, {"c", 90000},  {"isolo", false}};
}

TEST_F(SocialHandlers, ABoardInvitationAcceptedTakesItsSettings) {
    feature(0, "iv", invitation(7));
    ASSERT_TRUE(inviteDialog().visible());
    EXPECT_EQ(inviteDialog().NicKNameTxt->text(), "chủ/bàn") << "a nick cannot add a field";
    EXPECT_NE(inviteDialog().txt_Notify->htmlText().find("Bàn Góp Gà"), std::string::npos);
    press(*inviteDialog().btnAgree);
    EXPECT_FALSE(inviteDialog().visible());
    // An acceptance returns the invitation's own seat, bet, time, rules and flags to the inviter,
    // with cft true.
    EXPECT_EQ(sentContents("cfi"),
              json::array({{{"uid", 7}, {"pos", 2}, {"bc", 5000}, {"to", 20}, {"cft", true},
                            {"rules", "1"}, {"isolo", false}, {"isGopGa", true}}}));
    EXPECT_EQ(host->global->inviteBetCoin, 5000);
    EXPECT_EQ(host->global->rules, "1");
    // The time limit is 10000 ms, so passing it here shows that accepting also ended the
    // countdown.
    loop.advance(10000);
    EXPECT_EQ(sentContents("cfi").size(), 1u) << "no refusal follows an acceptance";
}

TEST_F(SocialHandlers, ABoardInvitationRefusedOrTimedOutIsAnsweredOnce) {
    feature(0, "iv", invitation(7));
    press(*inviteDialog().btnTuChoi);
    // The second click lands on a dialog that is already answered and must send nothing.
    press(*inviteDialog().btnTuChoi);
    // A refusal repeats the inviter, seat, bet and time, but its rules are empty and both flags
    // false, although the invitation had rules "1" and isGopGa true.
    const json refusal = {{"uid", 7}, {"pos", 2},     {"bc", 5000},     {"to", 20},
                          {"cft", false}, {"rules", ""}, {"isolo", false}, {"isGopGa", false}};
    EXPECT_EQ(sentContents("cfi"), json::array({refusal}));

    // An unrelated popup stays while the next invitation times out.
    host->globalComponents->compoNotify()->Show("tin khác", true, false);
    feature(0, "iv", invitation(8, 2000));
    // One millisecond short of the limit nothing has been sent. The next step completes 9999 + 1 =
    // 10000 and brings the refusal.
    loop.advance(9999);
    EXPECT_EQ(sentContents("cfi").size(), 1u);
    loop.advance(1);
    auto timedOut = refusal;
    timedOut["uid"] = 8;
    timedOut["bc"] = 2000;
    EXPECT_EQ(sentContents("cfi").back(), timedOut);
    EXPECT_FALSE(inviteDialog().visible());
    EXPECT_EQ(noticeText(), "tin khác");
    press(*inviteDialog().btnAgree);
    loop.advance(20000);
    EXPECT_EQ(sentContents("cfi").size(), 2u) << "a timed-out invitation takes no answer";
}

TEST_F(SocialHandlers, ANewInvitationReplacesThePendingOneAndTheGameScreenIgnoresThem) {
    feature(0, "iv", invitation(7));
    auto third = invitation(8);
    // A ttp above zero selects the other text, the one that states how many people are at the
    // board.
    third["ttp"] = 3;
    feature(0, "iv", third);
    EXPECT_NE(inviteDialog().txt_Notify->htmlText().find("có 3 người"), std::string::npos);
    press(*inviteDialog().btnAgree);
    const auto answers = sentContents("cfi");
    ASSERT_EQ(answers.size(), 1u) << "the earlier inviter gets no answer";
    EXPECT_EQ(answers[0]["uid"], 8);

    // On the game screen the invitation is dropped altogether: waiting 11000 ms, past the limit,
    // does not even produce a timed-out refusal.
    host->goToGameScreen();
    feature(0, "iv", invitation(9));
    loop.advance(11000);
    EXPECT_EQ(sentContents("cfi").size(), 1u);
}

TEST_F(SocialHandlers, ARefusedInvitationIsToldAndTheInviteButtonComesBack) {
    auto list = host->globalComponents->compoPUBInGame();
    list->Show("@!!!@7,a<b,,100", ",");
    // Hidden by hand, so that its return can be put down to the refusal.
    list->rows()[0]->btn_dongy->setVisible(false);
    feature(0, "cfi", {{"cft", true}, {"nn", "a<b"}});
    EXPECT_FALSE(list->rows()[0]->btn_dongy->visible());
    // A reply without cft counts as a refusal.
    feature(0, "cfi", {{"nn", "a<b"}});
    EXPECT_EQ(noticeText(), "a<b từ chối");
    EXPECT_TRUE(list->rows()[0]->btn_dongy->visible());
}

TEST_F(SocialHandlers, GuildInvitationsAnswerTheirOwnInviterOnce) {
    // tor "1" marks a question and tor "0" an answer, so the host's own reply goes out with "0".
    const json ask = {{"tor", "1"}, {"sor", 1}, {"uid", 7}, {"sid", 40}, {"rec", 1001},
                      {"an", "Rồng"}, {"onn", "<i>bảy</i>"}};
    feature(0, "ija", ask);
    // The template has [Inviter] twice and the first one is replaced; the second stays as literal
    // text.
    EXPECT_EQ(noticeText(), "<i>bảy</i> mời vào Rồng [Inviter]");
    pressNotice("btnAgree");
    feature(0, "ija", ask);
    EXPECT_EQ(sentContents("ija"),
              json::array({{{"uid", 7}, {"agr", "1"}, {"tor", "0"}, {"sid", 40}}}))
        << "a second invitation of the same inviter is ignored";

    // The flags arrive as numbers, strings or booleans, and each form has to be understood: 0 and
    // "0" both mark an answer, and true means yes just as "1" would.
    feature(0, "ija", {{"tor", 0}, {"nn", "tám"}, {"agr", "0"}});
    EXPECT_EQ(noticeText(), "tám: từ chối");
    feature(0, "ija", {{"tor", "0"}, {"nn", "tám"}, {"agr", true}});
    EXPECT_EQ(noticeText(), "tám: đồng ý");
}

TEST(MarketText, RowsOfTheShop) {
    // Semicolons part the rows and bars the fields, so both turn into spaces inside a name. For
    // ism, 1, "1" and true give True while 2 gives False. A missing field stays empty, except the
    // last one, which becomes 0; 12.7 is cut to 12.
    const json items = {
        {{"iid", 1}, {"Name", "Bia"}, {"img", "bia.png"}, {"pr", 500}, {"ph", 3}, {"tep", 100},
         {"ism", 1}, {"dit", 2}, {"rm", 12.7}},
        {{"iid", 2}, {"Name", "Trà;đá|x"}, {"img", "tra.png"}, {"pr", 10}, {"ph", 1},
         {"tep", 50}, {"ism", "1"}, {"dit", 0}},
        {{"iid", 3}, {"Name", "C"}, {"ism", true}},
        {{"iid", 4}, {"Name", "D"}, {"ism", 2}}};
    EXPECT_EQ(host::SpecificItemBarHandler::marketText(items),
              "1|Bia|bia.png|500|3|100|True|2|12;2|Trà đá x|tra.png|10|1|50|True|0|0;"
              "3|C|||||True||0;4|D|||||False||0");
    EXPECT_EQ(host::SpecificItemBarHandler::marketText(json::array()), "");
}

TEST_F(SocialHandlers, BuyingAnItemNeedsMoreGoldThanThePriceAndTheBoardsCondition) {
    feature(0, "ib", json::object());
    EXPECT_EQ(sentContents("ib"), json::array({{{"ibci", 5}, {"ki", "gtb"}}}));
    auto menu = host->globalComponents->compoMenuMyInfo();
    // The purchase goes on when the menu shows the local user; the end of this test sets another
    // id and gets no popup.
    menu->UserId = 1001;
    auto* handler = dynamic_cast<host::ItemBarHandler*>(controller().getClass("ib"));
    ASSERT_NE(handler, nullptr);
    // Fields left unset here turn up in the request as zeros and an empty tep.
    host::MarketItem item;
    item.ItemID = 3;
    item.ItemName = "Bia";
    item.ImagePath = "items/bia.png";
    item.Price = 1000;

    struct Case {
        const char* where;
        int game;
        double coin;
        bool inGameRoom;
        std::string notice;  // "" : the purchase is asked
    };
    // In a game room with bet 100 and the default bet condition k: more than 1000 + 100k.
    const double k = host->global->getBetCondition();
    // With k = 3, for example, this would be 1000 + 300 = 1300, and 1300 itself is still refused.
    const double need = 1000 + 100 * k;
    // The lobby and the game room want strictly more than the amount, while game 45 accepts an
    // equal coin. The last case has to end in a purchase question, because the press after the
    // loop answers it.
    const std::vector<Case> cases = {
        {"lobby, exactly the price", 40, 1000, false, "Cần 1.000"},
        {"lobby, one more", 40, 1001, false, ""},
        {"dice game, exactly the price", 45, 1000, false, ""},
        {"dice game, one less", 45, 999, false, "Cần 1.000"},
        {"game room, exactly the need", 40, need, true,
         "Cần " + kit::Format::Coin(static_cast<int64_t>(need))},
        {"game room, one more", 40, need + 1, true, ""},
    };
    for (const auto& c : cases) {
        host->global->gameID = c.game;
        auto room = c.inGameRoom ? board(12, "Ban12", {{"bc", 100}}) : lobbyRoom(3);
        enter(room, 1001, c.inGameRoom ? 1 : -1, {{"c", c.coin}}, true);
        if (c.inGameRoom) host->goToGameScreen(); else host->goToLobbyScreen();
        // Clears the popup of the case before, which could otherwise be read as the result of this
        // one.
        host->globalComponents->compoNotify()->Hide();
        handler->onItemClicked(item);
        if (c.notice.empty()) {
            EXPECT_EQ(noticeText(), "Mua Bia giá 1.000Gold?") << c.where;
        } else {
            EXPECT_EQ(noticeText(), c.notice) << c.where;
        }
    }
    pressNotice("btnAgree");
    EXPECT_EQ(sentContents("ib").back(),
              (json{{"ki", "bi"}, {"iid", 3}, {"imp", "items/bia.png"}, {"uid", 1001},
                    {"pr", 1000}, {"ph", 0}, {"tep", ""}, {"ism", 0}, {"dit", 0}, {"itn", "Bia"}}));

    // Another player's menu, or a viewer: no popup, no request.
    menu->UserId = 7;
    host->globalComponents->compoNotify()->Hide();
    handler->onItemClicked(item);
    EXPECT_EQ(noticeText(), "");
}

TEST_F(SocialHandlers, JackpotWinnersAreToldToTheGameUnlessHiddenAndJoinTheHistory) {
    host->global->gameID = 40;
    auto room = board(12, "Ban12");
    enter(room, 1001, 1, {}, true);
    host->goToGameScreen();
    auto jackpot = host->gameScreen->jackPot();
    const json winner = {{"uid", 7}, {"nn", "bảy"}, {"MID", 5}, {"lc", "1,2"}, {"c", 2500000}};
    // With nt 3, arn is a single winner; with nt 2 it is the whole list, which also loads the
    // history.
    feature(0, "jpi", {{"nt", 3}, {"arn", winner}});
    const auto* told = game->last("handleUnknownObject");
    ASSERT_NE(told, nullptr);
    // The game is given the winner's id and amount, without the nick or the other fields.
    EXPECT_EQ(told->args, (json{"UserWinJackpot", {{"uid", 7}, {"c", 2500000}}}));
    EXPECT_TRUE(jackpot->listHistoryJackpot.empty()) << "an unloaded history stays empty";

    feature(0, "jpi", {{"nt", 2}, {"arn", json::array({winner})}});
    EXPECT_TRUE(host->globalComponents->compoHistoryJackpot()->visible()) << "the history opens";
    // The loaded list held one winner, and this one is appended to make two.
    feature(0, "jpi", {{"nt", 3}, {"arn", winner}});
    EXPECT_EQ(jackpot->listHistoryJackpot.size(), 2u);
    // A malformed winner must not stop the handling of the message that follows it.
    feature(0, "jpi", {{"nt", 3}, {"arn", "not an object"}});
    feature(0, "jpat", {{"iat", false}, {"ianm", true}});
    EXPECT_EQ(noticeText(), "Jackpot sẽ bỏ áp dụng vào lượt sau");
}

}  // namespace
