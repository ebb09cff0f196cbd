// The guild popup against the stand-in on the manual clock: its tabs for a player without a
// guild, a member and an owner, the other guild's page and the back actions, the guild card and
// its actions, the paged guild lists and the member search, the guild search, and a sign-out.
#include <gtest/gtest.h>

#include <ctime>

#include "ShellFlow.h"
#include "kit/images/ImageLoader.h"
#include "kit/scrolling/IOSScrollArea.h"
#include "runtime/display/Bitmap.h"
#include "shell/services/URLGamePath.h"
#include "shell/widgets/SearchTools.h"
#include "shell/screens/notices/CompoThongBao.h"
#include "shell/screens/guild/AssInfo.h"
#include "shell/screens/guild/PopupBangHoi.h"
#include "shell/screens/guild/FindGuild_mc.h"
#include "shell/screens/guild/SubMenuContent.h"
#include "shell/platform/PickImageHelper.h"
#include "shell/services/StringUtils.h"

using shell::AssInfo;
using shell::FindGuild_mc;
using shell::PopupBangHoi;
using shell::SubMenuContent;

namespace {

// Midday of the 15th of that month of 2026, local time, in ms.
int64_t midMonth(int month) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = month - 1;
    t.tm_mday = 15;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) * 1000;
}

std::string guilds(int from, int n) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < n; ++i)
        rows.push_back({{"assid", from + i},
                        {"assname", "Bang " + std::to_string(from + i)},
                        {"level", 3},
                        {"mem", 12},
                        {"exp", 900},
                        {"asscoin", "1.000"},
                        {"avatar", "Avatar/tester.png"}});
    return nlohmann::json{{"status", 1}, {"message", ""}, {"data", rows}}.dump();
}

std::string card(const std::string& name, const std::string& owner, const std::string& vices,
                 const std::string& avatar = "Avatar/tester.png") {
    return nlohmann::json{{"status", 1},
                          {"data",
                           {{{"Name", name},
                             {"Avatar", avatar},
                             {"LevelNo", 4},
                             {"NumMember", 12},
                             {"Members", 40},
                             {"MemberBonus", 5},
                             {"ExpNo", "3.200"},
                             {"AssCoin", "12.000.000"},
                             {"CreateDate", "01/02/2026"},
                             {"OwnerNickName", owner},
                             {"SubOwner", vices}}}}}
        .dump();
}

struct Guilds : shelltest::ShellFlow {
    std::function<int64_t()> savedClock = shell::CompoThongBao::wallClockMs;
    int64_t now = midMonth(3);

    Guilds() {
        shell::CompoThongBao::wallClockMs = [this] { return now; };
        auto settings = runtime::Settings::current();
        settings.set("portal.webUrl", server->baseUrl());
        runtime::Settings::setCurrent(settings);
    }
    ~Guilds() override {
        shell::CompoThongBao::wallClockMs = savedClock;
        kit::ImageLoader::getInstance().clearCache();
    }

    // Signed in, then the record as a member of guild 7 ("Rồng Vàng"), its owner or no member.
    void as(int64_t assid, bool owner = false, const std::string& name = "Rồng Vàng") {
        auto& r = *preloader->loginInfo;
        r.associationId = assid;
        r.associationName = assid ? name : "";
        r.isOwner = owner;
    }
    PopupBangHoi& popup() { return *preloader->menuGame()->popUpBangHoi(); }
    bool settled() {
        return until([&] { return !preloader->isLoading(); });
    }
    // The menu's guild action, with the replies of the page it lands on.
    void open() {
        preloader->menuGame()->showMenuFunction(shell::URLGamePath::BANG_HOI);
        ASSERT_TRUE(settled());
    }
    std::vector<std::string> shownTitles(shell::BangHoiTabBar& bar) {
        std::vector<std::string> out;
        for (int i = 0; i < bar.tabCount(); ++i)
            if (bar.tab(i)->visible()) out.push_back(bar.tab(i)->title());
        return out;
    }
    std::shared_ptr<SubMenuContent> list(const std::string& container, int sub) {
        return std::dynamic_pointer_cast<SubMenuContent>(
            popup().subMenu(container)->header().getSubMenuByIndex(sub));
    }
    std::shared_ptr<AssInfo> ownCard() {
        return popup().page<AssInfo>("subMenuBangToi", "assInfo");
    }
    std::shared_ptr<AssInfo> otherCard() {
        return popup().page<AssInfo>("subMenuBangKhac", "assInfo");
    }
    std::vector<std::string> numbers(const SubMenuContent& l) {
        std::vector<std::string> out;
        for (const auto& r : l.rows())
            out.push_back(r->text("lbStt"));
        return out;
    }
    // A press and, that much later, a release at the middle of each object.
    void tapSlow(const std::shared_ptr<runtime::DisplayObject>& down,
                 const std::shared_ptr<runtime::DisplayObject>& up, double ms) {
        const auto a = down->getBounds(nullptr), b = up->getBounds(nullptr);
        stage->pointerMove(a.x + a.width / 2, a.y + a.height / 2);
        stage->pointerPress(a.x + a.width / 2, a.y + a.height / 2);
        advance(ms);
        stage->pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerRelease(b.x + b.width / 2, b.y + b.height / 2);
    }
    static bool hasPicture(const std::shared_ptr<runtime::DisplayObjectContainer>& box) {
        for (int i = 0; box && i < box->numChildren(); ++i) {
            if (std::dynamic_pointer_cast<runtime::Bitmap>(box->getChildAt(i))) return true;
            if (hasPicture(
                    std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(box->getChildAt(i))))
                return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(Guilds, TheTabsFollowTheRecordMemberOwnerOwnerNoMoreAndNoGuild) {
    ASSERT_TRUE(signIn());
    as(7);
    server->queueReply("association", card("Rồng Vàng", "boss", ""));
    open();
    auto& top = popup().header();
    EXPECT_EQ(shownTitles(top),
              (std::vector<std::string>{"Bang tôi", "Bang mạnh", "Top bang", "Tìm bang"}));
    auto& own = popup().subMenu("subMenuBangToi")->header();
    // A member lands on his card; the month is the clock's, counted from 1.
    EXPECT_EQ(top.currentActiveIndex, PopupBangHoi::TOP_BANG_TOI);
    EXPECT_EQ(own.currentActiveIndex, 0);
    EXPECT_EQ(lastRequest("association").field("assid"), "7");
    EXPECT_EQ(shownTitles(own), (std::vector<std::string>{"Thông tin", "Top tháng 3", "Thảo luận",
                                                          "Tìm thành viên"}));
    EXPECT_EQ(popup().subMenu("subMenuBangManh")->header().tab(0)->title(),
              "Top bang mạnh tháng 3");
    EXPECT_TRUE(preloader->menuGame()->btnClose->visible());
    expectReachable(preloader->menuGame()->btnClose);
    for (int i = 0; i < 4; ++i)
        expectReachable(top.tab(i));
    stage->render();
    snapshot("guild-popup-card");

    // The owner: a fifth sub-tab; he leaves it selected and is owner no more at the next show.
    backKey();
    EXPECT_FALSE(popup().visible());
    as(7, true);
    server->queueReply("association", card("Rồng Vàng", "tester", ""));
    open();
    EXPECT_EQ(shownTitles(own).size(), 5u);
    EXPECT_EQ(own.tab(4)->title(), "Bang chủ");
    own.activeTabIndex(4);
    ASSERT_TRUE(settled());
    backKey();
    as(7, false);
    open();
    EXPECT_EQ(own.currentActiveIndex, 3) << "lands on Tìm user";
    EXPECT_FALSE(own.tab(4)->visible());

    // No guild: three top tabs over the bar, on "Bang mạnh".
    backKey();
    as(0);
    server->queueReply("strongass", guilds(1, 2));
    open();
    EXPECT_EQ(shownTitles(top), (std::vector<std::string>{"Bang mạnh", "Top bang", "Tìm bang"}));
    EXPECT_EQ(top.currentActiveIndex, PopupBangHoi::TOP_BANG_MANH);
    const double slot = (1280 - PopupBangHoi::CLOSE_STRIP) / 3;
    EXPECT_NEAR(top.tab(1)->x(), 0, 1e-9);
    EXPECT_NEAR(top.tab(3)->x(), 2 * slot, 1e-9);
    EXPECT_EQ(lastRequest("strongass").field("page"), "1");
    // The active tab again fetches nothing.
    const size_t asked = count("strongass");
    click(top.tab(1));
    EXPECT_EQ(count("strongass"), asked);
}

TEST_F(Guilds, JanuaryTitlesNameMonthOne) {
    now = midMonth(1);
    ASSERT_TRUE(signIn());
    as(0);
    open();
    EXPECT_EQ(popup().subMenu("subMenuBangManh")->header().tab(0)->title(),
              "Top bang mạnh tháng 1");
    EXPECT_EQ(popup().subMenu("subMenuBangToi")->header().tab(1)->title(), "Top tháng 1");
    EXPECT_EQ(popup().subMenu("subMenuBangKhac")->header().tab(1)->title(), "Top tháng 1");
}

TEST_F(Guilds, AGuildOpenedFromAListComesBackToThatListAndFromOutsideClosesThePopup) {
    ASSERT_TRUE(signIn());
    as(0);
    server->queueReply("strongass", guilds(70, 3));
    open();
    auto strong = list("subMenuBangManh", 0);
    ASSERT_EQ(strong->rows().size(), 3u);
    const size_t asked = count("strongass");
    // A release after more than 150 ms opens nothing.
    tapSlow(strong->rows()[1], strong->rows()[1], 151);
    EXPECT_EQ(popup().header().currentActiveIndex, PopupBangHoi::TOP_BANG_MANH);
    // A short tap: guild 71 in the hidden tab; its card renames the sub-tab once loaded.
    server->queueReply("association", card("Bang 71", "someone", ""));
    click(strong->rows()[1]);
    ASSERT_TRUE(settled());
    EXPECT_EQ(popup().header().currentActiveIndex, PopupBangHoi::TOP_BANG_KHAC);
    EXPECT_FALSE(popup().header().tab(PopupBangHoi::TOP_BANG_KHAC)->visible());
    EXPECT_EQ(lastRequest("association").field("assid"), "71");
    EXPECT_EQ(otherCard()->value("lbName"), "Bang 71");
    auto& other = popup().subMenu("subMenuBangKhac")->header();
    EXPECT_EQ(other.tab(0)->title(), "Bang 71");
    // Its lists ask for that guild.
    server->queueReply("topcontributeonmonth", R"({"status":1,"data":[]})");
    click(other.tab(1));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("topcontributeonmonth").field("assid"), "71");
    // Back: the list as it was, no new request; back again: closed.
    backKey();
    EXPECT_EQ(popup().header().currentActiveIndex, PopupBangHoi::TOP_BANG_MANH);
    EXPECT_TRUE(popup().visible());
    EXPECT_EQ(strong->rows().size(), 3u);
    EXPECT_EQ(count("strongass"), asked);
    backKey();
    EXPECT_FALSE(popup().visible());

    // From outside the popup (a leaderboard row): back closes it; the next opening shows the
    // tab that was active before.
    server->queueReply("association", card("Bang 90", "x", ""));
    preloader->showPopupAssInfo(90);
    ASSERT_TRUE(settled());
    EXPECT_EQ(otherCard()->assID(), 90);
    backKey();
    EXPECT_FALSE(popup().visible());
    server->queueReply("strongass", guilds(70, 3));
    open();
    EXPECT_EQ(popup().header().currentActiveIndex, PopupBangHoi::TOP_BANG_MANH);
}

TEST_F(Guilds, TheCardShowsTheGuildAndItsButtonsByTheRecordsGuildId) {
    ASSERT_TRUE(signIn());
    as(7);
    server->queueReply("association", card("Rồng Vàng", "boss", "an,bình,chi"));
    open();
    auto own = ownCard();
    EXPECT_EQ(own->value("lbMember"), "12/40 (+5)");
    EXPECT_EQ(own->value("lbLevel"), "4");
    EXPECT_EQ(own->value("lbOwner"), "boss");
    ASSERT_EQ(own->viceRows().size(), 6u);
    EXPECT_EQ(own->viceRows()[4]->text(), "Bang phó 3: ");
    EXPECT_EQ(own->viceRows()[5]->text(), "chi");
    EXPECT_DOUBLE_EQ(own->viceRows()[0]->y(), 30 + 6 * AssInfo::ROW_STEP);
    EXPECT_TRUE(own->scrollArea()->isActive);
    ASSERT_TRUE(until([&] { return hasPicture(own->picture()); }));
    // A member on his own guild: leave only.
    EXPECT_TRUE(own->leaveButton()->visible());
    EXPECT_FALSE(own->changeAvatarButton()->visible());
    EXPECT_FALSE(own->joinButton()->visible());
    expectReachable(own->leaveButton());

    struct Case {
        const char* what;
        int64_t assid;
        const char* owner;
        int guild;
        bool change, leave, join;
    };
    const Case cases[] = {
        {"another guild of his guild's name", 7, "boss", 8, false, false, false},
        {"his own guild opened from a list", 7, "boss", 7, false, true, false},
        {"the owner on his guild", 7, "tester", 7, true, false, false},
        {"a player without a guild", 0, "boss", 8, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.assid);
        server->queueReply("association", card("Rồng Vàng", c.owner, ""));
        preloader->showPopupAssInfo(c.guild);
        ASSERT_TRUE(settled());
        EXPECT_TRUE(otherCard()->viceRows().empty());
        EXPECT_EQ(otherCard()->changeAvatarButton()->visible(), c.change);
        EXPECT_EQ(otherCard()->leaveButton()->visible(), c.leave);
        EXPECT_EQ(otherCard()->joinButton()->visible(), c.join);
    }
    // Join: sent at once with the card's guild; taps while it is in flight send nothing more.
    server->holdReplies("sendjoinassociation");
    click(otherCard()->joinButton());
    click(otherCard()->joinButton());
    ASSERT_TRUE(until([&] { return count("sendjoinassociation") == 1; }));
    EXPECT_EQ(lastRequest("sendjoinassociation").field("assid"), "8");
    server->queueReply("sendjoinassociation", R"({"status":1})");
    server->releaseHeld("sendjoinassociation");
    ASSERT_TRUE(until([&] { return notice() == AssInfo::JOIN_SENT; }));
    EXPECT_EQ(count("sendjoinassociation"), 1u);
    closeNotices();

    // The owner's picture: this machine has no picker, which says so, and nothing is sent; an
    // upload's new picture goes to his own guild's card.
    as(7, true);
    server->queueReply("association", card("Rồng Vàng", "tester", ""));
    preloader->showPopupAssInfo(7);
    ASSERT_TRUE(settled());
    click(otherCard()->changeAvatarButton());
    EXPECT_EQ(notice(), shell::PickImageHelper::NO_LIBRARY);
    closeNotices();
    EXPECT_EQ(count("upavatarass"), 0u);
    server->queueReply("upavatarass",
                       R"({"status":1,"data":[{"avatarpath":"Avatar/guestavatar.gif"}]})");
    preloader->uploadAssAvatar("1,2,", "a.png");
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("upavatarass").field("assid"), "7");
    const std::string guest = preloader->urlGamePath.imagePath + "Avatar/guestavatar.gif";
    ASSERT_TRUE(until([&] {
        return kit::ImageLoader::getInstance().entry(kit::ImageLoader::hashKey(guest)) &&
               hasPicture(own->picture());
    }));
}

TEST_F(Guilds, LeavingAsksFirstThenForgetsTheGuildAndRemovesItsTab) {
    ASSERT_TRUE(signIn());
    as(7);
    preloader->loginInfo->associationNameId = "rv";
    server->queueReply("association", card("Rồng <Vàng>", "boss", ""));
    open();
    auto own = ownCard();
    click(own->leaveButton());
    EXPECT_EQ(notice(), "Bạn muốn rời khỏi bang bang Rồng <Vàng>");
    clickNoticeButton("btnNotAgree");
    EXPECT_EQ(count("leaveass"), 0u);
    click(own->leaveButton());
    server->queueReply("leaveass", R"({"status":1})");
    server->queueReply("strongass", guilds(1, 1));
    clickNoticeButton("btnAgree");
    ASSERT_TRUE(until([&] { return notice() == AssInfo::LEFT; }));
    EXPECT_EQ(lastRequest("leaveass").field("uid"), "42");
    EXPECT_EQ(lastRequest("leaveass").field("uidkick"), "42");
    const auto& r = *preloader->loginInfo;
    EXPECT_EQ(r.associationId, 0);
    EXPECT_EQ(r.associationName, "");
    EXPECT_EQ(r.associationNameId, "");
    const auto stored = shell::InfoStoredOnClientManager::getInfoLoginByEmailAndPass();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->associationId, 0);
    // "Bang tôi" goes at once and "Bang mạnh" shows; the join button is back for him.
    EXPECT_FALSE(popup().header().tab(PopupBangHoi::TOP_BANG_TOI)->visible());
    EXPECT_EQ(popup().header().currentActiveIndex, PopupBangHoi::TOP_BANG_MANH);
    EXPECT_TRUE(own->joinButton()->visible());
    EXPECT_FALSE(own->leaveButton()->visible());
}

TEST_F(Guilds, OnlyTheGuildLastAskedForFillsTheCardAndARowlessSuccessIsAFailure) {
    ASSERT_TRUE(signIn());
    as(0);
    open();
    server->holdReplies("association");
    preloader->showPopupAssInfo(5);
    ASSERT_TRUE(until([&] { return count("association") == 1; }));
    server->queueReplyFor("association", "assid", "6", card("Sáu", "x", ""));
    preloader->showPopupAssInfo(6);
    ASSERT_TRUE(settled());
    EXPECT_EQ(otherCard()->value("lbName"), "Sáu");
    server->queueReplyFor("association", "assid", "5", card("Năm", "x", ""));
    server->releaseHeld("association");
    ASSERT_TRUE(answered());
    EXPECT_EQ(otherCard()->value("lbName"), "Sáu") << "a stale reply is dropped";

    // A success without the guild's row: cleared, with the plain notice.
    server->queueReply("association", R"({"status":1,"data":[]})");
    preloader->showPopupAssInfo(9);
    ASSERT_TRUE(settled());
    EXPECT_EQ(otherCard()->value("lbName"), "");
    EXPECT_EQ(notice(), shell::TextContentConstants::CANNOT_LOAD_WS);
    closeNotices();
    // A refusal shows the server's message; a missing picture gives way to the guest one.
    server->queueReply("association", R"({"status":0,"message":"Bang không tồn tại"})");
    preloader->showPopupAssInfo(10);
    ASSERT_TRUE(settled());
    EXPECT_EQ(notice(), "Bang không tồn tại");
    closeNotices();
    server->queueReply("association", card("Mười Một", "x", "", "Avatar/missing.png"));
    preloader->showPopupAssInfo(11);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(until([&] { return hasPicture(otherCard()->picture()); }));
    const std::string base = preloader->urlGamePath.imagePath;
    EXPECT_TRUE(kit::ImageLoader::getInstance().entry(
        kit::ImageLoader::hashKey(base + "Avatar/guestavatar.gif")));
}

TEST_F(Guilds, RankingsPageOnWithRunningNumbersAndTheViewMoreRow) {
    ASSERT_TRUE(signIn());
    as(0);
    server->queueReply("topgreatass", guilds(1, 3));
    open();
    click(popup().header().tab(PopupBangHoi::TOP_TOP_BANG));
    ASSERT_TRUE(settled());
    auto great = list("subMenuTopBang", 0);
    EXPECT_EQ(lastRequest("topgreatass").field("page"), "1");
    EXPECT_EQ(numbers(*great), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(great->viewMore()->visible());
    EXPECT_DOUBLE_EQ(great->viewMore()->y(), 5 + 3 * 135.0);
    EXPECT_EQ(great->rows()[0]->text("lbLevel"), "Cấp Bậc: 3");
    EXPECT_EQ(great->rows()[0]->text("lbGold"), "| Gold Tích Lũy: 1.000");
    stage->render();
    snapshot("guild-popup-great");
    // The second page: appended, numbered on, the view jumps to its first row.
    server->queueReply("topgreatass", guilds(4, 3));
    click(great->viewMore());
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("topgreatass").field("page"), "2");
    EXPECT_EQ(numbers(*great), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(great->viewMore()->visible());
    EXPECT_FALSE(great->flagVM());
    EXPECT_NEAR(great->container()->y() - great->scrollArea()->zero().y, -(5 + 6 * 135.0) / 2,
                1e-9);
    // A refused third page with rows: the server's message, the rows stay, the page number
    // goes back to the last page that brought rows.
    server->queueReply("topgreatass",
                       R"({"status":0,"message":"Hết trang","data":[{"assid":99}]})");
    click(great->viewMore());
    ASSERT_TRUE(settled());
    EXPECT_EQ(notice(), "Hết trang");
    closeNotices();
    EXPECT_EQ(great->rows().size(), 6u);
    EXPECT_EQ(great->page(), 2);
    EXPECT_FALSE(great->flagVM());
    // An empty third page: the rows stay and the view-more row goes.
    server->queueReply("topgreatass", R"({"status":1,"data":[]})");
    click(great->viewMore());
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("topgreatass").field("page"), "3");
    EXPECT_EQ(great->rows().size(), 6u);
    EXPECT_FALSE(great->viewMore()->visible());
    EXPECT_EQ(great->page(), 2);
    server->queueReply("toprichass", guilds(20, 2));
    popup().subMenu("subMenuTopBang")->header().activeTabIndex(1);
    ASSERT_TRUE(settled());
    // The first page again without rows empties the list.
    server->queueReply("topgreatass", R"({"status":1,"data":[]})");
    popup().subMenu("subMenuTopBang")->header().activeTabIndex(0);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(great->rows().empty());
    EXPECT_FALSE(great->viewMore()->visible());
    EXPECT_EQ(SubMenuContent::codeOf("NO_SUCH"), SubMenuContent::BANG_MANH);
}

TEST_F(Guilds, TheMonthlyTopAndTheMemberSearchOfAGuild) {
    ASSERT_TRUE(signIn());
    as(7);
    server->queueReply("association", card("Rồng Vàng", "boss", ""));
    open();
    auto& own = popup().subMenu("subMenuBangToi")->header();
    server->queueReply(
        "topcontributeonmonth",
        R"({"status":1,"data":[{"uid":5,"nick":"an","gold":"900","avatar":"Avatar/tester.png"}]})");
    click(own.tab(1));
    ASSERT_TRUE(settled());
    auto month = list("subMenuBangToi", 1);
    EXPECT_EQ(lastRequest("topcontributeonmonth").field("assid"), "7");
    EXPECT_EQ(lastRequest("topcontributeonmonth").field("top"), "1");
    EXPECT_FALSE(month->viewMore()->visible());
    EXPECT_EQ(month->rows()[0]->text("lbGold"), "Gold: 900");

    // The member search: its hint shows and is never sent; A is "65" with type 1.
    click(own.tab(3));
    auto find = popup().ownFindUser();
    EXPECT_EQ(find->tools().field()->text(), SubMenuContent::DEFAULT_TEXT);
    EXPECT_TRUE(find->tools().strip()->visible());
    expectReachable(find->tools().button());
    server->queueReply("searchuserinass", R"({"status":1,"data":[]})");
    click(find->tools().button());
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("searchuserinass").field("key"), "");
    EXPECT_EQ(lastRequest("searchuserinass").field("type"), "2");
    server->queueReply(
        "searchuserinass",
        R"({"status":1,"data":[{"uid":5,"puid":805,"nickname":"an","gold":"900","avatar":"Avatar/tester.png"}]})");
    click(find->tools().strip()->getChildByName("A"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("searchuserinass").field("key"), "65");
    EXPECT_EQ(lastRequest("searchuserinass").field("type"), "1");
    EXPECT_EQ(lastRequest("searchuserinass").field("assid"), "7");
    ASSERT_EQ(find->rows().size(), 1u);
    EXPECT_EQ(find->rows()[0]->text("lbGold"), "G 900");
    EXPECT_EQ(find->rowButtons()[0]->name(), "gold");
    EXPECT_DOUBLE_EQ(find->rowButtons()[0]->x(), 640);
    stage->render();
    snapshot("guild-popup-members");
    // A again: nothing sent. Another letter finding nobody empties the list.
    const size_t asked = count("searchuserinass");
    click(find->tools().strip()->getChildByName("A"));
    EXPECT_EQ(count("searchuserinass"), asked);
    server->queueReply("searchuserinass", R"({"status":1,"data":[]})");
    click(find->tools().strip()->getChildByName("B"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(find->rows().empty());

    // Another guild set while a reply is on its way: that reply is dropped.
    server->holdReplies("topcontributeonmonth");
    auto other = list("subMenuBangKhac", 1);
    other->setAssID(3);
    other->show(true);
    ASSERT_TRUE(until([&] { return count("topcontributeonmonth") == 2; }));
    server->queueReply("topcontributeonmonth", guilds(1, 2));
    other->setAssID(4);
    server->releaseHeld("topcontributeonmonth");
    ASSERT_TRUE(answered());
    EXPECT_TRUE(other->rows().empty());
}

TEST_F(Guilds, TheGuildSearchFindsByLetterAndTextAndKeepsItsResultsForAFoundGuild) {
    ASSERT_TRUE(signIn());
    as(0);
    open();
    click(popup().header().tab(PopupBangHoi::TOP_TIM_BANG));
    auto search = popup().findGuild();
    EXPECT_EQ(search->tools().field()->text(), FindGuild_mc::DEFAULT_TEXT);
    const std::string found = R"({"status":1,"data":[
      {"assid":31,"assname":"Bang B1","ownernick":"o1","level":2,"memcount":3,"members":40,"avatar":"Avatar/tester.png"},
      {"assid":32,"assname":"Bang B2","ownernick":"o2","level":5,"memcount":9,"members":40,"avatar":"Avatar/missing.png"}]})";
    server->queueReply("searchass", found);
    click(search->tools().strip()->getChildByName("B"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("searchass").field("key"), "66");
    EXPECT_EQ(lastRequest("searchass").field("type"), "3");
    ASSERT_EQ(search->results().size(), 2u);
    EXPECT_EQ(search->results()[1]->name(), "32");
    EXPECT_DOUBLE_EQ(search->results()[1]->y(), 5 + search->results()[0]->height() + 5);
    for (const auto& r : search->results())
        expectReachable(r);
    // The missing picture gives way to the guest one of its folder.
    ASSERT_TRUE(until([&] {
        return hasPicture(
            search->results()[1]->getChildByName<runtime::DisplayObjectContainer>("avatarMC"));
    }));
    stage->render();
    snapshot("guild-popup-search");
    // B again: one request.
    click(search->tools().strip()->getChildByName("B"));
    EXPECT_EQ(count("searchass"), 1u);
    // A press on one result and a release on the other within 150 ms opens the second; a late
    // release opens nothing.
    tapSlow(search->results()[0], search->results()[0], 151);
    EXPECT_EQ(popup().header().currentActiveIndex, PopupBangHoi::TOP_TIM_BANG);
    server->queueReply("association", card("Bang B2", "o2", ""));
    tapSlow(search->results()[0], search->results()[1], 100);
    ASSERT_TRUE(settled());
    EXPECT_EQ(otherCard()->assID(), 32);
    // Back: the same results and red letter.
    backKey();
    EXPECT_EQ(popup().header().currentActiveIndex, PopupBangHoi::TOP_TIM_BANG);
    EXPECT_EQ(search->results().size(), 2u);
    EXPECT_EQ(search->tools().selected(), "B");
    // A text search: typed text with type 2, the letters black; a refusal empties the list.
    typeInto(search->tools().field(), "Rồng");
    server->queueReply("searchass", R"({"status":0,"message":"Không tìm thấy"})");
    click(search->tools().button());
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("searchass").field("type"), "2");
    EXPECT_EQ(lastRequest("searchass").field("key"),
              shell::StringUtils::encodeToByteString("Rồng"));
    EXPECT_EQ(search->tools().selected(), "");
    EXPECT_TRUE(search->results().empty());
    EXPECT_EQ(notice(), "Không tìm thấy");
    closeNotices();
    // Another top tab and back: the hint, no red letter, no results.
    server->queueReply("searchass", found);
    click(search->tools().strip()->getChildByName("C"));
    ASSERT_TRUE(settled());
    server->queueReply("strongass", guilds(1, 1));
    click(popup().header().tab(PopupBangHoi::TOP_BANG_MANH));
    ASSERT_TRUE(settled());
    click(popup().header().tab(PopupBangHoi::TOP_TIM_BANG));
    EXPECT_EQ(search->tools().field()->text(), FindGuild_mc::DEFAULT_TEXT);
    EXPECT_EQ(search->tools().selected(), "");
    EXPECT_TRUE(search->results().empty());
}

TEST_F(Guilds, ASignOutDropsWhatEveryPageHolds) {
    ASSERT_TRUE(signIn());
    as(7);
    server->queueReply("association", card("Rồng Vàng", "boss", ""));
    open();
    server->queueReply("topcontributeonmonth", guilds(1, 2));
    click(popup().subMenu("subMenuBangToi")->header().tab(1));
    ASSERT_TRUE(settled());
    server->queueReply("association", card("Bang 71", "x", "a"));
    preloader->showPopupAssInfo(71);
    ASSERT_TRUE(settled());
    backKey();
    click(popup().header().tab(PopupBangHoi::TOP_TIM_BANG));
    click(popup().findGuild()->tools().strip()->getChildByName("R"));
    ASSERT_TRUE(settled());
    ASSERT_FALSE(popup().findGuild()->results().empty());
    preloader->logOut();
    EXPECT_TRUE(popup().findGuild()->results().empty());
    EXPECT_EQ(popup().findGuild()->tools().selected(), "");
    EXPECT_TRUE(list("subMenuBangToi", 1)->rows().empty());
    EXPECT_EQ(ownCard()->value("lbName"), "");
    EXPECT_EQ(otherCard()->value("lbName"), "");
    EXPECT_TRUE(otherCard()->viceRows().empty());
    EXPECT_EQ(otherCard()->assID(), -1);
}

TEST_F(Guilds, TheOwnerAndDiscussionPagesLoadTheirAddressOnlyWhileShown) {
    ASSERT_TRUE(signIn());
    as(7, true);
    open();
    auto& own = popup().subMenu("subMenuBangToi")->header();
    auto owner = popup().page<shell::AssOwner>("subMenuBangToi", "assOwner");
    click(own.tab(4));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastRequest("getlinkbytype").field("type"), "BangChu");
    EXPECT_EQ(lastRequest("getlinkbytype").field("assid"), "7");
    EXPECT_TRUE(owner->showsPage());
    const auto& port = owner->viewPort();
    EXPECT_DOUBLE_EQ(port.x, 10);
    EXPECT_DOUBLE_EQ(port.y, PopupBangHoi::TITLE_BAND + 66);
    EXPECT_DOUBLE_EQ(port.width, 1263);
    // The discussion address that comes after the player turned to another top tab (the bar
    // stays usable under the overlay) is not loaded.
    auto discuss = popup().page<shell::AssDiscuss>("subMenuBangToi", "assDiscuss");
    server->holdReplies("getlinkbytype");
    click(own.tab(2));
    ASSERT_TRUE(
        until([&] { return lastRequest("getlinkbytype").field("type") == "ThaoLuanBangHoi"; }));
    EXPECT_FALSE(owner->showsPage());
    click(popup().header().tab(PopupBangHoi::TOP_BANG_MANH));
    server->releaseHeld("getlinkbytype");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(answered());
    EXPECT_FALSE(discuss->showsPage());
    // Back on "Bang tôi": the discussion page asks again and shows.
    click(popup().header().tab(PopupBangHoi::TOP_BANG_TOI));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(discuss->showsPage());
    // An address neither https nor of the portal is not shown.
    server->queueReply(
        "getlinkbytype",
        R"({"status":1,"data":[{"type":"BangChu","url":"http://elsewhere.test/x"}]})");
    click(own.tab(4));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(owner->showsPage());
    EXPECT_EQ(notice(), shell::TextContentConstants::CANNOT_LOAD_WS);
}

// The popup as `make run` serves it: "Bang mạnh" lists the stand-in's guilds readably, and a
// guild tapped there opens that guild's own card.
TEST_F(Guilds, TheStrongGuildsOfTheStandinReadAndOpenTheirOwnCards) {
    ASSERT_TRUE(signIn());
    open();
    auto strong = list("subMenuBangManh", 0);
    ASSERT_TRUE(until([&] { return !preloader->isLoading() && !strong->rows().empty(); }));
    const auto row = strong->rows()[1];
    EXPECT_EQ(row->text("lbName"), "Hổ Xám");
    stage->render();
    snapshot("guild-popup-strong");
    // Black text on white, whatever lies behind the list: the row brings its own white.
    strong->graphics().clear();
    const auto name = row->getChildByName<runtime::TextField>("lbName");
    const auto at = name->localToGlobal({name->width() - 4, name->height() / 2});
    EXPECT_EQ(
        stage->snapshot()->getPixel32(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xFFFFFF,
        0xFFFFFFu);
    click(row);
    ASSERT_TRUE(until([&] { return !preloader->isLoading() && count("association") >= 1; }));
    EXPECT_EQ(lastRequest("association").field("assid"), "71");
    ASSERT_TRUE(until([&] { return otherCard()->visible() && !preloader->isLoading(); }));
    expectReachable(preloader->menuGame()->btnClose, "the way back to the list");
    stage->render();
    snapshot("guild-popup-strong-card");
}
