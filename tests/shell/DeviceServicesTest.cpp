// The device services: the push text and where its message goes, the install campaign and its
// report, the picture picker with its reduction and file name, and what the desktop leaves out.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "runtime/core/Loop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/platform/ExtensionContext.h"
#include "runtime/storage/LocalStorage.h"
#include "shell/PreLoader.h"
#include "shell/keys/ShareObjectKeys.h"
#include "shell/platform/GAHelper.h"
#include "shell/platform/PickImageHelper.h"
#include "shell/platform/PushNotifications.h"
#include "shell/services/StringUtils.h"
#include "shell/widgets/NativeAlert.h"
#include "shell/widgets/ScrollingMessage.h"
#include "support/WebServiceStandin.h"

using shell::PickImageHelper;
using shell::PushText;

namespace {

// A device extension played by the test: answers by function name and notes every call.
struct TestNative : runtime::NativeExtension {
    // May be left empty, in which case a call is still noted and answers with a null JSON value.
    std::function<nlohmann::json(runtime::ExtensionContext&, const std::string&,
                                 const std::vector<nlohmann::json>&)>
        answer;
    // Points to the fixture's list and does not own it. It has no initial value, so install() must
    // set it before the first call arrives.
    std::vector<std::string>* calls;
    nlohmann::json call(runtime::ExtensionContext& context, const std::string& function,
                        const std::vector<nlohmann::json>& args) override {
        calls->push_back(function);
        return answer ? answer(context, function, args) : nlohmann::json();
    }
};

struct DeviceServices : shelltest::ShellEnv {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::unique_ptr<standin::WebStandin> server = support::startWebStandin();
    std::unique_ptr<shell::PreLoader> preloader = std::make_unique<shell::PreLoader>();
    std::vector<std::string> calls;
    std::vector<std::string> notices;
    // The device id as the shell hands it to the analytics.
    const std::function<std::string()> uniqueId = [this] { return preloader->getUniqueId(); };

    DeviceServices() {
        preloader->webserviceInfo.setWsPath(server->baseUrl() + "/mobile/api");
        preloader->onNotify = [this](const std::string& t) { notices.push_back(t); };
        PickImageHelper::showNotify = [this](const std::string& t) { notices.push_back(t); };
    }
    // Runs while the members still exist. The installed factories and showNotify hold a pointer to
    // this fixture and live in global state, so leaving them set would let a later test call into
    // a destroyed object.
    ~DeviceServices() override {
        shell::WebServiceControler::destroyAll();
        for (const char* id : {shell::GoogleAnalyticExtension::EXTENSION_ID,
                               shell::GAHelper::ATTRIBUTION_ID, PickImageHelper::EXTENSION_ID})
            runtime::ExtensionContext::installNative(id, {});
        PickImageHelper::showNotify = nullptr;
    }
    // Installs the test's native side of an extension.
    void install(const char* id,
                 std::function<nlohmann::json(runtime::ExtensionContext&, const std::string&,
                                              const std::vector<nlohmann::json>&)>
                     answer = {}) {
        // The factory holds its own copy of answer and gives a copy to each native side it makes.
        // References captured inside answer still belong to the test body, so they must be valid
        // whenever a call comes in.
        runtime::ExtensionContext::installNative(id, [this, answer] {
            auto native = std::make_unique<TestNative>();
            native->answer = answer;
            native->calls = &calls;
            return native;
        });
    }
    void phone(const std::string& os) {
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with iOS. Any other name is played as an Android phone.
        auto info = device(os.rfind("iOS", 0) == 0 ? "Apple iOS" : "Samsung Android", os);
        info.screenDPI = 400;
        runtime::DeviceInfo::setCurrent(info);
    }
    // A picture whose full-size JPEG is large: coloured noise.
    static std::shared_ptr<runtime::BitmapData> noise(int w, int h) {
        auto picture = std::make_shared<runtime::BitmapData>(w, h, false);
        // A fixed seed gives the same picture on every run, so the file sizes compared with the
        // limits do not change between runs.
        uint32_t seed = 12345;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The shift
                // below drops the low eight bits, the least random ones of such a sequence, and
                // leaves 24 bits of colour under a full alpha.
                seed = seed * 1664525 + 1013904223;
                picture->setPixel32(x, y, 0xFF000000 | (seed >> 8));
            }
        return picture;
    }
};

}  // namespace

TEST(PushText, SplitsTypeCountAndMessageAtTheMarkers) {
    struct Case {
        const char* text;
        bool marked;
        const char* type;
        int repeat;
        const char* message;
    };
    // The part before the first marker splits at the comma into type and count; a missing or
    // unreadable count becomes 0, while -1 passes through. The message ends at a second marker:
    // 1,3****Giữa****sau gives type 1, count 3 and Giữa. Text without a marker is all message,
    // with an empty type.
    const Case cases[] = {
        {"2,5****Bảo trì lúc 23 giờ", true, "2", 5, "Bảo trì lúc 23 giờ"},
        {"2****Không có số lần", true, "2", 0, "Không có số lần"},
        {"2,abc****Số hỏng", true, "2", 0, "Số hỏng"},
        {"2,-1****Lần cấu hình", true, "2", -1, "Lần cấu hình"},
        {"1,3****Giữa****sau", true, "1", 3, "Giữa"},
        {"Tin thường", false, "", 0, "Tin thường"},
        {"****", true, "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto push = PushText::parse(c.text);
        EXPECT_EQ(push.marked, c.marked);
        EXPECT_EQ(push.type, c.type);
        EXPECT_EQ(push.repeat, c.repeat);
        EXPECT_EQ(push.message, c.message);
    }
}

TEST_F(DeviceServices, APushOfTypeTwoScrollsInTheStripAndOthersBecomeAlerts) {
    phone("Android 13");
    shell::PushNotifications push(preloader->services().pushHooks());
    // Type 2 goes to the strip, with its count as the number of repeats, and must not raise an
    // alert as well. The text behind the second marker is dropped.
    push.onMessage({{"title", "2,5****Bảo trì****rác"}});
    const auto strip = preloader->ThongBaoAdmin_mc();
    EXPECT_TRUE(strip->visible());
    EXPECT_EQ(strip->repeat, 5);
    EXPECT_FALSE(preloader->screens().nativeAlert);

    push.onMessage({{"title", "1,0****Quà tặng"}});
    ASSERT_TRUE(preloader->screens().nativeAlert);
    EXPECT_EQ(preloader->screens().nativeAlert->message(), "Quà tặng");
    push.onMessage({{"title", "Không dấu sao"}});
    EXPECT_EQ(preloader->screens().nativeAlert->message(), "Không dấu sao");

    // On iOS a message that arrives while the program runs shows nothing.
    phone("iOS 17");
    // The alert from the Android half is removed first, or the next check would find it and fail.
    // On iOS the text is read from aps.alert, not from title.
    preloader->screens().nativeAlert.reset();
    push.onMessage({{"onStart", false}, {"aps", {{"alert", "1****Chạy"}}}});
    EXPECT_FALSE(preloader->screens().nativeAlert);
    push.onMessage({{"onStart", true}, {"aps", {{"alert", "1****Mở"}}}});
    ASSERT_TRUE(preloader->screens().nativeAlert);
    EXPECT_EQ(preloader->screens().nativeAlert->message(), "Mở");
}

TEST_F(DeviceServices, TheConversionCampaignIsStoredReportedAndKeptAcrossARestart) {
    phone("Android 13");
    bool reported = false;
    install(shell::GoogleAnalyticExtension::EXTENSION_ID,
            [&](runtime::ExtensionContext&, const std::string& f, const auto& args) {
                // The native side is told false once the campaign has been dealt with, so this
                // call marks the end of the report.
                if (f == "setHaveNewCampaignInfo" && args.at(0) == false) reported = true;
                return nlohmann::json();
            });
    shell::GAHelper ga(preloader->webserviceInfo, uniqueId);
    ga.initCampaignID();
    EXPECT_EQ(ga.campaignID(), "");
    // Queued before the conversion data arrives, because that call itself starts the request this
    // reply answers.
    server->queueReply("addAdword", R"({"status":1,"message":"","data":[]})");
    ga.onConversionData(R"({"campaign":"fb_tet","media":"x"})");
    EXPECT_EQ(ga.campaignID(), "utm_source=fb_tet");
    // The request is answered through the loop, so nothing has been reported yet when
    // onConversionData returns.
    ASSERT_TRUE(loop.runUntil([&] { return reported; }));
    EXPECT_EQ(server->requests().back().field("utm"),
              shell::StringUtils::encodeToByteString("utm_source=fb_tet"));
    EXPECT_EQ(server->requests().back().field("ip"), "");

    // A second helper starts without the first one's memory, so the campaign it finds can only
    // come from storage.
    shell::GAHelper restarted(preloader->webserviceInfo, uniqueId);
    restarted.initCampaignID();
    EXPECT_EQ(restarted.campaignID(), "utm_source=fb_tet");
    // An empty answer keeps the campaign; data without one, or not JSON, empties it. Each
    // is reported all the same.
    const size_t before = server->requestCount();
    restarted.onConversionData("");
    EXPECT_EQ(restarted.campaignID(), "utm_source=fb_tet");
    restarted.onConversionData(R"({"media":"x"})");
    EXPECT_EQ(restarted.campaignID(), "");
    // Puts a value back, since the check after the unreadable data would otherwise pass on the
    // emptiness left by the step before.
    restarted.setCampaignID("y");
    restarted.onConversionData("không phải JSON");
    EXPECT_EQ(restarted.campaignID(), "");
    // The three onConversionData calls above account for the three further requests.
    ASSERT_TRUE(loop.runUntil([&] { return server->requestCount() == before + 3; }));
}

TEST_F(DeviceServices, OffAPhoneNoViewNorAttributionNorPushIsReported) {
    // Both extensions are installed although nothing may call them: an empty call list then proves
    // that the device check held the calls back, not that a native side was lacking.
    install(shell::GoogleAnalyticExtension::EXTENSION_ID);
    install(shell::GAHelper::ATTRIBUTION_ID);
    shell::GAHelper ga(preloader->webserviceInfo, uniqueId);
    ga.viewBuild("ViewMenuGame");
    ga.initAppsFlyer();
    ga.accessAppsFlyer();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ga.isActive);
    EXPECT_TRUE(ga.isAdword);

    phone("Android 13");
    preloader->webserviceInfo.setGoogleAnalyticsId("UA-1");
    shell::GAHelper onPhone(preloader->webserviceInfo, uniqueId);
    onPhone.initAppsFlyer();
    onPhone.viewBuild("ViewMenuGame");
    EXPECT_TRUE(onPhone.isActive);
    // Both extensions write to the same list, so this fixes the order across them: the developer
    // key is set before tracking is sent, and the view is reported before its event.
    EXPECT_EQ(calls, (std::vector<std::string>{"setDeveloperKey", "sendTracking", "viewBuild",
                                               "trackEvent"}));
}

TEST_F(DeviceServices, AWidePictureIsCoverScaledWhenItsFullSizeFileIsNotBelowTheLimit) {
    // The factor keeps the proportions: 725 x 0.4 = 290 and 350 x 0.4 = 140, the size the reduced
    // picture is checked for below.
    EXPECT_DOUBLE_EQ(PickImageHelper::coverScale(725, 350), 0.4);
    const auto picture = noise(725, 350);
    // A limit of exactly the full-size file's length refuses it (below, not up to).
    const auto full = runtime::encodeJPEG(*picture, 100);
    // The limit equals the length of the full-size file. A comparison that allowed equality would
    // return that file, and the decoded width would be 725 instead of 290.
    const auto reduced = PickImageHelper::reduce(*picture, static_cast<int>(full.size()));
    ASSERT_FALSE(reduced.empty());
    const auto back = runtime::BitmapData::decode(reduced);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 290);
    EXPECT_EQ(back->height(), 140);
    // Nothing fits in 10 bytes.
    EXPECT_TRUE(PickImageHelper::reduce(*picture, 10).empty());
    // A small picture is delivered at full size.
    const auto small = noise(40, 30);
    // The limit is 307200 bytes, far above what 40 by 30 pixels need, so the unchanged width shows
    // that scaling happens only when the full-size file is refused.
    const auto kept = runtime::BitmapData::decode(PickImageHelper::reduce(*small, 300 * 1024));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 40);
}

TEST_F(DeviceServices, APickDeliversTheReducedFileAsBytesWithItsNameAndACancelCallsNothing) {
    std::string picked = runtime::encodePNG(*noise(725, 350));
    runtime::ExtensionContext* picker = nullptr;
    install(PickImageHelper::EXTENSION_ID,
            [&](runtime::ExtensionContext& context, const std::string& f, const auto&) {
                // The picker answers later through its context, so the test keeps the pointer to
                // send the status events itself. Each browse sets it again.
                picker = &context;
                // True only for the library question. Every other function, including any about
                // the camera, gets false, which is what showCamera runs into at the end.
                return nlohmann::json(f == "isImagePickerAvailable");
            });
    std::vector<shell::PickedImage> answers;
    const auto remember = [&](const shell::PickedImage& p) { answers.push_back(p); };

    // The limit is 60 x 1024 = 61440 bytes. The first pick is cancelled and must leave the
    // callback uncalled; the second is a fresh browse with its own answer.
    PickImageHelper::browseCamera(remember, true, 60 * 1024);
    ASSERT_TRUE(picker);
    picker->dispatchEvent(runtime::StatusEvent(runtime::StatusEvent::STATUS, "CANCEL", ""));
    EXPECT_TRUE(answers.empty());

    PickImageHelper::browseCamera(remember, true, 60 * 1024);
    picker->dispatchEvent(runtime::StatusEvent(runtime::StatusEvent::STATUS, "OK", picked));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, "OK");
    EXPECT_EQ(answers[0].message, "Pick Image Success");
    // Each byte is written as a decimal number followed by a comma, the last one too. The bytes of
    // xyz further down show it whole: 120,121,122,
    EXPECT_EQ(answers[0].byteString.back(), ',');
    EXPECT_EQ(answers[0].fileName.substr(0, 2), "A_");
    EXPECT_EQ(answers[0].fileName.substr(answers[0].fileName.size() - 5), "_.jpg");
    ASSERT_TRUE(answers[0].picture);
    EXPECT_EQ(answers[0].picture->width(), 725) << "the picture as picked, not the reduced one";

    // Without re-encoding the file goes as it came, whatever its size.
    PickImageHelper::browseCamera(remember, true, 10, false);
    picker->dispatchEvent(runtime::StatusEvent(runtime::StatusEvent::STATUS, "OK", "xyz"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].byteString, "120,121,122,");

    // Too large even reduced: the size message, shown and passed on.
    PickImageHelper::browseCamera(remember, true, 10);
    // The same picture that passed under 61440 bytes now meets a limit of 10, which neither the
    // full nor the reduced file can satisfy. The callback is still called, with the message in
    // place of a success.
    picker->dispatchEvent(runtime::StatusEvent(runtime::StatusEvent::STATUS, "OK", picked));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].message, PickImageHelper::TOO_LARGE);
    EXPECT_EQ(notices.back(), PickImageHelper::TOO_LARGE);

    // No camera on this device.
    PickImageHelper::showCamera(remember);
    // No status event is sent here: the refusal has to reach the callback before showCamera
    // returns.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[3].status, PickImageHelper::NOT_SUPPORTED);
    EXPECT_EQ(notices.back(), PickImageHelper::NO_CAMERA);
}

TEST_F(DeviceServices, WithoutAPickerTheDesktopSaysItCannotChoosePictures) {
    std::vector<shell::PickedImage> answers;
    // Nothing is installed under the picker's id in this test. The caller still gets its one
    // answer at once, and the user sees the library text rather than the camera one.
    PickImageHelper::browseCamera([&](const shell::PickedImage& p) { answers.push_back(p); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, PickImageHelper::NOT_SUPPORTED);
    EXPECT_EQ(notices, (std::vector<std::string>{PickImageHelper::NO_LIBRARY}));
}

TEST(PickImageName, DayMonthFromZeroYearHourMinuteAndMillisecond) {
    std::tm when{};
    when.tm_mday = 5;
    when.tm_mon = 2;
    // tm_year counts from 1900, so the field holds 126 and the name must add 1900 back. The month
    // is the opposite case: 2 stands for March and goes into the name as it is.
    when.tm_year = 2026 - 1900;
    when.tm_hour = 14;
    when.tm_min = 7;
    // Set to a value that would show up if seconds were used; they are not part of the name.
    when.tm_sec = 9;
    // The numbers are joined without padding or separators: 5, 2, 2026, 14, 7 and 42 make
    // 52202614742. Minute 7 stays one digit, so the length of a name varies.
    EXPECT_EQ(PickImageHelper::fileName(when, 42), "A_52202614742_.jpg");
}
