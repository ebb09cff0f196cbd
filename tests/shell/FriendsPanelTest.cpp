// The friends panel against the stand-in: the friend list (order, gold, game and room, avatars,
// taps and drags), its tabs and the replies they drop, the add-friend requests with their
// detail and answers, the back steps, and two players signing in and out in turn.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "kit/format/Format.h"
#include "kit/images/ImageLoader.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/Bitmap.h"
#include "shell/services/URLGamePath.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/social/CompoMFriends.h"
#include "shell/social/UserInfo.h"
#include "shell/social/PopupUserInfo.h"
#include "shell/screens/menu/CompoSendMessageByWebService.h"
#include "shell/platform/OutsideOpener.h"

using shell::CompoMFriends;
using shell::URLGamePath;

namespace {

// Fixture for the panel tests. A step queues the server's reply first, then acts, then waits with
// until() for the request to be counted and the panel to stop loading. Queued too late, the reply
// would miss the request the action sends.
struct Friends : shelltest::ShellFlow {
    // The keys the panel hands to its transfer hook, in order, each a nickname and puid joined by
    // a bar, such as "bob|711". It fills only after open() has set the hook.
    std::vector<std::string> transfers;
    // The addresses handed to the device's programs.
    std::vector<std::string> opened;

    // The launcher is replaced before any test body runs, so no test starts a real mail or SMS
    // program. The address is the second argument, and at(1) throws if a command comes without
    // one. Returning true reports success, so the shell has no reason to show its fallback notice.
    Friends() {
        shell::OutsideOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.at(1));
            return true;
        });
    }
    // The launcher is static and its lambda holds this fixture's pointer, so it has to be
    // withdrawn before the fixture goes. The image cache is a singleton too: left filled, it would
    // let one test's pictures answer for the next.
    ~Friends() override {
        shell::OutsideOpener::setLauncher({});
        kit::ImageLoader::getInstance().clearCache();
    }

    // Asked of the menu at each use instead of being kept. Only open() checks the result for null.
    // The other helpers dereference it at once, so a test has to call open() or show the panel
    // itself before using them.
    std::shared_ptr<CompoMFriends> panel() { return preloader->menuGame()->compoMFriend(); }
    // Opens the panel from the menu with this friend-list reply, and waits for it.
    void open(const std::string& reply) {
        server->queueReply("getListFriend", reply);
        // The count is taken before the panel is shown, so the wait below can tell this request
        // from earlier ones. Waiting for isLoading() alone could pass before the panel had begun
        // to load.
        const size_t before = count("getListFriend");
        preloader->menuGame()->showMenuFunction(URLGamePath::BAN_BE);
        // A failed ASSERT in a helper returns from the helper alone, and the calling test goes on
        // to its next line.
        ASSERT_TRUE(panel());
        // Set after the panel is shown, since the check above is what proves there is a panel to
        // hook. Each later open() simply sets it again.
        panel()->registerShowTransferFunction = [this](const std::string& k) {
            transfers.push_back(k);
        };
        ASSERT_TRUE(
            until([&] { return count("getListFriend") > before && !panel()->isLoading(); }));
    }
    std::string text(const std::shared_ptr<runtime::MovieClip>& clip, const char* name) {
        auto field = clip->getChildByName<runtime::TextField>(name);
        return field ? field->text() : "<none>";
    }
    // Read from the text fields on screen in row order, so a comparison checks both the sorting
    // and the binding of the names.
    std::vector<std::string> nicks() {
        std::vector<std::string> out;
        for (const auto& row : panel()->friendRows())
            out.push_back(text(row, "nickNameTxt"));
        return out;
    }
    // Looks at the holder's direct children only. A missing holder counts as having no picture,
    // because the null box ends the loop before its first step.
    static bool hasPicture(const std::shared_ptr<runtime::MovieClip>& clip, const char* holder) {
        auto box = clip->getChildByName<runtime::DisplayObjectContainer>(holder);
        for (int i = 0; box && i < box->numChildren(); ++i)
            if (std::dynamic_pointer_cast<runtime::Bitmap>(box->getChildAt(i))) return true;
        return false;
    }
    // A press on the object, a drag of the pointer by dy, and the release there.
    void drag(const std::shared_ptr<runtime::DisplayObject>& object, double dy) {
        // The bounds without a reference object serve as stage coordinates here, and the gesture
        // starts from the middle of the object as it stands at this moment.
        const auto r = object->getBounds(nullptr);
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        stage->pointerMove(x, y);
        stage->pointerPress(x, y);
        // The way is split into ten moves 16 ms apart, so the scroll area sees a moving finger and
        // not a jump. With dy = -40 the pointer goes up by 4 at each step, and the last move
        // already stands where the release follows.
        for (int i = 1; i <= 10; ++i) {
            stage->pointerMove(x, y + dy * i / 10);
            advance(16);
        }
        stage->pointerRelease(x, y + dy);
    }
    void clickTab(const char* name) { click(panel()->headerTab()->getChildByName(name)); }
    // The actions tab with one Facebook friend found, "an" (uid 5, no guild).
    void findFacebookFriend() {
        clickTab("listActionTab");
        server->queueReply("getuserfromfacebook",
                           R"({"status":1,"data":[{"uid":5,"nickname":"an","status":"Online"}]})");
        // Handing over the ids is what sends the lookup, so the reply is queued first.
        preloader->menuGame()->setFacebookFriendList(nlohmann::json::parse(R"([{"id":"f1"}])"));
        // One row is not enough to go on: opening the tab sends requests of its own, and one still
        // pending could take a reply that the test queues next.
        ASSERT_TRUE(until([&] {
            return panel()->facebookRows().size() == 1 &&
                   shell::WebServiceControler::pendingCount() == 0;
        }));
    }
    // Goes straight to the request view from whichever tab is shown, without a tap. As in open(),
    // the count is taken before the request can be sent.
    void openRequests(const std::string& reply) {
        server->queueReply("getlistaddfriendmessage", reply);
        const size_t before = count("getlistaddfriendmessage");
        panel()->showInviteMessTab();
        ASSERT_TRUE(until(
            [&] { return count("getlistaddfriendmessage") > before && !panel()->isLoading(); }));
    }
};

// The rows come unsorted and mix the forms a field may take: gold as a fraction, a string and a
// zero, a row without status, a room name with angle brackets. Two avatars exist, one is missing
// on the server, and one is a whole address of its own.
const char* const FRIENDS = R"({"status":1,"message":"","data":[
  {"uid":11,"puid":711,"nickname":"bob","gold":1500.5,"status":"Online","gamename":"Tiến lên",
   "roomname":"Phòng <1>","avatar":"Avatar/tester.png"},
  {"uid":12,"puid":712,"nickname":"Zed","gold":"20","status":"offline","gamename":"Phỏm",
   "roomname":"P2","avatar":"Avatar/missing.png"},
  {"uid":13,"puid":713,"nickname":"alice","gold":0,"gamename":"Xì tố","roomname":"R",
   "avatar":"http://127.0.0.1:1/elsewhere.png"},
  {"uid":14,"puid":714,"nickname":"Alice","gold":999,"status":"Bận","gamename":"G",
   "roomname":"R","avatar":"Avatar/tester.png"}]})";

}  // namespace

// Anything but "offline" ranks as online, including an empty status, "Bận" and none at all. Inside
// each group names compare by character code, so "Zed" comes before "alice", and "Ân", which
// starts outside ASCII, comes after "bob".
TEST(FriendOrder, OnlineFirstEachByNicknameInCharacterOrder) {
    std::vector<nlohmann::json> rows;
    for (auto [nick, status] :
         {std::pair{"bob", "Online"}, std::pair{"Zed", "offline"}, std::pair{"alice", ""},
          std::pair{"Alice", "Bận"}, std::pair{"alice", "offline"}, std::pair{"Zed", "Online"}})
        rows.push_back({{"nickname", nick}, {"status", status}});
    rows.push_back({{"nickname", "Ân"}});  // no status: online
    CompoMFriends::sortDanhSachBanBe(rows);
    std::vector<std::string> order;
    // An offline row is marked with a dash, which tells the two "Zed" rows and the two "alice"
    // rows apart in the expected order.
    for (const auto& r : rows)
        order.push_back(r["nickname"].get<std::string>() +
                        (r.value("status", "") == "offline" ? "-" : ""));
    EXPECT_EQ(order,
              (std::vector<std::string>{"Alice", "Zed", "alice", "bob", "Ân", "Zed-", "alice-"}));
    // Gold is rounded to a whole number and grouped with dots: 1500.5 becomes 1501 and then
    // "1.501". A numeric string takes the same path.
    EXPECT_EQ(CompoMFriends::goldHtml(1500.5), "<B>G </B>1.501");
    EXPECT_EQ(CompoMFriends::goldHtml("2500000"), "<B>G </B>2.500.000");
    // A value beyond the 64-bit range is held at INT64_MAX. Casting such a double directly to an
    // integer would be undefined behaviour.
    EXPECT_EQ(CompoMFriends::goldHtml(1e308), "<B>G </B>" + kit::Format::Coin(INT64_MAX));
}

// The field may hold a base path joined to an address that was already whole; searching for the
// last "http" drops the base. A relative path has no "http" and comes back unchanged, as does an
// empty field.
TEST(FriendAvatar, TheAddressRunsFromTheLastHttpAndIsLeftWholeWithoutOne) {
    for (auto [field, address] :
         {std::pair{"http://img.example/images/Avatar/a.png",
                    "http://img.example/images/Avatar/a.png"},
          std::pair{"http://img.example/images/http://cdn.example/a.png",
                    "http://cdn.example/a.png"},
          std::pair{"images/Avatar/a.png", "images/Avatar/a.png"}, std::pair{"", ""}})
        EXPECT_EQ(shell::AvatarPicture::addressOf(field), address) << field;
}

TEST_F(Friends, TheListShowsFriendsInOrderWithGoldGameAndAvatarsAndRowsOpenCards) {
    ASSERT_TRUE(signIn());
    // The guest picture the menu caches stands in for a failed avatar.
    ASSERT_TRUE(until([&] { return !preloader->loginInfo->hashKeySubAvatar.empty(); }));
    open(FRIENDS);
    EXPECT_EQ(lastRequest("getListFriend").field("uid"), "42");
    EXPECT_EQ(nicks(), (std::vector<std::string>{"Alice", "alice", "bob", "Zed"}));
    // The indexes below follow the sorted order: 0 is Alice, 1 alice, 2 bob and 3 Zed, the only
    // offline one.
    const auto& rows = panel()->friendRows();
    auto bob = rows[2];
    // The plain text has lost the markup while htmlText() still holds the bold tag, so the two
    // checks together show that the gold is set as HTML.
    EXPECT_EQ(text(bob, "goldTxt"), "G 1.501");
    EXPECT_EQ(bob->getChildByName<runtime::TextField>("goldTxt")->htmlText().find("<B>G </B>") !=
                  std::string::npos,
              true);
    // The room name is data, not markup: "<1>" has to reach the screen whole and not vanish as an
    // unknown tag.
    EXPECT_EQ(text(bob, "serverTxt"), "Tiến lên\nPhòng <1>");
    EXPECT_EQ(text(bob, "onlineTxt"), "Online");
    EXPECT_EQ(text(rows[3], "serverTxt"), "") << "an offline friend shows no game";
    EXPECT_EQ(text(rows[3], "onlineTxt"), "offline");
    // This friend came without a status. The row ranks as online, but nothing is invented for its
    // label.
    EXPECT_EQ(text(rows[1], "onlineTxt"), "");
    // The names carry what a tap needs: the row has the uid for the profile request, its button
    // the nickname and puid for the transfer.
    EXPECT_EQ(bob->name(), "11");
    EXPECT_EQ(panel()->transferButtons()[2]->name(), "bob|711");
    // The first row starts 5 down, and each next one follows the height of the row before it plus
    // a gap of 1.
    EXPECT_DOUBLE_EQ(rows[0]->y(), 5);
    EXPECT_DOUBLE_EQ(rows[1]->y(), 5 + rows[0]->height() + 1);

    // Avatars: found, failed with the guest picture in its place.
    ASSERT_TRUE(
        until([&] { return hasPicture(rows[2], "avatarMC") && hasPicture(rows[3], "avatarMC"); }));
    // Alice and bob share one address, so once bob's picture is in, hers is expected without a
    // further wait.
    EXPECT_TRUE(hasPicture(rows[0], "avatarMC"));
    const std::string base = preloader->urlGamePath.imagePath;
    EXPECT_FALSE(kit::ImageLoader::getInstance().entry(
        kit::ImageLoader::hashKey(base + "Avatar/missing.png")))
        << "a failed picture leaves the cache";
    // A whole "http://" address in the field is loaded alone.
    EXPECT_TRUE(kit::ImageLoader::getInstance().entry(
                    kit::ImageLoader::hashKey("http://127.0.0.1:1/elsewhere.png")) ||
                hasPicture(rows[1], "avatarMC"));
    for (size_t i = 0; i < rows.size(); ++i) {
        expectReachable(rows[i], "row " + std::to_string(i));
        expectReachable(panel()->transferButtons()[i], "transfer " + std::to_string(i));
    }
    for (const char* tab : {"friendTab", "listActionTab", "findFriendTab"})
        expectReachable(panel()->headerTab()->getChildByName(tab), tab);
    // Frame 2 is the selected look of a tab and frame 1 the plain one.
    EXPECT_EQ(panel()->headerTab()->getChildByName<runtime::MovieClip>("friendTab")->currentFrame(),
              2);
    stage->render();
    snapshot("friends-list");

    // A tap on a row opens that player's card; on its button, the transfer for him.
    const size_t cards = count("userinfo");
    click(bob);
    ASSERT_TRUE(until([&] { return count("userinfo") == cards + 1; }));
    EXPECT_EQ(lastRequest("userinfo").field("uidget"), "11");
    // The card has to finish loading and be hidden before the next tap, which is meant for the
    // panel beneath it.
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    preloader->screens().popupUserInfo->setVisible(false);
    click(panel()->transferButtons()[3]);
    EXPECT_EQ(transfers, std::vector<std::string>{"Zed|712"});

    // A drag of the list released on a row or its button opens nothing.
    drag(rows[1], -40);
    drag(panel()->transferButtons()[1], -40);
    // Two seconds let the list come to rest and give a wrongly sent request time to reach the
    // server before the counts are compared.
    advance(2000);
    EXPECT_EQ(count("userinfo"), cards + 1);
    EXPECT_EQ(transfers.size(), 1u);
}

TEST_F(Friends, RefusalsEmptyTheListMalformedRepliesKeepItAndTabsDropReplies) {
    ASSERT_TRUE(signIn());
    open(FRIENDS);
    ASSERT_EQ(panel()->friendRows().size(), 4u);
    // Not an object, or no status: the plain notice, the rows stay.
    for (const char* reply : {R"([1,2])", R"({"data":[]})"}) {
        open(reply);
        EXPECT_EQ(notice(), shell::PreLoader::CANNOT_LOAD_WS) << reply;
        EXPECT_EQ(panel()->friendRows().size(), 4u) << reply;
        closeNotices();
    }
    // A success without rows empties the list; a refusal shows its message and empties it.
    open(R"({"status":1,"message":"","data":[]})");
    EXPECT_TRUE(panel()->friendRows().empty());
    open(FRIENDS);
    // The status is a string here, and "0" has to count as a refusal just as the number 0 does.
    open(R"({"status":"0","message":"Chưa có bạn"})");
    EXPECT_EQ(notice(), "Chưa có bạn");
    EXPECT_TRUE(panel()->friendRows().empty());
    closeNotices();

    // The selected tab again sends nothing; another tab drops the list's reply and its wait.
    const size_t sent = count("getListFriend");
    clickTab("friendTab");
    EXPECT_EQ(count("getListFriend"), sent);
    // While held, the request is counted by the server but its reply waits. That lets the test
    // leave the list with a reply still on its way.
    server->holdReplies("getListFriend");
    server->queueReply("getListFriend", FRIENDS);
    // A tap on the selected tab sends nothing, so the test goes by way of another tab to make the
    // list load anew.
    clickTab("listActionTab");
    clickTab("friendTab");
    ASSERT_TRUE(until([&] { return count("getListFriend") == sent + 1; }));
    EXPECT_TRUE(panel()->isLoading());
    // The wait covers the tabs; the search opened from elsewhere leaves the list.
    panel()->showFindFriendTab();
    EXPECT_FALSE(panel()->isLoading());
    EXPECT_EQ(panel()->currentTab(), CompoMFriends::FIND_TAB);
    server->releaseHeld("getListFriend");
    // Waiting until nothing is pending makes the next check mean something: the late reply with
    // four friends has been dealt with, and the list is still empty.
    ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));
    EXPECT_TRUE(panel()->friendRows().empty());
    EXPECT_EQ(
        panel()->headerTab()->getChildByName<runtime::MovieClip>("findFriendTab")->currentFrame(),
        2);
    EXPECT_EQ(panel()->headerTab()->getChildByName<runtime::MovieClip>("friendTab")->currentFrame(),
              1);
}

// Two requests, the first with a picture that exists and the second with one that does not. Their
// number is also what the badge of the actions tab shows.
const char* const REQUESTS = R"({"status":1,"message":"","data":[
  {"uid":21,"nickname":"hoa","messagecontent":"Kết bạn nhé","avatar":"Avatar/tester.png"},
  {"uid":22,"nickname":"lan","messagecontent":"Chào","avatar":"Avatar/none.png"}]})";

TEST_F(Friends, ARequestIsOpenedAnsweredOnceAndTheListReloadedAndBackStepsLeadOut) {
    ASSERT_TRUE(signIn());
    open(FRIENDS);
    openRequests(REQUESTS);
    EXPECT_EQ(lastRequest("getlistaddfriendmessage").field("uid"), "42");
    // The request view takes the place of the tabs, so the way out of it is the back step checked
    // at the end.
    EXPECT_FALSE(panel()->headerTab()->visible());
    ASSERT_EQ(panel()->requestRows().size(), 2u);
    EXPECT_EQ(text(panel()->requestRows()[1], "lbUserName"), "lan");
    EXPECT_EQ(text(panel()->requestRows()[1], "lbTitle"), "Chào");
    expectReachable(panel()->requestRows()[1], "request row");

    click(panel()->requestRows()[0]);
    // The icon moves to frame 2 as soon as the request is opened, before it has been answered.
    EXPECT_EQ(panel()
                  ->requestRows()[0]
                  ->getChildByName<runtime::MovieClip>("iconStatus_mc")
                  ->currentFrame(),
              2);
    ASSERT_TRUE(panel()->requestDetailShown());
    auto detail = panel()->requestDetail();
    EXPECT_EQ(text(detail, "lbUserName"), "hoa");
    EXPECT_EQ(text(detail, "lbContent"), "Kết bạn nhé");
    auto accept = detail->getChildByName("dongY_btn");
    expectReachable(accept, "accept");
    expectReachable(detail->getChildByName("tuChoi_btn"), "refuse");
    ASSERT_TRUE(until([&] { return hasPicture(detail, "avatarLoader"); }));
    stage->render();
    snapshot("friends-request");

    // Accepted, however often tapped while on its way; the server's word, then the list anew.
    server->holdReplies("answeraddfriendmessage");
    server->queueReply("answeraddfriendmessage", R"({"status":1,"message":"Đã kết bạn"})");
    click(accept);
    click(accept);
    ASSERT_TRUE(until([&] { return count("answeraddfriendmessage") == 1; }));
    click(accept);
    const auto answer = lastRequest("answeraddfriendmessage");
    EXPECT_EQ(answer.field("uid"), "42");
    EXPECT_EQ(answer.field("uidreceive"), "21");
    EXPECT_EQ(answer.field("status"), "1");
    // The answer makes the panel reload the list, so the shortened list is queued before the
    // answer is released. Otherwise the reload would be served by another reply.
    server->queueReply("getlistaddfriendmessage", R"({"status":1,"message":"","data":[
      {"uid":22,"nickname":"lan","messagecontent":"Chào","avatar":""}]})");
    server->releaseHeld("answeraddfriendmessage");
    ASSERT_TRUE(until([&] { return notice() == "Đã kết bạn"; }));
    EXPECT_EQ(count("answeraddfriendmessage"), 1u);
    // The list going from two rows to one shows that it was loaded again and not merely shown
    // again.
    ASSERT_TRUE(until([&] { return !panel()->isLoading() && panel()->requestRows().size() == 1; }));
    EXPECT_TRUE(panel()->requestListShown());
    closeNotices();

    // A refusal is answered with 0; its refusal status is still the server's word.
    click(panel()->requestRows()[0]);
    // The reload follows an answer of status 0 too, so its reply is queued ahead of the answer
    // here as well. It brings both requests back for the back steps below.
    server->queueReply("getlistaddfriendmessage", REQUESTS);
    server->queueReply("answeraddfriendmessage", R"({"status":0,"message":"Lỗi"})");
    click(panel()->requestDetail()->getChildByName("tuChoi_btn"));
    ASSERT_TRUE(until([&] { return notice() == "Lỗi"; }));
    EXPECT_EQ(lastRequest("answeraddfriendmessage").field("status"), "0");
    ASSERT_TRUE(until([&] { return panel()->requestListShown() && !panel()->isLoading(); }));
    closeNotices();

    // Back: detail -> list (reloaded) -> actions tab -> out of the panel.
    click(panel()->requestRows()[0]);
    server->queueReply("getlistaddfriendmessage", REQUESTS);
    // Counted before the step back, because leaving the detail asks for the list again instead of
    // showing the old rows.
    const size_t lists = count("getlistaddfriendmessage");
    EXPECT_TRUE(panel()->handleBack());
    EXPECT_TRUE(panel()->requestListShown());
    ASSERT_TRUE(until([&] { return count("getlistaddfriendmessage") == lists + 1; }));
    ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    EXPECT_TRUE(panel()->handleBack());
    EXPECT_EQ(panel()->currentTab(), CompoMFriends::LIST_ACTION_TAB);
    EXPECT_TRUE(panel()->headerTab()->visible());
    // The last step goes through the shell's back key and not handleBack(), so it also checks that
    // the shell takes the panel off the display.
    backKey();
    EXPECT_FALSE(panel()->parent());
    EXPECT_FALSE(panel()->visible());
}

TEST_F(Friends, ARequestWhosePictureFailsShowsTheGuestPictureOrNothingWhenNoneIsCached) {
    ASSERT_TRUE(signIn());
    // The guest picture's key is filled in only some time after sign-in. Read too early it would
    // be empty, and the pass without a guest would remove nothing.
    ASSERT_TRUE(until([&] { return !preloader->loginInfo->hashKeySubAvatar.empty(); }));
    open(FRIENDS);
    auto& cache = kit::ImageLoader::getInstance();
    const std::string guestKey = preloader->loginInfo->hashKeySubAvatar;
    // The key is built from the panel's own image path and the field, the address the detail is
    // expected to ask for.
    const std::string missing =
        kit::ImageLoader::hashKey(panel()->webPathImage + "Avatar/none.png");
    // The cached case has to come first, since the second pass removes the guest picture and
    // nothing puts it back.
    for (const bool guestCached : {true, false}) {
        SCOPED_TRACE(guestCached ? "guest cached" : "no guest cached");
        if (!guestCached) cache.removeCache(guestKey);
        openRequests(REQUESTS);
        click(panel()->requestRows()[1]);
        ASSERT_TRUE(panel()->requestDetailShown());
        auto holder = panel()->requestDetail()->getChildByName<runtime::DisplayObjectContainer>(
            "avatarLoader");
        ASSERT_TRUE(holder);
        // The image server's address with the field as it stands, asked and then given up.
        ASSERT_TRUE(cache.entry(missing));
        ASSERT_TRUE(until([&] { return !cache.entry(missing); }));
        std::vector<std::shared_ptr<runtime::Bitmap>> pictures;
        for (int i = 0; i < holder->numChildren(); ++i)
            if (auto b = std::dynamic_pointer_cast<runtime::Bitmap>(holder->getChildAt(i)))
                pictures.push_back(b);
        if (guestCached) {
            // Exactly one picture: the guest is added once, and nothing of the failed one stays
            // beside it.
            ASSERT_EQ(pictures.size(), 1u);
            ASSERT_TRUE(cache.entry(guestKey));
            // The data has to be that of the cached guest entry, drawn as a square of the detail's
            // size whatever size the picture itself has.
            EXPECT_EQ(pictures[0]->bitmapData(), cache.entry(guestKey)->resource());
            EXPECT_DOUBLE_EQ(pictures[0]->width(), CompoMFriends::DETAIL_AVATAR_SIZE);
            EXPECT_DOUBLE_EQ(pictures[0]->height(), CompoMFriends::DETAIL_AVATAR_SIZE);
        } else {
            EXPECT_TRUE(pictures.empty());
        }
        EXPECT_TRUE(panel()->handleBack());
        // Stepping back reloads the list. The wait keeps that load from overlapping the next pass,
        // which queues its own reply for the same command.
        ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    }
}

TEST_F(Friends, TheNextPlayerSeesAndAnswersNothingOfTheOneWhoSignedOut) {
    ASSERT_TRUE(signIn());
    open(FRIENDS);
    openRequests(REQUESTS);
    click(panel()->requestRows()[0]);
    ASSERT_TRUE(panel()->requestDetailShown());
    // A reply on its way at the sign-out is never bound.
    server->holdReplies("getlistaddfriendmessage");
    // A second request for the same list is put on its way while the first one's detail is still
    // known to the panel, so the sign-out has both old contents and a late reply to deal with.
    server->queueReply("getlistaddfriendmessage", REQUESTS);
    panel()->showInviteMessTab();
    ASSERT_TRUE(until([&] { return count("getlistaddfriendmessage") == 2; }));
    // Read before the sign-out and set again below, so the second player can be put in place
    // without going through the sign-in screen.
    const std::string token = preloader->loginToken();
    preloader->logOut();
    server->releaseHeld("getlistaddfriendmessage");
    // The released reply has to be settled before the checks. Otherwise they would only show the
    // state right after the sign-out and not what the late reply did to it.
    ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));
    EXPECT_TRUE(panel()->friendRows().empty());
    EXPECT_TRUE(panel()->requestRows().empty());
    EXPECT_FALSE(panel()->requestDetail());
    EXPECT_FALSE(panel()->facebooFriendInfoArr);
    EXPECT_FALSE(panel()->isLoading());

    // The second player: the panel opens on his own list, and the first one's request detail
    // cannot be answered.
    preloader->loginInfo = shell::LoginInfo::parse({{"uid", 43}, {"nick", "khach"}}, "0", "");
    preloader->setLoginToken(token);
    open(R"({"status":1,"message":"","data":[{"uid":31,"nickname":"khach","status":"Online"}]})");
    EXPECT_EQ(lastRequest("getListFriend").field("uid"), "43");
    EXPECT_EQ(nicks(), std::vector<std::string>{"khach"});
    // A back step is where a request view left over from the first player would show. The count
    // covers the whole test, so no answer was sent under either account.
    panel()->handleBack();
    EXPECT_EQ(count("answeraddfriendmessage"), 0u);
}

// The categories sit on both ends of a step: 9 and 40 give frame 5, 41 and 80 give frame 6. The
// gender makes a difference from 81 on, with frame 7 for a man and 8 for a woman.
TEST(FriendCard, TheVipBadgeFollowsTheCategoryAndAKingOrQueenTheGender) {
    struct Case {
        int64_t category;
        int male, female;
    };
    for (const Case& c :
         {Case{0, 1, 1}, Case{1, 1, 1}, Case{3, 2, 2}, Case{5, 3, 3}, Case{8, 4, 4}, Case{9, 5, 5},
          Case{40, 5, 5}, Case{41, 6, 6}, Case{80, 6, 6}, Case{81, 7, 8}, Case{500, 7, 8}}) {
        EXPECT_EQ(shell::UserInfo::vipFrame(c.category, true), c.male) << c.category;
        EXPECT_EQ(shell::UserInfo::vipFrame(c.category, false), c.female) << c.category;
    }
    // Twelve characters are shown whole. The thirteenth brings the cut, and the dots come on top
    // of the twelve that are kept.
    EXPECT_EQ(CompoMFriends::shortNick("abcdefghijkl"), "abcdefghijkl");
    EXPECT_EQ(CompoMFriends::shortNick("abcdefghijklm"), "abcdefghijkl...");
    // Counted in characters: a Vietnamese letter is one, and none is cut in two.
    EXPECT_EQ(CompoMFriends::shortNick("ĐặngThịHồngÁnh"), "ĐặngThịHồngÁ...");
    // Eleven letters and an emoji are twelve code points but thirteen UTF-16 units, so the
    // nickname is cut. The twelfth unit is only half of the emoji, which is therefore dropped
    // whole and leaves eleven letters.
    EXPECT_EQ(CompoMFriends::shortNick("abcdefghijk😀"), "abcdefghijk...");
}

TEST_F(Friends, TheActionsTabFindsFacebookFriendsAndTheCardShowsTheChosenOne) {
    ASSERT_TRUE(signIn());
    // Ownership of a guild is found by comparing the owner's nickname in the guild's data with the
    // player's own, so both the guild id and the nickname have to be set before the tab opens.
    preloader->loginInfo->associationId = 9;
    preloader->loginInfo->nickName = "tester";
    open(FRIENDS);
    // Opening the tab sends both lookups, the requests for the badge and the guild for its owner,
    // so both replies are queued before the tap.
    server->queueReply("getlistaddfriendmessage", REQUESTS);
    server->queueReply("association", R"({"status":1,"data":[{"OwnerNickName":"tester"}]})");
    clickTab("listActionTab");
    ASSERT_TRUE(until([&] { return panel()->badgeText() == "2"; }));
    ASSERT_TRUE(until([&] { return count("association") == 1 && panel()->isBangChu(); }));
    EXPECT_EQ(lastRequest("association").field("assid"), "9");
    // No Facebook on the desktop: the wait ends and the column holds the action button alone.
    EXPECT_FALSE(panel()->isLoading());
    EXPECT_TRUE(panel()->facebookRows().empty());
    EXPECT_TRUE(panel()->inviteColumn()->visible());
    // With no friend chosen, the action button itself is the selected item of the column.
    EXPECT_EQ(panel()->actionButton()->currentFrame(), CompoMFriends::CHOICE);
    for (const char* name :
         {"facebookInvite_btn", "emailInvite_btn", "smsInvite_btn", "messageInvite_btn"})
        expectReachable(panel()->inviteColumn()->getChildByName(name), name);
    stage->render();
    snapshot("friends-actions");

    // The answer of a Facebook bridge: two players found, the offline one last.
    server->queueReply("getuserfromfacebook", R"({"status":1,"data":[
      {"uid":5,"nickname":"an","gold":10,"status":"offline","gamename":"G","roomname":"R"},
      {"uid":6,"nickname":"binh","gold":2.5,"status":"Online","gamename":"Phỏm","roomname":"P"}]})");
    preloader->menuGame()->setFacebookFriendList(
        nlohmann::json::parse(R"([{"id":"f1"},{"id":"f2"}])"));
    ASSERT_TRUE(until([&] { return panel()->facebookRows().size() == 2; }));
    // The ids go in one field joined by commas, in the order Facebook gave them.
    EXPECT_EQ(lastRequest("getuserfromfacebook").field("listfb"), "f1,f2");
    // The online friend comes first although the server sent him second, as in the friend list.
    auto binh = panel()->facebookRows()[0];
    EXPECT_EQ(text(binh, "nickNameTxt"), "binh");
    // Half a coin rounds up, so 2.5 shows as 3.
    EXPECT_EQ(text(binh, "goldTxt"), "G 3");
    EXPECT_EQ(binh->getChildByName<runtime::MovieClip>("onOff_mc")->currentFrame(), 2);
    EXPECT_EQ(text(panel()->facebookRows()[1], "serverTxt"), "");

    // Chosen: the card for him, with the invitation for a guild owner; the profile asked.
    server->queueReply("userinfo", R"({"status":1,"data":[{"nick":"binh","puid":"606",
      "gold":"2.500","assid":0,"assname":"Bang X","gender":0,"cat_user":81,
      "avatar":"Avatar/tester.png","time":"3 giờ","vippoint":"12"}]})");
    click(binh);
    auto card = panel()->userInfo();
    EXPECT_TRUE(card->visible());
    EXPECT_FALSE(panel()->inviteColumn()->visible());
    EXPECT_EQ(binh->currentFrame(), CompoMFriends::CHOICE);
    ASSERT_TRUE(until([&] { return card->filled(); }));
    EXPECT_EQ(lastRequest("userinfo").field("uidget"), "6");
    const auto& c = card->card();
    EXPECT_EQ(text(c, "nickNameTxt"), "binh");
    // The profile sends the gold already grouped, and it shows unchanged. A plain "2500", further
    // down, comes out the same.
    EXPECT_EQ(text(c, "goldTxt"), "2.500");
    EXPECT_EQ(text(c, "maTKTxt"), "606");
    EXPECT_EQ(text(c, "guildNameTxt"), "") << "no guild id, no guild name";
    EXPECT_EQ(text(c, "genderTxt"), "Nữ");
    EXPECT_EQ(text(c, "lbTimePlayed"), "3 giờ");
    // Category 81 with gender 0 gives the woman's frame 8.
    EXPECT_EQ(c->getChildByName<runtime::MovieClip>("vipRate_mc")->currentFrame(), 8);
    // Offered because both conditions hold: the player owns a guild and the profile's guild id is
    // 0.
    auto invite = c->getChildByName("guildInvite_btn");
    EXPECT_TRUE(invite->visible());
    for (const char* name : {"sendMess_btn", "sendGold_btn", "guildInvite_btn"})
        expectReachable(c->getChildByName(name), name);
    stage->render();
    snapshot("friends-card");
    click(c->getChildByName("sendGold_btn"));
    // The friend's row came without a puid, so the 606 in the key can only be from the loaded
    // profile.
    EXPECT_EQ(transfers, std::vector<std::string>{"binh|606"});
    // Held so that the second tap falls while the first invitation is still on its way. It must
    // send nothing, and the server's message shows although its status is 0.
    server->holdReplies("sendmessageinvitejoinassociation");
    server->queueReply("sendmessageinvitejoinassociation", R"({"status":0,"message":"Đã mời"})");
    click(invite);
    ASSERT_TRUE(until([&] { return count("sendmessageinvitejoinassociation") == 1; }));
    click(invite);
    EXPECT_EQ(lastRequest("sendmessageinvitejoinassociation").field("uidreceive"), "6");
    EXPECT_EQ(lastRequest("sendmessageinvitejoinassociation").field("messsend"),
              "Mời bạn tham gia bang");
    server->releaseHeld("sendmessageinvitejoinassociation");
    ASSERT_TRUE(until([&] { return notice() == "Đã mời"; }));
    EXPECT_EQ(count("sendmessageinvitejoinassociation"), 1u);
    closeNotices();

    // Another player chosen while the first one's profile is on its way: only his fills it.
    // Each reply goes to its own request, whichever reaches the stand-in first.
    server->holdReplies("userinfo");
    // Replies are tied to the uid asked for, because two profile requests will be open at once and
    // a plain queue would hand them out in order of arrival.
    server->queueReplyFor("userinfo", "uidget", "5",
                          R"({"status":1,"data":[{"nick":"an","gold":"2500","gender":1,
      "assid":3,"assname":"Bang Y"}]})");
    const size_t profiles = count("userinfo");
    click(panel()->facebookRows()[1]);
    EXPECT_FALSE(card->filled());
    EXPECT_EQ(text(c, "nickNameTxt"), "") << "a new choice empties the card";
    EXPECT_FALSE(invite->visible());
    // The first profile request has to reach the server before the second player is chosen, or
    // there would be no outdated reply to ignore.
    ASSERT_TRUE(until([&] { return count("userinfo") == profiles + 1; }));
    server->queueReplyFor("userinfo", "uidget", "6",
                          R"({"status":1,"data":[{"nick":"binh2","gold":"2500","gender":1,
      "assid":3,"assname":"Bang Y","cat_user":81}]})");
    click(panel()->facebookRows()[0]);
    server->releaseHeld("userinfo");
    ASSERT_TRUE(until([&] { return card->filled(); }));
    // The card may be filled while the other reply is still open. Only when both are settled do
    // the checks show that the profile of "an" did not overwrite it.
    ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));
    EXPECT_EQ(text(c, "nickNameTxt"), "binh2");
    EXPECT_EQ(text(c, "goldTxt"), "2.500");
    EXPECT_EQ(text(c, "genderTxt"), "Nam");
    EXPECT_EQ(text(c, "guildNameTxt"), "Bang Y");
    // The same category 81 with gender 1 now gives frame 7.
    EXPECT_EQ(c->getChildByName<runtime::MovieClip>("vipRate_mc")->currentFrame(), 7);
    EXPECT_FALSE(invite->visible()) << "a player in a guild is not invited";

    // The action button brings the column back; the mail invitation has its subject.
    click(panel()->actionButton());
    EXPECT_TRUE(panel()->inviteColumn()->visible());
    EXPECT_FALSE(card->visible());
    std::vector<std::string> mails;
    panel()->sendInviteEmailFunc = [&](const std::string& subject, const std::string& body) {
        mails = {subject, body};
    };
    click(panel()->inviteColumn()->getChildByName("emailInvite_btn"));
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0], "Mời Bạn Bè");
    EXPECT_EQ(mails[1], preloader->urlGamePath.inviteTextForGame);
    // The request button leads to the request list; the badge goes with a count of 0.
    click(panel()->inviteColumn()->getChildByName("messageInvite_btn"));
    EXPECT_EQ(panel()->currentTab(), CompoMFriends::INVITE_MESSAGE_TAB);
    // The request view has to finish its own load first, since otherwise that load could take the
    // empty reply meant for the badge.
    ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    server->queueReply("getlistaddfriendmessage", R"({"status":0,"message":""})");
    panel()->handleBack();
    ASSERT_TRUE(until([&] { return panel()->badgeText().empty(); }));

    // Facebook with no friends and keep: later openings do not ask again; without keep they do.
    preloader->menuGame()->setFacebookFriendList(nlohmann::json::array(), true);
    // An empty array and no array are different states: empty means Facebook was asked and has no
    // friends to give, null means it still has to be asked.
    EXPECT_TRUE(panel()->facebooFriendInfoArr && panel()->facebooFriendInfoArr->empty());
    EXPECT_TRUE(panel()->facebookRows().empty());
    preloader->menuGame()->setFacebookFriendList(nlohmann::json::array(), false);
    EXPECT_FALSE(panel()->facebooFriendInfoArr);
}

TEST_F(Friends, AFailedProfileLeavesTheCardEmptyWithTheServersWordOrThePlainNotice) {
    ASSERT_TRUE(signIn());
    open(FRIENDS);
    findFacebookFriend();
    auto card = panel()->userInfo();
    const auto& c = card->card();
    struct Case {
        const char* what;
        const char* reply;  // null: the line is down
        std::string notice;
    };
    // Each case ends in the same empty card and differs only in the notice: the server's message
    // where it sent one, the plain notice where it was silent, malformed or unreachable.
    for (const Case& k :
         {Case{"refused", R"({"status":0,"message":"Không có"})", "Không có"},
          Case{"refused in silence", R"({"status":"0"})", shell::PreLoader::CANNOT_LOAD_WS},
          Case{"no row", R"({"status":1,"data":[]})", shell::PreLoader::CANNOT_LOAD_WS},
          Case{"no status", R"({"data":[{"nick":"an"}]})", shell::PreLoader::CANNOT_LOAD_WS},
          Case{"lost", nullptr, shell::PreLoader::CANNOT_LOAD_WS}}) {
        SCOPED_TRACE(k.what);
        // First a profile on the card, so that what stays of it shows.
        server->queueReply("userinfo",
                           R"({"status":1,"data":[{"nick":"an","puid":505,"assid":0}]})");
        click(panel()->facebookRows()[0]);
        ASSERT_TRUE(until([&] { return card->filled(); }));
        // The action button leaves the card, so the following tap on the same row is a fresh
        // choice.
        click(panel()->actionButton());
        // The path is kept because the lost case points the service at an address that does not
        // answer. It is put back only after the request has failed, and before the next case needs
        // the server.
        const std::string wsPath = preloader->webserviceInfo.wsPath();
        if (k.reply)
            server->queueReply("userinfo", k.reply);
        else
            preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
        click(panel()->facebookRows()[0]);
        // The wait begins with the tap itself, which proves that a request was started and the
        // checks below do not pass on an untouched card.
        EXPECT_TRUE(panel()->isLoading());
        ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));
        preloader->webserviceInfo.setWsPath(wsPath);
        EXPECT_FALSE(panel()->isLoading());
        EXPECT_EQ(notice(), k.notice);
        closeNotices();
        EXPECT_FALSE(card->filled());
        EXPECT_EQ(text(c, "nickNameTxt"), "");
        EXPECT_EQ(text(c, "maTKTxt"), "");
        // Its buttons do nothing without a profile.
        click(c->getChildByName("sendGold_btn"));
        // The list is shared by all cases, so a transfer sent in any of them would show here and
        // in those that follow.
        EXPECT_TRUE(transfers.empty());
    }
}

TEST_F(Friends, OnlyAnOwnerFoundAtThisOpeningOffersTheGuildInvitation) {
    ASSERT_TRUE(signIn());
    preloader->loginInfo->associationId = 9;
    preloader->loginInfo->nickName = "tester";
    open(FRIENDS);
    const char* const OWNER = R"({"status":1,"data":[{"OwnerNickName":"tester"}]})";
    server->queueReply("association", OWNER);
    // The friend found here stays in the column for the rest of the test, and the later openings
    // of the tab use his row again. The owner reply above is queued first because this helper
    // opens the tab.
    findFacebookFriend();
    // Opens the actions tab anew with this owner lookup (null: the line is down), then chooses
    // the friend, who has no guild: whether his card offers the invitation.
    const auto invitationAfter = [&](const char* lookup) {
        server->queueReply("getListFriend", FRIENDS);
        // The lookup is made when the tab opens, and a tap on the selected tab does nothing, so
        // the friend list is shown in between.
        clickTab("friendTab");
        EXPECT_TRUE(until([&] { return shell::WebServiceControler::pendingCount() == 0; }));
        const std::string wsPath = preloader->webserviceInfo.wsPath();
        if (lookup)
            server->queueReply("association", lookup);
        else
            preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
        clickTab("listActionTab");
        EXPECT_TRUE(until([&] { return shell::WebServiceControler::pendingCount() == 0; }));
        // Restored only after the lookup has settled, or the lost case would reach the server
        // after all. The profile request below needs the working path.
        preloader->webserviceInfo.setWsPath(wsPath);
        closeNotices();
        server->queueReply("userinfo", R"({"status":1,"data":[{"nick":"an","assid":0}]})");
        click(panel()->facebookRows().at(0));
        EXPECT_TRUE(until([&] { return panel()->userInfo()->filled(); }));
        return panel()->userInfo()->card()->getChildByName("guildInvite_btn")->visible();
    };
    struct Case {
        const char* what;
        const char* lookup;
    };
    for (const Case& c :
         {Case{"the ownership passed", R"({"status":1,"data":[{"OwnerNickName":"khac"}]})"},
          Case{"refused", R"({"status":0,"message":""})"},
          Case{"no row", R"({"status":1,"data":[]})"}, Case{"lost", nullptr}}) {
        SCOPED_TRACE(c.what);
        // Each case begins with a successful lookup, so the refusal that follows has something to
        // withdraw. Without it, the invitation might be hidden merely because ownership was never
        // found.
        EXPECT_TRUE(invitationAfter(OWNER));
        EXPECT_FALSE(invitationAfter(c.lookup));
    }
}

TEST_F(Friends, AFailedFacebookLookupLeavesTheActionButtonAloneOrKeepsTheRowsItHad) {
    ASSERT_TRUE(signIn());
    open(FRIENDS);
    int facebookAsks = 0;
    // Takes the place of the panel's Facebook hook and only counts. The test hands over the answer
    // itself, at the moment it chooses.
    panel()->getListFriendFacebookUsingAppOfUser = [&] { ++facebookAsks; };
    clickTab("listActionTab");
    ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));
    ASSERT_EQ(facebookAsks, 1);
    const auto ids = nlohmann::json::parse(R"([{"id":"f1"},{"id":"f2"}])");
    // The Facebook answer of the menu, looked up with this reply; true once it has settled.
    const auto lookUp = [&](const char* reply) {
        if (reply) server->queueReply("getuserfromfacebook", reply);
        preloader->menuGame()->setFacebookFriendList(ids);
        EXPECT_TRUE(panel()->isLoading()) << "the column waits under the overlay";
        return until([] { return shell::WebServiceControler::pendingCount() == 0; });
    };
    // The empty column as a whole: no rows, one child in the content, the button back at the top
    // offset of 5 and selected, the invitations visible. The parent is tested before use, because
    // a detached button has none.
    const auto onlyTheActionButton = [&] {
        auto content = panel()->actionButton()->parent();
        return panel()->facebookRows().empty() && content && content->numChildren() == 1 &&
               panel()->actionButton()->y() == 5 &&
               panel()->actionButton()->currentFrame() == CompoMFriends::CHOICE &&
               panel()->inviteColumn()->visible();
    };

    // Refused before anything was found: the server's word, the button alone, and since
    // nothing was looked up the next opening asks Facebook again.
    ASSERT_TRUE(lookUp(R"({"status":0,"message":"Facebook lỗi"})"));
    EXPECT_FALSE(panel()->isLoading());
    EXPECT_EQ(notice(), "Facebook lỗi");
    EXPECT_TRUE(onlyTheActionButton());
    EXPECT_FALSE(panel()->facebooFriendInfoArr);
    closeNotices();
    server->queueReply("getListFriend", FRIENDS);
    clickTab("friendTab");
    ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    clickTab("listActionTab");
    // A failed lookup keeps nothing, so this opening asks a second time. Had the ids been stored,
    // the count would have stayed at 1.
    EXPECT_EQ(facebookAsks, 2);
    ASSERT_TRUE(until([] { return shell::WebServiceControler::pendingCount() == 0; }));

    const char* const FOUND =
        R"({"status":1,"data":[{"uid":5,"nickname":"an","gold":1,"status":"Online"}]})";
    struct Case {
        const char* what;
        const char* reply;  // null: the line is down
        std::string notice;
        bool rowsStay;
    };
    // A refusal is an answer and clears the rows, with a notice only if it carries a message. A
    // malformed or lost reply says nothing about the friends, so the row found before stays and
    // the plain notice shows.
    for (const Case& c :
         {Case{"refused in silence", R"({"status":"0","message":""})", "", false},
          Case{"refused", R"({"status":0,"message":"Lỗi"})", "Lỗi", false},
          Case{"no status", R"({"data":[]})", shell::PreLoader::CANNOT_LOAD_WS, true},
          Case{"no object", R"([1])", shell::PreLoader::CANNOT_LOAD_WS, true},
          Case{"lost", nullptr, shell::PreLoader::CANNOT_LOAD_WS, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lookUp(FOUND));
        ASSERT_EQ(panel()->facebookRows().size(), 1u);
        const std::string wsPath = preloader->webserviceInfo.wsPath();
        // Changed only after the successful lookup above has settled, so every case starts with
        // one row on screen.
        if (!c.reply) preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
        ASSERT_TRUE(lookUp(c.reply));
        preloader->webserviceInfo.setWsPath(wsPath);
        EXPECT_FALSE(panel()->isLoading());
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(panel()->facebookRows().size(), c.rowsStay ? 1u : 0u);
        if (!c.rowsStay) {
            EXPECT_TRUE(onlyTheActionButton());
        }
        closeNotices();
    }
}

TEST_F(Friends, TheMailAndSmsInvitationsHandTheDeviceTheirTextsPercentEncoded) {
    ASSERT_TRUE(signIn());
    // A portal address with a query: none of its "&", "=" or "?" may end the text early.
    preloader->urlGamePath.inviteTextForGame = "Chơi tại http://vtola.example/?a=1&body=x";
    // Each byte outside the unreserved characters is escaped: "ơ" is two bytes and becomes %C6%A1,
    // a space %20 and not a plus sign, and the "&" of the portal's query %26, where a bare one
    // would start a new mail field.
    const std::string body =
        "Ch%C6%A1i%20t%E1%BA%A1i%20http%3A%2F%2Fvtola.example%2F%3Fa%3D1%26body%3Dx";
    open(FRIENDS);
    clickTab("listActionTab");
    ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    auto column = panel()->inviteColumn();
    click(column->getChildByName("emailInvite_btn"));
    EXPECT_EQ(opened, std::vector<std::string>{
                          "mailto:?subject=M%E1%BB%9Di%20B%E1%BA%A1n%20B%C3%A8&body=" + body});

    // The desktop counts as a tablet: the notice, and no SMS program.
    click(column->getChildByName("smsInvite_btn"));
    EXPECT_EQ(notice(), shell::PreLoader::NOT_ON_DEVICE);
    // Still the one mail address: the notice took the place of the launch and did not come along
    // with it.
    EXPECT_EQ(opened.size(), 1u);
    closeNotices();
    auto phone = device("Android", "Android 13");
    // With this screen density the device counts as a phone, and the same button now opens the SMS
    // program.
    phone.screenDPI = 400;
    runtime::DeviceInfo::setCurrent(phone);
    click(column->getChildByName("smsInvite_btn"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "sms:?body=" + body);
    EXPECT_EQ(notice(), "");
}

TEST_F(Friends, TheSearchFindsByLetterOrTextAndSendsFriendRequests) {
    ASSERT_TRUE(signIn());
    open(FRIENDS);
    clickTab("findFriendTab");
    auto field = panel()->searchField();
    EXPECT_EQ(field->text(), CompoMFriends::DEFAULT_TEXT);
    EXPECT_TRUE(panel()->resultRows().empty());
    EXPECT_FALSE(panel()->isLoading());
    expectReachable(panel()->searchButton(), "search button");
    auto cells =
        panel()->findTool()->getChildByName<runtime::DisplayObjectContainer>("choiceCompo");
    expectReachable(cells->getChildByName("A"), "letter A");
    expectReachable(cells->getChildByName("Z"), "letter Z");

    // The placeholder is never a key: searching at once sends the empty key.
    server->queueReply("searchFriend", R"({"status":1,"data":[]})");
    click(panel()->searchButton());
    ASSERT_TRUE(until([&] { return count("searchFriend") == 1 && !panel()->isLoading(); }));
    EXPECT_EQ(lastRequest("searchFriend").field("key"), "");
    EXPECT_EQ(lastRequest("searchFriend").field("type"), "2");

    // A letter: red, searched with its byte; red again: nothing sent.
    server->queueReply("searchFriend", R"({"status":1,"data":[
      {"uid":51,"nickname":"anh_hung_xa_dieu","gold":"1.000.000","assname":"Bang A","status":"offline","avatar":"Avatar/tester.png"},
      {"uid":52,"nickname":"Anh","gold":"7","assname":"","avatar":"Avatar/tester.png"}]})");
    // A letter goes as its character code with type 1, so "A" is sent as 65, while typed text uses
    // type 2.
    click(cells->getChildByName("A"));
    EXPECT_EQ(panel()->letter('A')->textColor(), CompoMFriends::RED);
    ASSERT_TRUE(until([&] { return count("searchFriend") == 2 && !panel()->isLoading(); }));
    EXPECT_EQ(lastRequest("searchFriend").field("key"), "65");
    EXPECT_EQ(lastRequest("searchFriend").field("type"), "1");
    click(cells->getChildByName("A"));
    // Compared with no wait, after a tap that must not start a search while the letter is already
    // red.
    EXPECT_EQ(count("searchFriend"), 2u);
    ASSERT_EQ(panel()->resultRows().size(), 2u);
    auto first = panel()->resultRows()[0];
    // The results are sorted like the friends: "Anh" has no status and ranks as online, so she
    // comes before the offline player whom the server sent first. His sixteen characters are cut
    // to twelve and dots.
    EXPECT_EQ(text(first, "nickNameTxt"), "Anh");
    EXPECT_EQ(text(panel()->resultRows()[1], "nickNameTxt"), "anh_hung_xa_...");
    EXPECT_EQ(text(panel()->resultRows()[1], "goldTxt"), "G 1.000.000");
    EXPECT_EQ(text(panel()->resultRows()[1], "assNameTxt"), "Bang A");
    expectReachable(first, "result row");
    expectReachable(panel()->addFriendButtons()[0], "add friend");
    stage->render();
    snapshot("friends-search");

    // Text: typed Tú goes as its bytes with type 2, and every letter turns black.
    typeInto(field, "Tú");
    EXPECT_EQ(field->text(), "Tú") << "the placeholder went at the tap";
    server->queueReply("searchFriend", R"({"status":"0","message":"Không tìm thấy"})");
    click(panel()->searchButton());
    EXPECT_EQ(panel()->letter('A')->textColor(), 0u);
    ASSERT_TRUE(until([&] { return notice() == "Không tìm thấy"; }));
    // "T" is the single byte 84 and "ú" the two UTF-8 bytes 195 and 186, listed in decimal with
    // commas.
    EXPECT_EQ(lastRequest("searchFriend").field("key"), "84,195,186");
    EXPECT_TRUE(panel()->resultRows().empty());
    closeNotices();

    // A friend request: once while on its way; the server's word whatever the status.
    server->queueReply("searchFriend",
                       R"({"status":1,"data":[{"uid":52,"nickname":"Anh","gold":"7"}]})");
    click(cells->getChildByName("B"));
    ASSERT_TRUE(until([&] { return panel()->resultRows().size() == 1; }));
    server->holdReplies("sendaddfriend");
    server->queueReply("sendaddfriend", R"({"status":0,"message":"Đã gửi lời mời"})");
    // Both taps come before the server has seen a request, so the panel itself has to hold back
    // the second one.
    click(panel()->addFriendButtons()[0]);
    click(panel()->addFriendButtons()[0]);
    ASSERT_TRUE(until([&] { return count("sendaddfriend") == 1; }));
    const auto sent = lastRequest("sendaddfriend");
    EXPECT_EQ(sent.field("uidreceive"), "52");
    EXPECT_EQ(sent.field("messsend"), "Kết bạn nhé");
    server->releaseHeld("sendaddfriend");
    ASSERT_TRUE(until([&] { return notice() == "Đã gửi lời mời"; }));
    EXPECT_EQ(count("sendaddfriend"), 1u);
    closeNotices();

    // Leaving and coming back: the letters black, the placeholder and an empty list again.
    clickTab("friendTab");
    ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    clickTab("findFriendTab");
    EXPECT_EQ(panel()->letter('B')->textColor(), 0u);
    EXPECT_EQ(field->text(), CompoMFriends::DEFAULT_TEXT);
    EXPECT_TRUE(panel()->resultRows().empty());
}

// A command the web service does not know is a failure the panel shows and leaves cleanly: the
// tabs and the close button stay, and every tab still works.
TEST_F(Friends, AnUnknownCommandLeavesTheTabsAndTheCloseButtonInPlace) {
    ASSERT_TRUE(signIn());
    open(R"({"status":0,"message":"Lệnh không được hỗ trợ.","data":[]})");
    EXPECT_EQ(notice(), "Lệnh không được hỗ trợ.");
    stage->render();
    snapshot("friends-refused-notice");
    closeNotices();
    // A refused list must not lock the player in: the other tabs and the way out have to stay
    // within reach once the notice is closed.
    for (const char* tab : {"friendTab", "listActionTab", "findFriendTab"})
        expectReachable(panel()->headerTab()->getChildByName(tab), tab);
    expectReachable(preloader->menuGame()->btnClose, "close button");
    stage->render();
    snapshot("friends-refused");
    // This reply is for the badge, which opening the actions tab asks for. The refusal has to end
    // the wait and leave the column usable.
    server->queueReply("getlistaddfriendmessage",
                       R"({"status":0,"message":"Lệnh không được hỗ trợ."})");
    clickTab("listActionTab");
    ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    click(panel()->inviteColumn()->getChildByName("messageInvite_btn"));
    server->queueReply("getlistaddfriendmessage",
                       R"({"status":0,"message":"Lệnh không được hỗ trợ."})");
    ASSERT_TRUE(until([&] { return !notice().empty(); }));
    closeNotices();
    stage->render();
    snapshot("friends-requests-refused");
    // The request view has no tabs: it says what came back and has its own way back.
    EXPECT_EQ(panel()->listStatus(), "Lệnh không được hỗ trợ.");
    expectReachable(panel()->backButton(), "back button of the requests");
    // The button on screen leads the same way as handleBack() from the request list, to the
    // actions tab, and then hides itself because the tabs are back.
    click(panel()->backButton());
    EXPECT_EQ(panel()->currentTab(), CompoMFriends::LIST_ACTION_TAB);
    EXPECT_FALSE(panel()->backButton()->visible());
    expectReachable(preloader->menuGame()->btnClose, "close button");
    preloader->menuGame()->onBackToLoginScreen();
    // Either is enough for the panel to be gone: taken off its parent or made invisible.
    EXPECT_FALSE(panel()->parent() && panel()->visible());
    // An empty list says so too.
    open(R"({"status":1,"message":"","data":[]})");
    EXPECT_EQ(panel()->listStatus(), CompoMFriends::NO_FRIENDS);
    open(FRIENDS);
    // The status text has to go when rows arrive, or the message about having no friends would
    // stay over a filled list.
    EXPECT_EQ(panel()->listStatus(), "");
}

// The panel as `make run` serves it: the account's friends, its requests answered into the
// list, a player found and befriended, a message sent from a friend's card.
TEST_F(Friends, TheStandinKeepsTheFriendsRequestsAndMessagesOfTheAccount) {
    ASSERT_TRUE(signIn());
    // No reply is queued here, so the test server answers from the account data it keeps, and each
    // step below builds on what the one before it changed.
    preloader->menuGame()->showMenuFunction(URLGamePath::BAN_BE);
    ASSERT_TRUE(until([&] { return !panel()->isLoading() && panel()->friendRows().size() == 3; }));
    // "PhuOng" would sort before "an" by character code, so its place at the end shows that this
    // friend is offline.
    EXPECT_EQ(nicks(), (std::vector<std::string>{"ChiChi", "an", "PhuOng"}));
    stage->render();
    snapshot("friends-standin");

    panel()->showInviteMessTab();
    ASSERT_TRUE(until([&] { return !panel()->isLoading() && panel()->requestRows().size() == 2; }));
    // Opened by its index in the list without a tap, since this test is about the data the server
    // keeps. The accepted request is that of "VuaBai".
    panel()->showDetailMessage(0);
    click(panel()->requestDetail()->getChildByName("dongY_btn"));
    ASSERT_TRUE(until([&] { return notice() == "Bạn và VuaBai đã là bạn bè."; }));
    closeNotices();
    ASSERT_TRUE(until([&] { return !panel()->isLoading() && panel()->requestRows().size() == 1; }));

    // The tabs are hidden in the request view, so the test steps back to the actions tab before it
    // can tap the friend tab.
    EXPECT_TRUE(panel()->handleBack());
    clickTab("friendTab");
    ASSERT_TRUE(until([&] { return !panel()->isLoading() && panel()->friendRows().size() == 4; }))
        << testing::PrintToString(nicks()) << panel()->currentTab();
    // Place 1 follows from the order: "V" comes after the "C" of "ChiChi" and before the
    // lower-case "an".
    EXPECT_EQ(nicks()[1], "VuaBai") << "online, by nick";

    clickTab("findFriendTab");
    auto cells =
        panel()->findTool()->getChildByName<runtime::DisplayObjectContainer>("choiceCompo");
    click(cells->getChildByName("K"));
    ASSERT_TRUE(until([&] { return !panel()->isLoading() && !panel()->resultRows().empty(); }));
    EXPECT_EQ(text(panel()->resultRows()[0], "nickNameTxt"), "KimCuong");
    click(panel()->addFriendButtons()[0]);
    ASSERT_TRUE(until([&] { return notice() == "KimCuong đã đồng ý kết bạn với bạn."; }));
    closeNotices();
    clickTab("friendTab");
    // Three friends at the start, one from the accepted request and one from the search make five.
    ASSERT_TRUE(until([&] { return !panel()->isLoading() && panel()->friendRows().size() == 5; }));

    // A message from the card of a friend: the stand-in takes it.
    preloader->showPopUpSendMessageByWS(51, "an");
    auto popup = preloader->screens().popUpSendMessageByWS;
    typeInto(popup->lblMessage, "Tối nay tám giờ chơi Tiến lên nhé");
    click(popup->sendBtn);
    ASSERT_TRUE(until([&] { return notice() == "Đã gửi tin nhắn tới an."; })) << notice();
}

TEST_F(Friends, WithoutAMailProgramTheInvitationAddressShowsDecoded) {
    ASSERT_TRUE(signIn());
    // Replaces the fixture's launcher with one that reports failure, as on a device without a mail
    // program. The fixture's destructor withdraws it like the other.
    shell::OutsideOpener::setLauncher([](const std::vector<std::string>&) { return false; });
    preloader->urlGamePath.inviteTextForGame = "Chơi tại http://vtola.example/?a=1";
    open(FRIENDS);
    clickTab("listActionTab");
    ASSERT_TRUE(until([&] { return !panel()->isLoading(); }));
    click(panel()->inviteColumn()->getChildByName("emailInvite_btn"));
    // The address handed to a program is percent-encoded, but here a person has to read it, so the
    // notice shows it decoded, with the query in the text as it was written.
    EXPECT_EQ(notice(), std::string(shell::OutsideOpener::OPEN_YOURSELF) +
                            "mailto:?subject=Mời Bạn Bè&body=Chơi tại http://vtola.example/?a=1");
    // Decoding has to cope with malformed input: a valid sequence gives its letter, "%zz" is not
    // hexadecimal and stays as typed, and a lone lead byte "%C3" becomes the replacement
    // character, so the result is still valid UTF-8.
    EXPECT_EQ(shell::OutsideOpener::decodeComponent("%E1%BB%9D%zz%C3"), "ờ%zz\xEF\xBF\xBD");
}
