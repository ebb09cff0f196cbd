// The player's social actions on the host: the invite list, friends, chat, emotions, the
// player menu, the card top-up and the invitation dialog's own fade.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/social/CompoReceiveInviteJoinBoard.h"
#include "host/social/CompoPUBInGame.h"
#include "host/social/ItemUserPUB.h"
#include "host/connection/GlobalListeners.h"
#include "host/seat/EmoticonMC.h"
#include "host/jackpot/WinJackpot_mc.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "kit/events/EmotionListEvent.h"
#include "kit/images/ImageLoader.h"
#include "kit/events/HeaderEvent.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/events/MakeFriendEvent.h"
#include "kit/events/SendChatEvent.h"
#include "runtime/ui/PushButton.h"
#include "shell/services/WebServiceControler.h"
#include "support/HttpServer.h"

namespace {

using nlohmann::json;

// Actions enter either as events raised on the host or as clicks on the buttons of its dialogs.
// Their effects are read in three places: the commands at the game server, the requests at a local
// HTTP server, and the state of the dialogs. The configuration set up here points the web service
// to that local server, so no test depends on a network.
class SocialActions : public hosttest::SessionFixture {
  protected:
    void SetUp() override {
        connectAndLogin();
        auto settings = hosttest::hostSettings();
        settings["config"]["AlreadyIsFriendMessage"] = "{0} đã là bạn rồi";
        settings["config"]["MakeFriendSentMessage"] = "Đã gửi";
        // The names are configured with .swf; the menu lists them as .png, and a chosen one is
        // sent as .swf again.
        settings["config"]["ListEmotionList"] = {"cuoi.swf", "khoc.swf"};
        settings["config"]["APIWebServicePath"] = http.url("/api");
        // The menu's avatars are files that are not there, not a name to look up.
        settings["config"]["AvatarPath"] = "file://" + (dir / "none").string() + "/";
        // The placeholders are filled by position: the user id, then the serial, the card number
        // and the card type.
        settings["config"]["APIServiceTemplate"]["NAP_TIEN"] =
            "naptien&uid={0}&serial={1}&pin={2}&type={3}";
        host->global->updateConfig(settings);
    }
    void TearDown() override {
        shell::WebServiceControler::destroyAll();
        // The pictures asked for end (a missing file fails at once).
        for (int i = 0; i < 10; ++i)
            loop.advance(20);
        // Pictures asked for by the menu end with the loop.
        kit::ImageLoader::getInstance().clearCache();
    }
    // Counts from the start of the test and not from a mark, so the result grows with each
    // request. Tests with several steps compare with an earlier count or expect the running total.
    std::vector<json> sent(const std::string& command) {
        flush(0);
        std::vector<json> out;
        for (const auto& c : commands(0, command))
            out.push_back(c.at("p"));
        return out;
    }
    void raise(runtime::Event&& event) { host->dispatchEvent(event); }
    // The click goes straight to the button without a hit test, so it reaches buttons that are
    // hidden, covered or dimmed. The tests use this to show that such buttons do nothing.
    void press(runtime::DisplayObject& button) {
        runtime::MouseEvent click(runtime::MouseEvent::CLICK, true);
        button.dispatchEvent(click);
    }
    // The local user seated at 1 of board 30 with 7 at seat 2.
    void sitWith7() {
        // Both players are entered before the host changes to the game screen. The local user owns
        // the board, which later decides whether the kick-out button is offered.
        auto room = board(30, "Ban 30", {{"bc", 1000}}, 1001);
        enter(room, 1001, 1, {{"nn", "an"}}, true);
        enter(room, 7, 2, {{"nn", "bảy"}, {"an", ""}, {"c", 5000}});
        host->goToGameScreen();
    }
    support::HttpServer http;
};

TEST_F(SocialActions, TheInviteListSortsMarksFriendsAndReusesItsRows) {
    auto list = host->globalComponents->compoPUBInGame();
    // Records are divided by "@!!!@" and their fields by commas. The five pieces include "x",
    // which has no fields, and an empty one; both are dropped, leaving three users. The friend
    // list has a comma on both sides of each id so that 1 is not found inside 12.
    const auto users = list->parse("x@!!!@34,b,,5000@!!!@@!!!@12,an,,1200000@!!!@1,c,,0", ",12,34,");
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0].nickName, "an");
    EXPECT_EQ(users[0].coin, "G 1.200.000");
    EXPECT_TRUE(users[0].isFriend);
    EXPECT_TRUE(users[1].isFriend);
    EXPECT_FALSE(users[2].isFriend) << "1 is not 12";

    list->Show("@!!!@1,a,,1@!!!@2,b,,1@!!!@3,c,,1@!!!@4,d,,1@!!!@5,e,,1@!!!@6,f,,1@!!!@7,g,,1@!!!@8,h,,1", ",");
    list->Hide();
    // The first list needed eight rows and this one needs five. All eight rows are kept and the
    // three left over are hidden, so the rows must be counted by visibility.
    list->Show("@!!!@1,a,,1@!!!@2,b,,1@!!!@3,c,,1@!!!@4,d,,1@!!!@7,g,,1", ",");
    ASSERT_EQ(list->rows().size(), 8u);
    int shown = 0;
    for (const auto& row : list->rows())
        shown += row->visible() ? 1 : 0;
    EXPECT_EQ(shown, 5);

    // A friend request from the list marks the user at every later opening.
    auto row7 = list->rows()[4];
    ASSERT_EQ(row7->userId(), 7);
    press(*row7->btn_ketban);
    EXPECT_EQ(sent("af"), (std::vector<json>{{{"rec", 7}}}));
    list->Hide();
    list->showBtnMoiChoi("g");
    // The friend list passed here is empty, yet the friend button stays hidden: the list itself
    // remembers the request made earlier.
    list->Show("@!!!@7,g,,1", ",");
    EXPECT_FALSE(list->rows()[0]->btn_ketban->visible());
}

TEST_F(SocialActions, TheLobbyButtonListsTheRoomsPlayersAndClosesAnOpenList) {
    auto room = lobbyRoom(3);
    enter(room, 1001, -1, {{"nn", "an"}}, true);
    enter(room, 7, -1, {{"nn", "bảy"}, {"c", 5000}});
    // Of the four people in the room one is listed. The local user, this admin with utid 55 and
    // player 9, who has no nickname, are left out.
    enter(room, 8, -1, {{"nn", "admin"}, {"utid", 55}});
    enter(room, 9, -1);
    host->global->ListFriendID = ",7,";
    raise(kit::HeaderEvent(kit::HeaderEvent::FRIENDS, json::object(), true));
    auto list = host->globalComponents->compoPUBInGame();
    ASSERT_TRUE(list->visible());
    ASSERT_TRUE(list->rows()[0]->visible());
    EXPECT_EQ(list->rows()[0]->nickName, "bảy");
    EXPECT_FALSE(list->rows()[0]->btn_ketban->visible());
    // Rows are reused, so a second row may exist; what matters is that it does not show.
    EXPECT_TRUE(list->rows().size() == 1 || !list->rows()[1]->visible());
    // The same event works as a switch: raised while the list is open, it closes it.
    raise(kit::HeaderEvent(kit::HeaderEvent::FRIENDS, json::object(), true));
    EXPECT_FALSE(list->visible());
}

TEST_F(SocialActions, AFriendIsNotAskedAgain) {
    host->global->ListFriendID = ",7,";
    raise(kit::MakeFriendEvent(kit::MakeFriendEvent::MAKE_FRIEND, {{"UserId", 7}, {"NickName", "<b>"}}, true));
    EXPECT_EQ(noticeText(), "<b> đã là bạn rồi");
    raise(kit::MakeFriendEvent(kit::MakeFriendEvent::MAKE_FRIEND, {{"UserId", 8}, {"NickName", "t"}}, true));
    // The comparison covers all "af" requests so far, so it also proves that none was sent for
    // player 7.
    EXPECT_EQ(sent("af"), (std::vector<json>{{{"rec", 8}}}));
}

TEST_F(SocialActions, ChatIsCutConvertedAndFiltered) {
    sitWith7();
    // The text has 1500 characters and is cut to 1000 before "<" is converted, which leaves "&lt_"
    // and 999 letters. Converting first would leave room for 996.
    const std::string longText = "<" + std::string(1499, 'a');
    auto chat = [&](const std::string& msg) {
        raise(kit::SendChatEvent(kit::SendChatEvent::SEND_MESCHAT_PRIVATE,
                                 {{"ReceiverId", -2}, {"ReceiverNickname", "Phòng"}, {"Msg", msg}}, true));
    };
    chat(longText);
    chat("vào http://lua.dao nhận quà");
    auto out = sent("ch");
    // Two messages were entered and one arrived: the one with a web address is not sent.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]["uid"], "-2");
    EXPECT_EQ(out[0]["nn"], "Phòng");
    EXPECT_EQ(out[0]["mess"], "&lt_" + std::string(999, 'a'));

    // A viewer on the game screen does not chat.
    auto room = board(31, "Ban 31");
    // Seat -1 makes the local user a viewer. The total of "ch" requests stays at 1, so this
    // message was held back.
    enter(room, 1001, -1, {}, true);
    chat("xin chào");
    EXPECT_EQ(sent("ch").size(), 1u);
}

TEST_F(SocialActions, EmotionsComeFromTheConfiguredListOnly) {
    sitWith7();
    raise(kit::EmotionListEvent(kit::EmotionListEvent::LOAD, json::object(), true));
    auto menu = host->globalComponents->compoMenuMyInfo();
    EXPECT_EQ(menu->emoticonMC()->StrListEmotions(), "cuoi.png,khoc.png");
    raise(kit::EmotionListEvent(kit::EmotionListEvent::USE_EMOTION, {{"fileName", "khoc.png"}}, true));
    // This name is not in the configured list, so nothing is sent for it, and the total holds just
    // the one for khoc.swf.
    raise(kit::EmotionListEvent(kit::EmotionListEvent::USE_EMOTION, {{"fileName", "../x.png"}}, true));
    EXPECT_EQ(sent("ple"), (std::vector<json>{{{"emn", "khoc.swf"}, {"uid", 1001}}}));
}

TEST_F(SocialActions, ThePlayerMenuOffersWhatTheViewerMayDo) {
    sitWith7();
    raise(kit::IconUserFullEvent(kit::IconUserFullEvent::USER_INFO, {{"UserId", 7}, {"Position", 2}}, true));
    auto menu = host->globalComponents->compoMenuMyInfo();
    ASSERT_TRUE(menu->visible());
    EXPECT_FALSE(menu->IsMe());
    EXPECT_EQ(menu->coinText(), "Gold 5,000");
    EXPECT_TRUE(menu->buttonOn(*menu->btnInvite));
    EXPECT_TRUE(menu->buttonOn(*menu->btnKickout)) << "the local user owns the board";
    EXPECT_FALSE(menu->buttonOn(*menu->btnInviteBang)) << "kept dimmed for another player";

    // The chat lock is a switch: its dimmed state means locked, and a second press must still work
    // to unlock it. The friend button below differs, as it is dead once dimmed.
    press(*menu->btnLockChat);
    EXPECT_FALSE(menu->buttonOn(*menu->btnLockChat));
    press(*menu->btnLockChat);
    EXPECT_TRUE(menu->buttonOn(*menu->btnLockChat));
    press(*menu->btnInvite);
    press(*menu->btnInvite);
    EXPECT_EQ(sent("af").size(), 1u) << "a dimmed button does nothing";

    host->global->ListFriendID = ",7,";
    // The menu has to be opened again, since the friend list is looked at when the player is
    // shown.
    raise(kit::IconUserFullEvent(kit::IconUserFullEvent::USER_INFO, {{"UserId", 7}, {"Position", 2}}, true));
    EXPECT_FALSE(menu->buttonOn(*menu->btnInvite));

    // The own menu asks for the emotions once.
    int asked = 0;
    auto h = host->addEventListener(host::CompoMenuMyInfo::SHOW_EMOTICON, [&](runtime::Event&) { ++asked; });
    // The menu is opened twice but may ask for the emotions once, so the second opening has to use
    // what was requested before.
    for (int i = 0; i < 2; ++i)
        raise(kit::IconUserFullEvent(kit::IconUserFullEvent::USER_INFO, {{"UserId", 1001}}, true));
    EXPECT_TRUE(menu->IsMe());
    EXPECT_EQ(menu->currentTab(), host::CompoMenuMyInfo::TAB_EMOTION);
    EXPECT_EQ(asked, 1);
    // The listener refers to the local counter, so it is removed before the counter goes out of
    // scope.
    h.remove();
}

TEST_F(SocialActions, TheCardTopUpSendsTypedValuesAsFieldValuesAndTellsTheOutcome) {
    http.reply("/api", 200, R"({"status":0,"message":"Thẻ <sai>"})");
    // The serial contains "&uid=5". Unless it is encoded before it goes into the template, the
    // server would see a second uid field.
    raise(kit::HeaderEvent(kit::HeaderEvent::NAP_GOLD,
                           {{"serial", "12&uid=5"}, {"cardnumber", "99"}, {"cardtype", "VT"}}, true));
    ASSERT_TRUE(waitFor([&] { return !noticeText().empty(); }));
    EXPECT_EQ(noticeText(), "Thẻ <sai>");
    const auto request = http.requests().at(0);
    EXPECT_EQ(request.params.count("uid"), 1u) << "a typed value adds no field";
    EXPECT_EQ(request.param("uid"), "1001");
    EXPECT_EQ(request.param("serial"), "12&uid=5");
    EXPECT_EQ(request.param("pin"), "99");
    // The first outcome's notice is hidden, so the empty text expected at the end means that
    // success shows none.
    host->globalComponents->compoNotify()->Hide();

    http.reply("/api", 200, R"({"status":1})");
    const auto before = sent("088").size();
    raise(kit::HeaderEvent(kit::HeaderEvent::NAP_GOLD, {{"serial", "1"}, {"cardnumber", "2"}, {"cardtype", "VT"}}, true));
    // On success a "088" command goes to the game server, so the wait covers both the HTTP request
    // and a growth in that command's count.
    ASSERT_TRUE(waitFor([&] { return http.requestCount() >= 2 && sent("088").size() > before; }));
    EXPECT_EQ(noticeText(), "");
}

TEST_F(SocialActions, TheInvitationDialogFadesAfterItsTimeAndAnswersNothing) {
    auto dialog = host->globalComponents->compoReceiveInviteJoinBoard();
    int answers = 0;
    // The text is split at "|". The last two fields are flags: the first is true and adds the "Bàn
    // Solo" line, the second is false and leaves "Góp Gà" out.
    dialog->Show("an|1|100|a.png|Mời|true|false", [&] { ++answers; }, [&] { ++answers; });
    EXPECT_NE(dialog->txt_Notify->htmlText().find("<br>Bàn Solo"), std::string::npos);
    EXPECT_EQ(dialog->txt_Notify->htmlText().find("Góp Gà"), std::string::npos);
    // The dialog is still visible at 5000 ms and gone by 5400 ms, so the fade falls in between.
    loop.advance(5000);
    EXPECT_TRUE(dialog->visible());
    loop.advance(400);
    EXPECT_FALSE(dialog->visible());
    // The button is pressed after the fade; neither callback may run, or an invitation that has
    // expired would still be answered.
    press(*dialog->btnAgree);
    EXPECT_EQ(answers, 0);

    // This text has no flag fields and there is no callback, so both must be optional.
    dialog->Show("b|1|1|x|Hai", nullptr);
    press(*dialog->btnAgree);
    EXPECT_FALSE(dialog->visible()) << "agree without a callback only hides";
}

TEST_F(SocialActions, TheWinAnimationShowsTheAmountAndSendsTheCoinToTheSeatsSide) {
    struct Case {
        const char* direction;
        double x, y;
    };
    // Directions 2 and 3 send the coin 350 to the right, 1 and 4 the same distance to the left.
    // Values outside 1 to 4, here 0 and 6, bring it to the origin.
    for (const Case& c : {Case{"3", 350, -20}, Case{"2", 350, -20}, Case{"4", -350, -20},
                          Case{"1", -350, -20}, Case{"0", 0, 0}, Case{"6", 0, 0}}) {
        host::WinJackpot_mc win;
        win.txt->setText("2.500.000");
        win.direct_txt->setText(c.direction);
        // The states are entered directly, without playing the frames between them: state 3 fills
        // in the amount and state 18 starts the flight. The texts must therefore be set
        // beforehand.
        win.enterState(3);
        EXPECT_EQ(win.coinText->text(), "2.500.000");
        // The coin starts away from 0, so the cases that end at 0 prove a real movement.
        win.coinFly_mc->setX(10);
        win.enterState(18);
        loop.advance(900);
        EXPECT_NEAR(win.coinFly_mc->x(), c.x, 0.01) << c.direction;
        EXPECT_NEAR(win.coinFly_mc->y(), c.y, 0.01) << c.direction;
        EXPECT_NEAR(win.coinFly_mc->scaleX(), 0, 0.01);
    }
    auto win = std::make_shared<host::WinJackpot_mc>();
    stage->addChild(win);
    win->play();
    // 200 frames are more than the animation needs, so one that looped would still be playing
    // here.
    frames(200);
    EXPECT_EQ(win->currentState(), host::WinJackpot_mc::TOTAL_STATES) << "rests on its last state";
    EXPECT_FALSE(win->isPlaying());
}

TEST_F(SocialActions, RequestsCarryTheirIdsInTheTypeEachTakesAndTheSeatCountOfTheBoard) {
    // The same id travels as a number in one request and as text in the other, and json equality
    // tells 15 from "15".
    controller().sendAddIntoBlackListUser(15);
    controller().sendRemoveOutBoardBlackList("15");
    EXPECT_EQ(sent("ubl"), (std::vector<json>{{{"scm", "auu"}, {"uid", 15}}}));
    EXPECT_EQ(sent("bbl"), (std::vector<json>{{{"scm", "reb"}, {"uid", "15"}}}));

    // The seat count is left out here and given as 4 in the next call; the first request then
    // carries 9.
    controller().inviteJoinBoard(7, -1, 1000, 20, "", "a.png", 3);
    controller().inviteJoinBoard(7, -1, 1000, 20, "", "a.png", 3, 4);
    auto out = sent("iv");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["cmp"], 9);
    EXPECT_EQ(out[1]["cmp"], 4);

    // Dealing in the dice game's lobby needs 10000.
    host->global->gameID = 45;
    host->goToLobbyScreen();
    auto room = lobbyRoom(3);
    // 9999 is one coin below the limit and 10000 is exactly on it, so the pair pins the comparison
    // as "at least". The total of "iv" requests stays at 2 for the first and rises to 3 for the
    // second.
    auto me = enter(room, 1001, -1, {{"c", 9999}}, true);
    controller().inviteJoinBoard(7, -1, 1000, 20, "", "a.png", 3);
    EXPECT_EQ(noticeText(), "Để làm cái bạn cần phải có tiền >= 10.000 .");
    EXPECT_EQ(sent("iv").size(), 2u);
    me->setVariables(vars({{"c", 10000}}));
    controller().inviteJoinBoard(7, -1, 1000, 20, "", "a.png", 3);
    EXPECT_EQ(sent("iv").size(), 3u);
}

TEST_F(SocialActions, AProfileReplyIsAppliedOnlyToTheMenuStillShowingThatPlayer) {
    sitWith7();
    enter(host->global->joinedRoom(), 8, 3, {{"nn", "tám"}});
    auto open = [&](double id) {
        raise(kit::IconUserFullEvent(kit::IconUserFullEvent::USER_INFO, {{"UserId", id}}, true));
    };
    auto menu = host->globalComponents->compoMenuMyInfo();
    const std::string reply7 = R"({"status":1,"data":[{"time":"7 giờ","vippoint":"70"}]})";
    // Player 8 replaces 7 in the same menu, so a late reply for 7 must be recognised by its id and
    // dropped.
    open(7);
    open(8);
    host::GlobalListeners::applyProfileReply(7, reply7);
    EXPECT_EQ(menu->TimePlayed, "") << "a reply for the player shown before";
    // A reply with status 0 and one that is not JSON are both ignored, without an exception and
    // without changing the menu.
    host::GlobalListeners::applyProfileReply(8, R"({"status":0,"data":[{"time":"x"}]})");
    host::GlobalListeners::applyProfileReply(8, "not json");
    EXPECT_EQ(menu->TimePlayed, "");
    // Status arrives as text and the points as a number here, the other way round from the reply
    // for 7, so neither type may be relied on.
    host::GlobalListeners::applyProfileReply(8, R"({"status":"1","data":[{"time":"8 giờ","vippoint":80}]})");
    EXPECT_EQ(menu->timeText->text(), "8 giờ");
    EXPECT_EQ(menu->vipText->text(), "80");
    menu->Hide();
    // The id matches the player shown last, so it is the closed menu that stops this reply.
    host::GlobalListeners::applyProfileReply(8, reply7);
    EXPECT_EQ(menu->TimePlayed, "8 giờ") << "a closed menu takes no reply";
}

TEST_F(SocialActions, AnAvatarThatFailsGivesWayToTheGuestPictureOfItsFolder) {
    runtime::BitmapData picture(10, 10, false, 0xFF3366);
    http.reply("/a/guestavatar.gif", 200, runtime::encodePNG(picture), "image/png");
    auto menu = host->globalComponents->compoMenuMyInfo();
    // No reply is set up for face.png, so that load fails. The fallback address keeps the folder
    // and changes the file name, which gives /a/guestavatar.gif.
    menu->setAvatarURL(http.url("/a/face.png"));
    ASSERT_TRUE(waitFor([&] { return menu->UIAvatar->numChildren() > 0; }));
    const auto paths = http.requests();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].path, "/a/face.png");
    EXPECT_EQ(paths[1].path, "/a/guestavatar.gif");
    // The address that was asked for is remembered, not the fallback that was drawn. Repeating it
    // must not start the failing load again.
    menu->setAvatarURL(http.url("/a/face.png"));
    loop.advance(100);
    EXPECT_EQ(http.requestCount(), 2u) << "the same address loads nothing";
}

}  // namespace
