/*
 * Checks how the shell reaches the device it runs on: the desktop answers, the native ciphers, the
 * stored avatar, the phone provider object and the Google login. The main fixture keeps a live
 * PreLoader, and its api member leads to much of what is tested. A test that plays a phone first
 * sets the current DeviceInfo, then installs a native extension under the wrapper's id, and only
 * then asks for the wrapper, which throws when it has no native side to work with. Installed
 * extensions, the URL opener and the avatar flag are shared by the whole process, so the tests
 * that change them clear them at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "runtime/net/Codec.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/ExtensionContext.h"
#include "shell/PreLoader.h"
#include "shell/ciphers/WSRC4.h"
#include "shell/platform/AndroidRC4.h"
#include "shell/platform/GoogleAccountLogin.h"
#include "shell/platform/GoogleAnalyticExtension.h"
#include "shell/platform/VTolaPhoneProviderName.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "sorv/SorvClient.h"
#include "sorv/utils/RC4.h"

using shell::AndroidRC4;
using shell::PreLoader;
using shell::VTolaPhoneProviderName;

namespace {

struct DeviceBridge : shelltest::ShellEnv {
    PreLoader preloader;
    // The phone-provider object of the run is made from the native side installed then.
    DeviceBridge() { VTolaPhoneProviderName::release(); }
    // This body runs before preloader is destroyed. It drops a phone object the test may have
    // made, so that the next test does not receive one bound to an extension that is gone.
    ~DeviceBridge() override { VTolaPhoneProviderName::release(); }
};

// A phone's native side for the tests of the phone paths.
struct FakePhone : runtime::NativeExtension {
    // The runtime makes the extension through a factory, so a test has no pointer to it and reads
    // the log through this static. The list outlives a test and has to be cleared before use.
    static inline std::vector<std::string> calls;
    static inline std::string deviceName = "OPPO A5";
    nlohmann::json call(runtime::ExtensionContext&, const std::string& fn,
                        const std::vector<nlohmann::json>&) override {
        calls.push_back(fn);
        if (fn == "VtolaGetDeviceName") return deviceName;
        // The raw network code, not a name: the wrapper still has to turn it into VIETTEL.
        if (fn == "VtolaGetPhoneProviderName") return "45204";
        return nullptr;
    }
};

}  // namespace

TEST_F(DeviceBridge, DesktopAnswersWithTheFixedReplacementValues) {
    auto& record = preloader.api.getDeviceInfo();
    EXPECT_EQ(record.did, "55555555555555555555555555555555555889");
    EXPECT_EQ(record.version, "2.0");
    EXPECT_EQ(record.token, "");
    preloader.setLoginToken("T");
    EXPECT_EQ(preloader.api.getDeviceInfo().token, "T") << "the token is read afresh";
    // Same address on both calls: the record is one object refreshed in place, so a reference
    // taken earlier sees the new token too.
    EXPECT_EQ(&preloader.api.getDeviceInfo(), &record);
    EXPECT_EQ(preloader.api.getOSAndVersionInfo(), "");
    EXPECT_TRUE(preloader.api.getIsActiveSao());
    EXPECT_FALSE(PreLoader::isMobile());
    EXPECT_TRUE(preloader.isMobileDevice()) << "Linux takes the native RC4 path";

    EXPECT_THROW(shell::GoogleAccountLogin::getInstance(), std::runtime_error);
    EXPECT_FALSE(shell::GoogleAccountLogin::isSupported());
    EXPECT_THROW(VTolaPhoneProviderName::getInstance(), std::runtime_error);
    shell::GoogleAnalyticExtension analytics;
    EXPECT_THROW(analytics.viewBuild("menu", "UA-1"), std::runtime_error);
}

TEST_F(DeviceBridge, NativeRC4GivesWhatTheSocketCipherGives) {
    const std::string key = "VTolaSorv2026";
    const std::string json = R"({"c":"g","p":{"cmd":2,"t":"Tiến"}})";
    const std::string cipher = preloader.api.encryptRC4(json, key);
    EXPECT_EQ(cipher, runtime::codec::base64Encode(runtime::codec::rc4(key, json)));
    EXPECT_EQ(preloader.api.decryptRC4(cipher, key), json);
    // Text that is not base64 must raise an error rather than come back as garbage.
    EXPECT_THROW(preloader.api.decryptRC4("***", key), std::runtime_error);

    struct Case {
        const char* manufacturer;
        const char* os;
        bool supported;
    };
    // Both supported rows carry Linux in the manufacturer and in the system name, so the table
    // does not tell which of the two strings decides.
    for (const Case& c :
         {Case{"VTola Linux", "Linux 6.1", true}, Case{"Adobe Windows", "Windows 10", false},
          Case{"Adobe iOS", "iPhone OS 16", false}, Case{"Android Linux", "Linux 4.4", true}}) {
        runtime::DeviceInfo::setCurrent(device(c.manufacturer, c.os));
        EXPECT_EQ(AndroidRC4::isSupported(), c.supported) << c.os;
    }
}

TEST_F(DeviceBridge, SocketLibraryEnciphersThroughTheEntryObject) {
    // Stops the test here when no cipher is set, because the pointer is dereferenced two lines
    // further on. It is there while a PreLoader lives; LeavesNoCipherBehind checks the other half.
    ASSERT_NE(sorv::SorvClient::nativeCipher, nullptr);
    ASSERT_TRUE(preloader.isMobileDevice());
    ASSERT_TRUE(sorv::SorvClient::nativeCipher->inUse());
    runtime::Settings::current().set("socket.payloadKey", "VTolaSorv2026");
    const std::string json = R"({"c":"g","p":{"t":"Tiến"}})";
    const std::string payload = sorv::RC4::encipherPayload(json);
    EXPECT_EQ(payload, sorv::RC4::encrypt(json)) << "the server cannot tell the paths apart";
    EXPECT_EQ(sorv::RC4::decipherPayload(payload), json);
}

TEST_F(DeviceBridge, AnUploadedAvatarIsStoredAndShown) {
    shell::LoginInfo info;
    info.email = "a@b.vn";
    info.pass = "p";
    info.avatarPath = "images/Avatar/old.png";
    shell::InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(info);
    preloader.loginInfo = info;
    std::vector<std::string> shown;
    preloader.api.showAvatar = [&](const std::string& url) { shown.push_back(url); };
    // Lowered first, so that finding it raised afterwards proves the call did it.
    shell::PreloaderAPI::isMustRefeshAvatar = false;

    // The stored path keeps only the last segment of the address behind a fixed folder:
    // upload/2024/u42.png becomes images/Avatar/u42.png. The menu callback receives the full
    // address instead.
    preloader.api.refeshAfterUploadAvatar("http://img.test/upload/2024/u42.png");
    EXPECT_EQ(preloader.loginInfo->avatarPath, "images/Avatar/u42.png");
    EXPECT_EQ(shell::InfoStoredOnClientManager::getInfoLoginByEmailAndPass()->avatarPath,
              "images/Avatar/u42.png");
    EXPECT_EQ(shown, std::vector<std::string>{"http://img.test/upload/2024/u42.png"});
    EXPECT_TRUE(shell::PreloaderAPI::isMustRefeshAvatar);

    // No menu and no login record yet: only the device and the flag change.
    preloader.api.showAvatar = nullptr;
    // With the callback and the record both gone, the call must check for each before using it. A
    // name without any slash is then taken whole.
    preloader.loginInfo.reset();
    preloader.api.refeshAfterUploadAvatar("plain.png");
    EXPECT_EQ(shell::InfoStoredOnClientManager::getInfoLoginByEmailAndPass()->avatarPath,
              "images/Avatar/plain.png");
    shell::PreloaderAPI::isMustRefeshAvatar = false;
}

TEST_F(DeviceBridge, WebServiceCipherRoundTripsUnderItsSettingKey) {
    shell::WSRC4 cipher;
    const std::string text = "uid=42&nick=Rồng Vàng";
    const std::string hex = cipher.encrypt(text);
    EXPECT_EQ(hex, shell::RC4().encrypt(text, "AbCdEfGhI")) << "the shell's variant";
    EXPECT_EQ(cipher.decrypt(hex), text);
    // A leading 0x is accepted and skipped, so both spellings of the hex text decrypt alike.
    EXPECT_EQ(cipher.decrypt("0x" + hex), text);
    // The character codes are added up: 97 + 98 + 99 = 294. The next check shows that code points
    // are summed, not UTF-8 bytes, since a single accented letter gives 0x1EA1.
    EXPECT_EQ(shell::WSRC4::GetASCII("abc"), 294);
    EXPECT_EQ(shell::WSRC4::GetASCII("ạ"), 0x1EA1);

    runtime::Settings::current().set(shell::WSRC4::KEY_SETTING, "");
    try {
        shell::WSRC4 keyless;
        FAIL() << "no key, no cipher";
    } catch (const std::logic_error& e) {
        // Error texts tend to end up in logs, so the message must not contain the start of the
        // key.
        EXPECT_EQ(std::string(e.what()).find("AbCd"), std::string::npos);
    }
}

// Has no PreLoader member, unlike DeviceBridge, so the one made inside the test's braces is the
// fixture's only one and its destructor's effect can be seen.
struct PreLoaderLife : shelltest::ShellEnv {};

TEST_F(PreLoaderLife, LeavesNoCipherBehind) {
    { PreLoader preloader; }
    EXPECT_EQ(sorv::SorvClient::nativeCipher, nullptr);
}

TEST_F(DeviceBridge, CarrierCodesMapToNames) {
    struct Case {
        const char* code;
        const char* name;
    };
    // Three codes have names; an unlisted one, another country's prefix and empty text all give an
    // empty name, not an error.
    for (const Case& c :
         {Case{"45201", "MOBIFONE"}, Case{"45202", "VINAPHONE"}, Case{"45204", "VIETTEL"},
          Case{"45205", ""}, Case{"45404", ""}, Case{"", ""}}) {
        EXPECT_EQ(VTolaPhoneProviderName::changetoProviderName(c.code), c.name) << c.code;
    }
}

TEST_F(DeviceBridge, AndroidPathsUseTheNativeSide) {
    runtime::DeviceInfo::setCurrent(device("Android Linux", "Linux 4.4"));
    runtime::ExtensionContext::installNative(VTolaPhoneProviderName::EXTENSION_ID,
                                             [] { return std::make_unique<FakePhone>(); });
    std::vector<std::string> opened;
    runtime::setURLOpener([&](const std::string& url) { opened.push_back(url); });
    FakePhone::calls.clear();
    EXPECT_EQ(preloader.api.getOSAndVersionInfo(), "A_2.0");
    auto phone = VTolaPhoneProviderName::getInstance();
    EXPECT_THROW(VTolaPhoneProviderName(), std::runtime_error) << "a singleton";
    EXPECT_EQ(phone->VtolaGetPhoneProviderName(), "VIETTEL");
    phone->VtolaSendSMS("8077", "NAP 42");
    EXPECT_EQ(FakePhone::calls.back(), "VtolaSendSMS") << "an oppo device sends natively";
    // The name is changed between two sends on the same object, so the second must ask the device
    // again instead of reusing the first answer.
    FakePhone::deviceName = "Pixel";
    phone->VtolaSendSMS("8077", "NAP 42");
    // Exactly one address was opened, which also proves that the first message did not take this
    // path as well.
    EXPECT_EQ(opened, (std::vector<std::string>{"sms:8077?body=NAP 42"}));
    runtime::ExtensionContext::installNative(VTolaPhoneProviderName::EXTENSION_ID, {});
    runtime::setURLOpener({});
}

TEST_F(DeviceBridge, GoogleAccountAnswerReachesTheCallbackOnce) {
    struct Account : runtime::NativeExtension {
        nlohmann::json call(runtime::ExtensionContext& ctx, const std::string&,
                            const std::vector<nlohmann::json>&) override {
            // The answer is dispatched while the native call is still running, so the wrapper must
            // have its listener and callback in place before it calls the native side.
            ctx.dispatchEvent(
                runtime::StatusEvent(runtime::StatusEvent::STATUS, "Email_Token", "OK|a@b.vn|tok"));
            return nullptr;
        }
    };
    runtime::DeviceInfo::setCurrent(device("Android Linux", "Linux 4.4"));
    runtime::ExtensionContext::installNative(shell::GoogleAccountLogin::EXTENSION_ID,
                                             [] { return std::make_unique<Account>(); });
    std::vector<std::string> answers;
    auto first = shell::GoogleAccountLogin::getInstance();
    first->GooglePlusLogin([&](const std::string& level) { answers.push_back(level); });
    EXPECT_EQ(answers, (std::vector<std::string>{"OK|a@b.vn|tok"}));
    // Without its native side a new one cannot be made: none is shared any more.
    runtime::ExtensionContext::installNative(shell::GoogleAccountLogin::EXTENSION_ID, {});
    // A shared object that was still kept would be handed back without asking for a native side,
    // so the throw shows that it was dropped.
    EXPECT_THROW(shell::GoogleAccountLogin::getInstance(), std::runtime_error)
        << "a status report drops the shared object";
}
