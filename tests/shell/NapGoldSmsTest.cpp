// The SMS tab of the top-up screen: the carrier rule, the offers' tiles laid out from the
// stand-in's rows, and what a tap hands to the phone (an "sms:" address, or the phone-provider
// extension's send on iOS), with a phone's native side standing in for the extension.
#include <gtest/gtest.h>

#include "ShellFlow.h"
#include "runtime/display/MovieClip.h"
#include "runtime/platform/ExtensionContext.h"
#include "shell/platform/VTolaPhoneProviderName.h"
#include "shell/screens/topup/NapGoldSMS.h"
#include "shell/screens/topup/NapGoldScreen.h"
#include "shell/platform/OutsideOpener.h"

using shell::NapGoldSMS;
using shell::PreLoader;

namespace {

// A phone's native side of the phone-provider extension: a carrier code or name, and the
// messages it was asked to send.
struct FakeProvider : runtime::NativeExtension {
    static inline std::string answer;
    static inline std::vector<std::vector<std::string>> sent;
    nlohmann::json call(runtime::ExtensionContext&, const std::string& fn,
                        const std::vector<nlohmann::json>& args) override {
        if (fn == "VtolaGetPhoneProviderName") return answer;
        if (fn == "VtolaGetDeviceName") return "Pixel 7";
        if (fn == "VtolaSendSMS") sent.push_back({args.at(0), args.at(1)});
        return nullptr;
    }
};

struct Sms : shelltest::ShellFlow {
    std::vector<std::vector<std::string>> launched;
    Sms() {
        shell::OutsideOpener::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        FakeProvider::sent.clear();
        // The carrier is read from this test's phone, not from one an earlier test left.
        shell::VTolaPhoneProviderName::release();
    }
    ~Sms() override {
        shell::OutsideOpener::setLauncher({});
        runtime::ExtensionContext::installNative(shell::VTolaPhoneProviderName::EXTENSION_ID, {});
        shell::VTolaPhoneProviderName::release();
    }
    // Signed in with this public number, on that device, the SMS tab open with its tiles.
    void openSmsTab(int32_t pub, const runtime::DeviceInfo& on) {
        ASSERT_TRUE(signIn());
        preloader->loginInfo->pub = pub;
        runtime::DeviceInfo::setCurrent(on);
        preloader->showNapGold();
        ASSERT_TRUE(until([&] { return screen().sms().listData().has_value(); }));
        click(screen().tab("btnNapSMS"));
        ASSERT_EQ(screen().sms().cardArray().size(), 5u);
    }
    shell::NapGoldScreen& screen() { return *preloader->screens().napGoldScreen; }
    std::shared_ptr<runtime::Sprite> tile(size_t i) { return screen().sms().cardArray().at(i); }
    static void phone(const std::string& carrier) {
        FakeProvider::answer = carrier;
        runtime::ExtensionContext::installNative(shell::VTolaPhoneProviderName::EXTENSION_ID,
                                                 [] { return std::make_unique<FakeProvider>(); });
    }
};

}  // namespace

TEST(SmsRule, TheCarrierDecidesWhichOffersItSendsAndTheNumberFillsTheSyntax) {
    const nlohmann::json vn = {{"idCard", "VN"}, {"syntaxVN", "PX {0} NAP {0}"}};
    const nlohmann::json mbvt = {
        {"idCard", "MBVT"}, {"syntaxVT", "VT {0}"}, {"syntaxMB", "MB {0}"}};
    const nlohmann::json mbvtNoMobi = {
        {"idCard", "MBVT"}, {"syntaxVT", "VT {0}"}, {"syntaxMB", ""}};
    const nlohmann::json other = {{"idCard", "SFONE"}, {"syntaxVN", "X"}};
    struct Case {
        std::optional<std::string> carrier;
        const nlohmann::json* row;
        int64_t pub;
        std::string body, refusal;
    };
    const Case cases[] = {
        {"VINAPHONE", &vn, 77, "PX 77 NAP 77", ""},
        {"VIETTEL", &mbvt, 77, "VT 77", ""},
        {"MOBIFONE", &mbvt, 1234567, "MB 1234567", ""},
        {"VIETTEL", &vn, 77, "", NapGoldSMS::WRONG_CARRIER},
        {"VINAPHONE", &mbvt, 77, "", NapGoldSMS::WRONG_CARRIER},
        {"MOBIFONE", &mbvtNoMobi, 77, "", NapGoldSMS::WRONG_CARRIER},
        {"MOBIFONE", &vn, 77, "", NapGoldSMS::WRONG_CARRIER},
        {"VINAPHONE", &other, 77, "", NapGoldSMS::WRONG_CARRIER},
        {"NULL", &vn, 77, "", NapGoldSMS::NO_SIM},
        {std::nullopt, &vn, 77, "", PreLoader::NOT_ON_DEVICE},
        {std::nullopt, &mbvt, 77, "", PreLoader::NOT_ON_DEVICE},
        {"SFONE", &mbvt, 77, "", PreLoader::NOT_ON_DEVICE},
        {"VIETTEL", &mbvt, 0, "", NapGoldSMS::NO_PUBLIC_NUMBER},
    };
    for (const Case& c : cases) {
        const auto m = NapGoldSMS::compose(c.carrier, *c.row, c.pub);
        EXPECT_EQ(m.body, c.body) << c.carrier.value_or("none") << " " << c.row->dump();
        EXPECT_EQ(m.refusal, c.refusal) << c.carrier.value_or("none") << " " << c.row->dump();
    }
    EXPECT_EQ(NapGoldSMS::labelOf({{"gia", "10.000"}, {"gold", 8000}}),
              "Nạp 10.000 VND  nhận 8000 Gold");
}

TEST_F(Sms, TheOffersAreLaidOutByCarrierGroupAndOnTheDesktopATapSaysTheDeviceCannot) {
    openSmsTab(77, runtime::DeviceInfo::desktop());
    const auto panel = screen().panel();
    // Vinaphone on the left, two a line; Mobifone and Viettel from the middle.
    struct Place {
        double x, y;
    };
    const double half = panel->width() / 2;
    const Place places[] = {{35, 185}, {335, 185}, {35, 385}, {half + 30, 185}, {half + 330, 185}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(tile(i)->x(), places[i].x) << i;
        EXPECT_DOUBLE_EQ(tile(i)->y(), places[i].y) << i;
        EXPECT_EQ(tile(i)->parent(), panel.get());
        EXPECT_TRUE(tile(i)->visible());
    }
    auto label = tile(2)->getChildByName<shell::NapGoldBlankItem>("NapGoldBlankItem");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Nạp 50.000 VND  nhận 45.000 Gold");
    EXPECT_DOUBLE_EQ(label->width(), NapGoldSMS::TILE_WIDTH);
    stage->render();
    snapshot("napgold-sms-labels");
    // Each picture takes its label's place once it is there.
    ASSERT_TRUE(until([&] {
        for (size_t i = 0; i < 5; ++i)
            if (tile(i)->getChildByName("NapGoldBlankItem")) return false;
        return true;
    }));
    expectReachable(tile(0), "first offer");
    stage->render();
    snapshot("napgold-sms");

    click(tile(0));
    EXPECT_EQ(notice(), PreLoader::NOT_ON_DEVICE);
    EXPECT_TRUE(launched.empty());
    // Another tab hides the tiles; the SMS tab shows the same ones again.
    const auto first = tile(0);
    click(screen().tab("btnTygia"));
    EXPECT_FALSE(first->visible());
    click(screen().tab("btnNapSMS"));
    EXPECT_EQ(tile(0), first);
    EXPECT_TRUE(first->visible());
}

TEST_F(Sms, OffersAreAskedAgainUntilARequestSucceedsAndAnEmptyListIsKept) {
    ASSERT_TRUE(signIn());
    server->queueReply("syntaxsms", R"({"status":0,"message":"Tạm ngưng","data":[]})");
    preloader->showNapGold();
    ASSERT_TRUE(until([&] { return notice() == "Tạm ngưng"; }));
    EXPECT_FALSE(preloader->isLoading());
    click(screen().tab("btnNapSMS"));
    EXPECT_TRUE(screen().sms().cardArray().empty());
    screen().hide();
    server->queueReply("syntaxsms", R"({"status":1,"message":"","data":[]})");
    preloader->showNapGold();
    ASSERT_TRUE(until([&] { return screen().sms().listData().has_value(); }));
    screen().hide();
    preloader->showNapGold();
    EXPECT_EQ(count("syntaxsms"), 2u);
    click(screen().tab("btnNapSMS"));
    EXPECT_TRUE(screen().sms().cardArray().empty());
}

TEST_F(Sms, AnAndroidPhoneSendsItsCarriersOfferThroughAnEncodedSmsAddress) {
    phone("45202");  // Vinaphone
    openSmsTab(77, device("Android", "Android 13"));
    EXPECT_EQ(screen().sms().operatorName, std::optional<std::string>("VINAPHONE"));
    click(tile(3));
    EXPECT_EQ(notice(), NapGoldSMS::WRONG_CARRIER);
    preloader->compoNotify()->Hide();
    click(tile(0));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "sms:8700?body=PX%20NAP%2077"}));
    EXPECT_TRUE(FakeProvider::sent.empty());
    // Without a public number nothing is sent.
    preloader->loginInfo->pub = 0;
    click(tile(1));
    EXPECT_EQ(notice(), NapGoldSMS::NO_PUBLIC_NUMBER);
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(Sms, AnIPhoneSendsThroughTheExtensionAndAPhoneWithoutSimSaysSo) {
    phone("Viettel");
    openSmsTab(4321, device("iOS", "iPhone OS 16"));
    EXPECT_EQ(screen().sms().operatorName, std::optional<std::string>("VIETTEL"));
    click(tile(4));
    ASSERT_EQ(FakeProvider::sent.size(), 1u);
    EXPECT_EQ(FakeProvider::sent[0], (std::vector<std::string>{"8701", "PX VT 4321"}));
    EXPECT_TRUE(launched.empty());
    // The carrier is read once, when the screen is made.
    FakeProvider::answer = "NOT SUPPORT FOR NETWORK MOBILE COUNTRY CODE";
    click(tile(0));
    EXPECT_EQ(notice(), NapGoldSMS::WRONG_CARRIER);
    screen().sms().detectMobilePrivoder();
    EXPECT_EQ(screen().sms().operatorName, std::optional<std::string>("NULL"));
    click(tile(0));
    EXPECT_EQ(notice(), NapGoldSMS::NO_SIM);
}
