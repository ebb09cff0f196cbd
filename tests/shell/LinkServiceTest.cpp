// The link service against the stand-in: page addresses by link type reach the screen of their
// type, the last request wins, and refusals and lost requests end the shell's overlay.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "shell/screens/menu/GetLinkControler.h"
#include "shell/screens/menu/CompoChangeGift.h"

using shell::GetLinkControler;
using shell::PreLoader;
using shell::URLGamePath;

namespace {

struct Links : shelltest::ShellFlow {
    Links() {
        EXPECT_TRUE(signIn());
        advance(1100);
    }
    static std::string link(const std::string& type, const std::string& url) {
        return nlohmann::json{{"status", 1},
                              {"message", ""},
                              {"data", {{{"type", type}, {"url", url}}}}}
            .dump();
    }
    std::vector<standin::WebStandin::Request> asked(const std::string& apiName) const {
        std::vector<standin::WebStandin::Request> list;
        for (const auto& r : server->requests())
            if (r.apiName == apiName) list.push_back(r);
        return list;
    }
};

}  // namespace

TEST_F(Links, EveryLinkTypeInUseHasItsScreenAndOthersHaveNone) {
    for (const char* type : {"LichSuGold", "LichSuNapGold", "TyGia", "DoiQua", "GameMoi",
                             "GoldFree", "GiaiDau", "SuKien", "BangChu", "ThaoLuanBangHoi"})
        EXPECT_NE(GetLinkControler::receiverOf(type), nullptr) << type;
    EXPECT_EQ(GetLinkControler::receiverOf("Khac"), nullptr);
    EXPECT_EQ(GetLinkControler::receiverOf("sukien"), nullptr);
}

TEST_F(Links, AMenuPageGetsItsAddressAndOnlyTheLastAskedPageArrives) {
    auto m = preloader->menuGame();
    const auto free = server->baseUrl() + "/pages/goldfree.html";
    m->showMenuFunction(URLGamePath::GIAI_DAU);
    m->showMenuFunction(URLGamePath::GOLD_FREE);
    ASSERT_TRUE(m->popUpGiaiDau && m->popUpGoldFree);
    EXPECT_TRUE(m->popUpGoldFree->visible());
    EXPECT_EQ(m->title_txt->text(), "GOLD FREE");
    auto& view = *preloader->webViewController;
    ASSERT_TRUE(until([&] { return view.location() == free; }));
    ASSERT_TRUE(answered());
    EXPECT_EQ(view.location(), free) << "the tournament's reply was dropped";
    const auto requests = asked("getlinkbytype");
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests.back().field("type"), "GoldFree");
    EXPECT_EQ(requests.back().field("uid"), "42");
}

TEST_F(Links, APageClosedBeforeItsAddressArrivesIsNotLoaded) {
    auto m = preloader->menuGame();
    m->showMenuFunction(URLGamePath::DOI_QUA);
    m->onBackToLoginScreen();
    EXPECT_FALSE(m->compoChangeGift->visible());
    ASSERT_TRUE(until([&] { return !asked("getlinkbytype").empty(); }));
    ASSERT_TRUE(answered());
    EXPECT_FALSE(preloader->webViewController->isShowing());
}

TEST_F(Links, ARefusalOrAnUnknownTypeEndsTheOverlayAndOnlyTheRefusalSpeaks) {
    auto& links = *preloader->getLinkController;
    preloader->startLoad(0, 0, 1280, 720);
    server->queueReply("getlinkbytype", link("Khac", "http://x.test/"));
    links.callWSGetLink("Khac");
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(notice(), "");

    preloader->startLoad(0, 0, 1280, 720);
    server->queueReply("getlinkbytype", R"({"status":0,"message":"Chưa mở <b>","data":[]})");
    links.callWSGetLink("GiaiDau");
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(notice(), "Chưa mở <b>") << "shown as text";
    preloader->compoNotify()->Hide();

    preloader->webserviceInfo.setWsPath("http://127.0.0.1:1/mobile/api");
    preloader->startLoad(0, 0, 1280, 720);
    links.callWSGetLink("GiaiDau");
    ASSERT_TRUE(until([&] { return !preloader->isLoading(); }));
    EXPECT_EQ(notice(), PreLoader::CANNOT_LOAD_WS);
}

TEST_F(Links, TheGuildLinkSendsTheGuildIdBeforeTheType) {
    server->queueReply("getlinkbytype", link("BangChu", "http://x.test/"));
    preloader->getLinkController->callWSGetLinkWithAssIDParam("BangChu", 9000000001LL);
    ASSERT_TRUE(until([&] { return !asked("getlinkbytype").empty(); }));
    const auto fields = asked("getlinkbytype").back().fields;
    std::vector<std::string> names;
    for (const auto& [name, value] : fields)
        names.push_back(name);
    const auto at = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    EXPECT_LT(at("assid"), at("type"));
    EXPECT_EQ(asked("getlinkbytype").back().field("assid"), "9000000001");
}
