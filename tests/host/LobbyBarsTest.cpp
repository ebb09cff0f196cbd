// The lobby's and the table's bars, the room-group header and the match result rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "Pointer.h"
#include "host/board/CompoBottomBarInGame.h"
#include "host/board/CompoHeaderBarInGame.h"
#include "host/board/MatchResult.h"
#include "host/lobby/CompoBottomControlBar.h"
#include "host/lobby/HeaderLobbyInfo.h"
#include "host/lobby/ListBoardNew.h"
#include "kit/events/DataEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using host::CompoBottomBarInGame;
using host::HeaderLobbyInfo;
using hosttest::HostFixture;

// Puts the table's and the lobby's bars on a stage, taps their parts and reads back texts, frames,
// positions and raised events. Bars installs the host before each test and keeps the event types
// that listen() hears on the stage in one list, seen. RoomHeader adds a header loaded with fixed
// room groups, which its tests open, choose from and rebuild. Slides need time, so a test advances
// the loop or some frames after a tap before it reads the end state; a read straight after the tap
// sees the state in between.
class Bars : public HostFixture {
  protected:
    void SetUp() override { install(); }
    // Records the events of these types that reach the stage.
    void listen(const std::vector<std::string>& types) {
        // A listener on the stage hears a bar's event only if that event bubbles, so a type that
        // does not bubble has to be listened for on the bar itself.
        for (const auto& type : types)
            stage->addEventListener(type, [this](runtime::Event& e) { seen.push_back(e.type()); });
    }
    // Types in order of arrival with repeats kept, so comparing with a whole vector checks order
    // and count too. Clear it before checking a later step.
    std::vector<std::string> seen;
};

// --- in-game header bar ---

TEST_F(Bars, TheHeaderLabelKeepsBothIds) {
    host::CompoHeaderBarInGame bar;
    bar.SetBoardID("12");
    EXPECT_EQ(bar.boardText(), "Bàn 12");
    bar.SetMatchID("345");
    EXPECT_EQ(bar.boardText(), "Bàn 12 (345)");
    // A new board id keeps the match id set before it: both are stored and the label is put
    // together again from them.
    bar.SetBoardID("7");
    EXPECT_EQ(bar.boardText(), "Bàn 7 (345)");
    bar.SetBetCoin("5K");
    bar.ShowAll();
    // ClearAll empties the shown texts and ends click handling but does not forget the ids, which
    // is why the match id set next appears beside board 7 again.
    bar.ClearAll();
    EXPECT_EQ(bar.boardText(), "");
    EXPECT_EQ(bar.betText(), "");
    EXPECT_FALSE(bar.clickHandling());
    bar.SetMatchID("346");
    EXPECT_EQ(bar.boardText(), "Bàn 7 (346)");
}

TEST_F(Bars, TheHeaderToggleSlidesTheContentAndASecondTapFinishesTheFirst) {
    auto bar = std::make_shared<host::CompoHeaderBarInGame>();
    int clicks = 0;
    bar->playSoundCLick = [&] { ++clicks; };
    stage->addChild(bar);
    // Showing twice must not add a second click handler; with two, the single tap below would
    // count 2 clicks.
    bar->ShowAll();
    bar->ShowAll();
    tap(*bar->container()->getChildByName("txtBoardID"));
    EXPECT_EQ(clicks, 1) << "one handler; a tap off the toggle only clicks";
    EXPECT_EQ(bar->container()->x(), 0);
    // Taken while the bar is at rest, because the opened content must end up shifted by exactly
    // this width.
    const double width = bar->container()->width();
    tap(*bar->mcMoRong());
    // Only part of the slide's time, so the next tap arrives while the content is still moving.
    loop.advance(200);
    EXPECT_GT(bar->container()->x(), 0);
    tap(*bar->mcMoRong());
    // The first slide jumped to its end (frame 2) and the second goes back.
    EXPECT_EQ(bar->mcMoRong()->currentFrame(), 2);
    // Long enough for the way back to end: x returns to 0 and the toggle to frame 1, its closed
    // look.
    loop.advance(600);
    EXPECT_EQ(bar->container()->x(), 0);
    EXPECT_EQ(bar->mcMoRong()->currentFrame(), 1);
    tap(*bar->mcMoRong());
    loop.advance(600);
    EXPECT_DOUBLE_EQ(bar->container()->x(), width);
    // One tap on the board text plus three on the toggle; the tap that cut the slide short clicks
    // as well.
    EXPECT_EQ(clicks, 4);
}

// --- bottom bar ---

TEST_F(Bars, TheBottomBarOpensWithItsScreensButtonsAndClosesAgain) {
    for (const bool lobby : {true, false}) {
        auto bar = std::make_shared<CompoBottomBarInGame>(lobby);
        // The loader is set before the bar goes on the stage, since being added is what builds the
        // body: built() is false before addChild and true after it.
        bar->gameLoader = host.get();
        bar->reset();  // before the body exists: nothing
        EXPECT_FALSE(bar->built());
        stage->addChild(bar);
        ASSERT_TRUE(bar->built());
        EXPECT_FALSE(bar->isOpen());
        // Kept so that the pointer can be compared after closing; a bar that made a new clip for
        // each slide would fail that check.
        auto slide = bar->body()->getChildByName<runtime::MovieClip>("bgSlideMC");
        // A closed bar's slide stays narrow: the closing slide would sweep over the table.
        const auto narrow = slide->getBounds(nullptr);
        bar->reset();
        EXPECT_EQ(slide->getBounds(nullptr), narrow);
        tap(*bar->button("btnExpand"));
        // Opening counts as done only after the slide, so frames must pass before isOpen() is
        // read. Closing differs: isOpen() is false right after the tap on btnHide, with the slide
        // still to come.
        frames(20);
        ASSERT_TRUE(bar->isOpen()) << lobby;
        // The constructor's flag picks the buttons: true (lobby) shows btnContact and hides
        // btnSetting, false does the reverse. btnBuzz is hidden in both.
        EXPECT_EQ(bar->button("btnSetting")->visible(), !lobby);
        EXPECT_EQ(bar->button("btnContact")->visible(), lobby);
        EXPECT_FALSE(bar->button("btnBuzz")->visible());
        tap(*bar->button("btnHide"));
        EXPECT_FALSE(bar->isOpen());
        frames(20);
        EXPECT_EQ(bar->body()->getChildByName("bgSlideMC"), slide) << "one slide clip throughout";
        EXPECT_EQ(slide->getBounds(nullptr), narrow);
        bar->reset();
        EXPECT_EQ(slide->getBounds(nullptr), narrow);
        tap(*bar->button("btnExpand"));
        frames(20);
        EXPECT_TRUE(bar->isOpen()) << "the expand button works again after closing";
        // The next round puts its own bar on the same stage, so this one must go or both would be
        // there to take the taps.
        stage->removeChild(bar);
    }
}

TEST_F(Bars, TheBottomBarRaisesItsEvents) {
    auto bar = std::make_shared<CompoBottomBarInGame>(false);
    bar->gameLoader = host.get();
    stage->addChild(bar);
    int chats = 0;
    // CHAT does not bubble, so it is heard on the bar and left out of the stage's list below.
    bar->addEventListener(CompoBottomBarInGame::CHAT, [&](runtime::Event& e) {
        ++chats;
        EXPECT_FALSE(e.bubbles());
    });
    // HOTLINE is listened for although no tap here should raise it; the exact comparison of seen
    // then proves that it stayed silent.
    listen({"OPEN_POPUP_NAP_GOLD", "Setting_Event", "HOTLINE"});
    bar->ShowNapGoldButton(true);
    tap(*bar->button("btnExpand"));
    frames(20);
    tap(*bar->button("btnChat"));
    tap(*bar->button("btnAddCoin"));
    tap(*bar->button("btnSetting"));
    EXPECT_EQ(chats, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"OPEN_POPUP_NAP_GOLD", "Setting_Event"}));
    // The state is read first and the checks are made relative to it, so the starting value does
    // not matter. If sound was on, the tap turns it off and the button goes to frame 2; if it was
    // off, frame 1 follows.
    const bool sound = host->soundOn();
    tap(*bar->button("btnSound"));
    EXPECT_EQ(host->soundOn(), !sound);
    EXPECT_EQ(
        std::dynamic_pointer_cast<runtime::MovieClip>(bar->button("btnSound"))->currentFrame(),
        sound ? 2 : 1);

    // The top-up switch turned off after an opening dims the button at the next one.
    bar->ShowNapGoldButton(false);
    bar->reset();
    frames(20);
    tap(*bar->button("btnExpand"));
    frames(20);
    // Drops the top-up event from the first opening, so that an empty list means the dimmed button
    // raised nothing.
    seen.clear();
    EXPECT_DOUBLE_EQ(bar->button("btnAddCoin")->alpha(), 0.5);
    tap(*bar->button("btnAddCoin"));
    EXPECT_TRUE(seen.empty());
}

// --- room-group header ---

class RoomHeader : public Bars {
  protected:
    // The base installs the host first, then the header goes on the stage, and the rows are loaded
    // last.
    void SetUp() override {
        Bars::SetUp();
        header = std::make_shared<HeaderLobbyInfo>();
        stage->addChild(header);
        header->setGameName("TLMN");
        header->loadRoom(rows);
    }
    // Enters the player with the given variables. When they contain "tour", the room also gets rti
    // 5; otherwise it has no variables of its own.
    void me(const nlohmann::json& variables) {
        enter(lobbyRoom(1, variables.contains("tour") ? nlohmann::json{{"rti", 5}}
                                                      : nlohmann::json::object()),
              1001, -1, variables, true);
    }
    // The columns the tests rely on are the id first, the name second, the server fourth, the
    // entry condition sixth, the bet range as "min:max" seventh and the type last. Row 21 thus
    // reads as group A1 on s1:9933 with condition 100000, bets 10000 to 500000 and type 2.
    const nlohmann::json rows = {{11, "Bình dân", 10, "s1:9933", 100, 0, "1000:50000", 1},
                                 {21, "A1", 10, "s1:9933", 100, 100000, "10000:500000", 2},
                                 {22, "A2", 10, "s2:9933", 100, 200000, "10000:500000", 2},
                                 {31, "V1", 10, "s1:9933", 100, 1000000, "1:2", 3},
                                 {32, "V2", 10, "s1:9933", 100, 1000000, "1:2", 3},
                                 {33, "V3", 10, "s1:9933", 100, 1000000, "1:2", 3},
                                 {41, "Lạ", 10, "s1:9933", 100, 0, "1:2", 4},
                                 {51, "Giải", 10, "s1:9933", 100, 0, "1:2", 5}};
    // A tap on the face of a drop-down button (its hidden list hangs below it).
    void open(int32_t roomType) {
        // The point (70, 30) is in the button's own coordinates and is converted to the stage's.
        // The call works as a toggle: on a drop-down that is already open, it closes it.
        auto& button = *header->dropDown(roomType)->button;
        hosttest::Pointer{*stage}.tap(button.localToGlobal({70, 30}));
    }
    std::shared_ptr<HeaderLobbyInfo> header;
};

TEST_F(RoomHeader, GroupsAreBucketedByTypeFromLeftToRight) {
    // A type 1 group stands in the strip as its own item, while types 2, 3 and 5 are each gathered
    // under one drop-down, even when, as for type 5, there is a single group.
    EXPECT_EQ(header->placed(), (std::vector<std::string>{"room_11", "A_mc", "Vip_mc", "Tour_mc"}));
    EXPECT_DOUBLE_EQ(header->listItems().front()->selection_mc->x(), 394);
    EXPECT_EQ(header->dropDown(5)->groups.size(), 1u);
    EXPECT_EQ(header->dropDown(3)->groups.size(), 3u);
    EXPECT_EQ(header->group(41), nullptr) << "type 4 shows nowhere";
    const auto& a = *header->group(21);
    EXPECT_EQ(a.serverAndPort, "s1:9933");
    EXPECT_EQ(a.MinCoin, 10000);
    EXPECT_EQ(a.MaxCoin, 500000);
    const auto& vip = *header->dropDown(3)->button;
    // Neighbours overlap by 2. The distance is measured on the "bg" child, not on the whole button
    // with its list.
    EXPECT_DOUBLE_EQ(header->dropDown(5)->button->x(),
                     vip.x() + vip.getChildByName("bg")->width() - 2);
}

TEST_F(RoomHeader, TheEntryTestUsesTheConditionsSign) {
    // A condition of zero or more is a minimum that the coin must reach: with 500, a coin of 499
    // is refused and 500 joins. A negative one is an upper limit that the coin must stay below:
    // with -1000000, a coin of 999999 joins and 1000000 is refused.
    struct Case {
        double minJoin;
        double coin;
        bool joins;
    } cases[] = {{-1000000, 999999, true},
                 {-1000000, 1000000, false},
                 {0, 0, true},
                 {500, 499, false},
                 {500, 500, true}};
    for (const auto& c : cases) {
        me({{"c", c.coin}});
        header->loadRoom(nlohmann::json::array({{61, "G", 1, "s:1", 1, c.minJoin, "1:2", 1}}));
        nlohmann::json data;
        auto handle = header->addEventListener("LoadNewRoomEvent", [&](runtime::Event& e) {
            data = static_cast<kit::DataEvent&>(e).data();
        });
        tap(*header->group(61)->selection_mc);
        // The listener holds a reference to this round's data, so it must be removed before data
        // goes out of scope.
        handle.remove();
        // If no event came, data is still null and value() throws on it, so a missing event fails
        // the test instead of passing as a refusal.
        EXPECT_EQ(data.value("Error", true), !c.joins) << c.minJoin << " " << c.coin;
    }
}

TEST_F(RoomHeader, ATournamentGroupTestsTheRealCoinAndAdminsEnterAnywhere) {
    // The two amounts lie on either side of group 21's condition of 100000: c would pass with
    // 5000000 and rcou fails with 1000. The refusal below therefore shows that rcou was compared.
    me({{"c", 5000000}, {"rcou", 1000}, {"tour", true}});
    nlohmann::json data;
    header->addEventListener("LoadNewRoomEvent", [&](runtime::Event& e) {
        data = static_cast<kit::DataEvent&>(e).data();
    });
    open(2);
    tap(*header->group(21)->selection_mc);
    EXPECT_EQ(data, (nlohmann::json{{"Error", true}, {"RoomName", "A1"}, {"MinJoinRoom", 100000}}));
    EXPECT_EQ(header->group(21)->selection_mc->currentFrame(), 1) << "no selection on a refusal";

    // With no coins, group 22's condition of 200000 would refuse this player; utid 55 lets the
    // player in all the same.
    me({{"c", 0}, {"utid", 55}});
    open(2);
    tap(*header->group(22)->selection_mc);
    EXPECT_EQ(data, (nlohmann::json{{"MinCoin", 10000},
                                    {"MaxCoin", 500000},
                                    {"RoomId", 22},
                                    {"RoomName", "A2"},
                                    {"RoomType", 2},
                                    {"ServerIP", "s2:9933"},
                                    {"Error", false}}));
    EXPECT_EQ(header->group(22)->selection_mc->currentFrame(), 2);
    EXPECT_FALSE(header->dropDown(2)->isOpen) << "choosing closes the drop-down";
    EXPECT_EQ(header->dropDown(2)->button->currentFrame(), 2) << "it holds the selected group";
    // Cleared so that the payload of the earlier choice cannot be taken for a new event.
    data = nullptr;
    open(2);
    tap(*header->group(22)->selection_mc);
    EXPECT_TRUE(data.is_null()) << "the selected group raises nothing";
}

TEST_F(RoomHeader, OneDropDownIsOpenAtATime) {
    auto& a = *header->dropDown(2);
    auto& vip = *header->dropDown(3);
    open(3);
    EXPECT_TRUE(vip.isOpen);
    EXPECT_TRUE(header->group(33)->selection_mc->visible());
    open(2);
    EXPECT_TRUE(a.isOpen);
    EXPECT_FALSE(vip.isOpen);
    EXPECT_FALSE(header->group(33)->selection_mc->visible());
    // Frame 1 because the drop-down is closed and holds no selected group; with one inside, a
    // closed button stays on frame 2.
    EXPECT_EQ(vip.button->currentFrame(), 1);
    open(2);
    EXPECT_FALSE(a.isOpen);

    // The selection survives a rebuild and shows again at the next SelectionRoom.
    header->SelectionRoom(32);
    EXPECT_EQ(vip.button->currentFrame(), 2);
    // A rebuild remembers the id, but the new item starts unmarked on frame 1. SelectionRoom must
    // therefore mark it even when the id equals the stored one.
    header->loadRoom(rows);
    EXPECT_EQ(header->selectionRoom(), 32);
    EXPECT_EQ(header->group(32)->selection_mc->currentFrame(), 1);
    header->SelectionRoom(32);
    EXPECT_EQ(header->group(32)->selection_mc->currentFrame(), 2);
    // Looked up again through the header, because the rows were rebuilt after the reference vip
    // was taken.
    EXPECT_EQ(header->dropDown(3)->button->currentFrame(), 2);
}

// --- lobby bottom bar ---

TEST_F(Bars, TheLobbyBarShowsTheOwnBlockAndRaisesItsEvents) {
    auto bar = std::make_shared<host::CompoBottomControlBar>();
    stage->addChild(bar);
    // Up to eight characters are shown whole; a longer nick is cut to eight and gets "...". The
    // count is in characters, not UTF-8 bytes: "Trần Văn" is eight characters with its space but
    // takes more bytes.
    struct Case {
        const char* nick;
        const char* shown;
    } cases[] = {
        {"abcdefgh", "abcdefgh"}, {"abcdefghi", "abcdefgh..."}, {"Trần Văn Hùng", "Trần Văn..."}};
    for (const auto& c : cases) {
        bar->setNickName(c.nick);
        EXPECT_EQ(bar->userInfoMc->txtNickName->text(), c.shown);
    }
    bar->setCoin(1250000);
    // The currency arrives after the coin and must still appear before it, so either setter has to
    // renew the shared text.
    bar->setCurrency("Gold");
    EXPECT_EQ(bar->userInfoMc->txtCoin->text(), "Gold 1.25T");
    bar->setAvatar("http://img.test/a.png");
    // The same address a second time must not start another showing; the count stays at 1.
    bar->setAvatar("http://img.test/a.png");
    EXPECT_EQ(bar->avatarShows(), 1);
    EXPECT_EQ(bar->userInfoMc->avatarLoader->numChildren(), 0) << "no keys: only the backdrop";

    listen({"Choi_Ngay_Event", "Tao_Ban_Rieng_Event", "Friends_Event", "OPEN_POPUP_NAP_GOLD",
            "OPEN_POPUP_USERINFO"});
    bar->ShowNapGoldButton(true);
    for (const char* name : {"btnQuickPlay", "btnCreateBoard", "btnRoom", "napGoldBtn"})
        tap(*bar->panel->getChildByName(name));
    // The tap lands on the coin text, yet the user information event follows, so the block around
    // it handles the tap.
    tap(*bar->userInfoMc->txtCoin);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Choi_Ngay_Event", "Tao_Ban_Rieng_Event", "Friends_Event",
                                        "OPEN_POPUP_NAP_GOLD", "OPEN_POPUP_USERINFO"}));
}

// --- match result rows ---

TEST_F(Bars, ResultRowsNumberBoldAndFillTheList) {
    host::MatchResult result;
    result.resultStyle = 1;
    // Rows are separated by ";" and fields by ",", in the order name, coin, note. The second
    // argument is the nick whose row is set in bold.
    result.bindingdata("An,15000,Nhất;Bình,-1000,Nhì;Chi,0,Ba;Dũng,-100,Bét", "Bình");
    const auto& rows = *result.listContent();
    ASSERT_EQ(rows.numChildren(), 5) << "four rows and one filler";
    // The row index counts from 0, while the number shown before the name counts from 1.
    const auto field = [&](int row, const char* name) {
        return std::static_pointer_cast<runtime::DisplayObjectContainer>(rows.getChildAt(row))
            ->getChildByName<runtime::TextField>(name);
    };
    EXPECT_EQ(field(0, "lbName")->text(), "1. An");
    EXPECT_EQ(field(0, "lbCoin")->text(), "15.000");
    // The bold row is checked through htmlText because text() drops the tags. Its name also ends
    // in a space, unlike the other rows.
    EXPECT_EQ(field(1, "lbName")->htmlText(), "<B>2. Bình </B>");
    EXPECT_EQ(field(1, "lbCoin")->text(), "-1.000");
    EXPECT_EQ(field(2, "lbCoin")->text(), "0");
    EXPECT_EQ(field(3, "lbCoin")->text(), "-100");
    EXPECT_FALSE(rows.getChildAt(4)->visible());
}

TEST_F(Bars, NicksWithDelimitersOrMarkupStayInTheirField) {
    // resultRow encodes each field, so the commas and semicolon inside a nick or note do not split
    // it. Only the ";" added here separates the two rows.
    const std::string text =
        host::MatchResult::resultRow({"a,b;c", "-2500", "Thua"}) + ";" +
        host::MatchResult::resultRow({"<font color='#f00'>X</font> & 50%", "1000", "Thắng, nhất"});
    // The percent sign itself has to be encoded too; otherwise a nick typed as "%2C" would come
    // back as a comma.
    EXPECT_EQ(host::MatchResult::rowFields(host::MatchResult::resultRow({"%2C", "1"})),
              (std::vector<std::string>{"%2C", "1"}));
    host::MatchResult result;
    result.bindingdata(text, "a,b;c");
    const auto& rows = *result.listContent();
    const auto field = [&](int row, const char* name) {
        return std::static_pointer_cast<runtime::DisplayObjectContainer>(rows.getChildAt(row))
            ->getChildByName<runtime::TextField>(name);
    };
    // The trailing space marks the bold row, so the nick was matched in its decoded form.
    EXPECT_EQ(field(0, "lbName")->text(), "1. a,b;c ");
    EXPECT_EQ(field(0, "lbCoin")->text(), "-2.500");
    EXPECT_EQ(field(1, "lbName")->text(), "2. <font color='#f00'>X</font> & 50%");
    EXPECT_EQ(field(1, "lbNote")->text(), "Thắng, nhất");
    // Two rows are filled up with three fillers, to the same five as above.
    EXPECT_EQ(rows.numChildren(), 5);
}

}  // namespace

namespace {

// A lobby of a dozen boards under the room groups, with the player's bar below.
TEST_F(HostFixture, APersonSeesALobbyOfADozenBoards) {
    ASSERT_TRUE(loadSharedAtlases());
    install();
    host->setWebConfig(hosttest::webConfig(40, "127.0.0.1:1"));
    host->lobbyScreen->listGroupRoom = {{3, "Bình dân", 10, "s:1", 100, 0, "1000:50000", 1},
                                        {4, "Cao thủ 1", 10, "s:1", 100, 0, "10000:500000", 2},
                                        {5, "Cao thủ 2", 10, "s:1", 100, 0, "10000:500000", 2},
                                        {6, "VIP", 10, "s:1", 100, 0, "50000:5000000", 3},
                                        {7, "Giải tuần", 10, "s:1", 100, 0, "1:2", 5}};
    host->lobbyScreen->loadHeaderListRoom();
    host->lobbyScreen->headerLobbyInfo->SelectionRoom(4);
    const char* owners[] = {"Minh", "Lan", "Tuấn", "Hoa", "Khoa", "Vy"};
    // Board i has i % 4 + 1 people with ids from 100 + i * 4, so no id occurs on two boards, and
    // the first person's id is also the last argument. For i = 5 these are 120 "Vy" and 121
    // "Minh", with bc 36000 (185 % 50 = 35, plus 1, times 1000), rules "3" and lb 0.
    for (int i = 0; i < 12; ++i) {
        nlohmann::json people = nlohmann::json::array();
        for (int u = 0; u <= i % 4; ++u)
            people.push_back({{"uid", 100 + i * 4 + u}, {"nn", owners[(i + u) % 6]}});
        board(200 + i, "Bàn " + std::to_string(i + 1),
              {{"bc", 1000 * (1 + (i * 37) % 50)},
               {"rules", std::to_string(1 + i % 3)},
               {"arn", people.dump()},
               {"lb", i % 5 == 4 ? 1 : 0}},
              100 + i * 4);
    }
    // The list is filled from the boards that exist at this moment, so they are added first.
    host->lobbyScreen->loadDataForCompoListBoard();
    enter(lobbyRoom(1), 1001, -1, {{"nn", "Nguyễn Văn An"}, {"c", 1250000}}, true);
    auto& bar = *host->lobbyScreen->compoBottomControlBar;
    bar.setNickName("Nguyễn Văn An");
    bar.setCurrency("Gold");
    bar.setCoin(1250000);
    bar.ShowNapGoldButton(true);
    frames(2);
    snapshot("host-lobby-boards");
    EXPECT_EQ(host->lobbyScreen->listBoard->listBoardData.size(), 12u);
}

}  // namespace

namespace {

TEST_F(RoomHeader, AListenerMayRebuildTheStripFromTheJoinEvent) {
    me({{"c", 5000000}});
    int events = 0;
    // Here the strip is rebuilt while the tap on one of its items is still being handled. The
    // header must not rely on the tapped item once the event has been raised.
    header->addEventListener("LoadNewRoomEvent", [&](runtime::Event&) {
        ++events;
        header->loadRoom(rows);
    });
    tap(*header->group(11)->selection_mc);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(header->selectionRoom(), 11);
    // A rebuild leaves new items on frame 1, so frame 2 means that the new item was marked after
    // the listener had rebuilt the strip.
    EXPECT_EQ(header->group(11)->selection_mc->currentFrame(), 2);
}

}  // namespace
