/*
 * Checks how settings are loaded, merged and read. The file tests load the packaged defaults from
 * the source tree, lay a user file from a temporary folder over them, and read the result through
 * typed getters with dotted keys. Other tests build settings in memory to try fallbacks and
 * writes. A broken user file leaves the defaults standing, while broken defaults throw, and
 * neither may repeat the file's text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "runtime/core/Paths.h"
#include "runtime/core/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using nlohmann::json;
using runtime::Settings;

namespace {

const std::filesystem::path kPackaged =
    std::filesystem::path(VTOLA_SOURCE_DIR) / "assets" / "settings.json";

struct SettingsFiles : ::testing::Test {
    support::TempDir dir;
    // Must stay below dir, since members are initialised in declaration order. This is just a
    // path: no file exists until writeUser runs, so a test that skips it loads the defaults alone.
    std::filesystem::path user = dir / "settings.json";

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following load. Opening it truncates, so a second call replaces the first text.
    void writeUser(const std::string& text) { std::ofstream(user, std::ios::binary) << text; }
};

}  // namespace

TEST_F(SettingsFiles, PackagedDefaultsPointAtTheLoopbackStandIns) {
    const auto s = Settings::load(kPackaged, user);  // no user file
    EXPECT_EQ(s.text("socket.payloadKey").size(), 13u);
    EXPECT_EQ(s.integer("socket.maxFrameBytes"), 4194304);
    EXPECT_EQ(s.integer("socket.connectTimeoutMs"), 20000);
    EXPECT_EQ(s.integer("webService.timeoutMs"), 30000);
    EXPECT_TRUE(s.has("webService.signSecret"));  // empty: signed as the web service expects
    EXPECT_FALSE(s.text("loginData.cipherKey").empty());
    EXPECT_EQ(s.text("configHost.baseUrl").rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(s.path("storage.file", "x.db"), runtime::paths::userDataDir() / "vtola.db");
    EXPECT_EQ(s.path("fonts.dir", {}), "/usr/share/fonts/truetype/dejavu");
    // The fallback is the opposite of the expected value, so a missing key would fail here.
    EXPECT_FALSE(s.boolean("debug", true));
}

TEST_F(SettingsFiles, UserFileOverridesKeyByKey) {
    // Three kinds of override at once: an object merges into its defaults, a text replaces the
    // whole configHost object, and a key unknown to the defaults is added.
    writeUser(R"({"socket": {"payloadKey": "ABCDEFGHIJKLM"}, "debug": true,
                  "configHost": "not an object", "extra": {"n": 1}})");
    const auto s = Settings::load(kPackaged, user);
    EXPECT_EQ(s.text("socket.payloadKey"), "ABCDEFGHIJKLM");
    EXPECT_EQ(s.integer("socket.maxFrameBytes"), 4194304) << "siblings keep their defaults";
    EXPECT_EQ(s.integer("socket.connectTimeoutMs"), 20000);
    EXPECT_TRUE(s.boolean("debug"));
    EXPECT_EQ(s.text("configHost"), "not an object");
    EXPECT_FALSE(s.has("configHost.baseUrl"));
    EXPECT_EQ(s.integer("extra.n"), 1);
    EXPECT_EQ(s.text("webService.signSecret"),
              Settings::load(kPackaged, dir / "none").text("webService.signSecret"));
}

TEST_F(SettingsFiles, BrokenUserFileIsIgnoredWithoutQuotingIt) {
    const auto defaults = Settings::load(kPackaged, dir / "none").all();
    const std::string deep =  // valid, but nested far too deep to read safely
        R"({"TopSecret-42": )" + std::string(300000, '[') + std::string(300000, ']') + "}";
    // In order: cut off inside a text, a bare word as value, valid JSON whose top level is an
    // array, and the deep nesting. Each holds the marker that the log must not repeat.
    for (const std::string& text : {std::string(R"({"socket": {"payloadKey": "TopSecret-42)"),
                                    std::string(R"({"socket": {"payloadKey": TopSecret-42}})"),
                                    std::string(R"(["TopSecret-42"])"), deep}) {
        writeUser(text);
        // A new capture per case, so a message from one text can't satisfy the check for the next.
        support::LogCapture log;
        const auto s = Settings::load(kPackaged, user);
        EXPECT_EQ(s.all(), defaults) << text.substr(0, 40);
        EXPECT_TRUE(log.contains(user.string())) << "the developer learns which file";
        EXPECT_FALSE(log.contains("TopSecret")) << log.text();
    }
}

TEST_F(SettingsFiles, MissingOrBrokenDefaultsThrowWithoutQuotingThem) {
    EXPECT_THROW(Settings::load(dir / "absent.json", user), std::runtime_error);
    const auto broken = dir / "defaults.json";
    // Two texts in a row are a syntax error just after the marker, where a parser message showing
    // the last input read would include it.
    std::ofstream(broken) << R"({"webService": {"signSecret": "TopSecret-42" "x"}})";
    try {
        Settings::load(broken, user);
        FAIL() << "a broken defaults file must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("defaults.json"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("TopSecret"), std::string::npos) << e.what();
    }
}

TEST(Settings, TypedReadsFallBackOnMissingOrWrongValues) {
    const Settings s(json{{"socket", {{"payloadKey", {"TopSecret-42"}}, {"port", "443"}}},
                          {"whole", 20000.0},
                          {"half", 2.5},
                          {"flag", 1},
                          {"big", 18446744073709551615u},
                          {"name", "vtola"}});
    support::LogCapture log;
    EXPECT_EQ(s.text("socket.payloadKey", "fb"), "fb");
    EXPECT_EQ(s.integer("socket.port", 7), 7);
    // A double without a fraction counts as an integer. 2.5 gives the fallback rather than 2, and
    // 18446744073709551615, which is 2^64 - 1, gives it rather than wrapping to -1.
    EXPECT_EQ(s.integer("whole"), 20000);
    EXPECT_EQ(s.integer("half", 7), 7);
    EXPECT_EQ(s.integer("big", 7), 7);
    EXPECT_DOUBLE_EQ(s.number("half"), 2.5);
    EXPECT_DOUBLE_EQ(s.number("name", 1.5), 1.5);
    EXPECT_TRUE(s.boolean("flag", true)) << "1 is not a boolean";
    EXPECT_FALSE(s.boolean("flag", false));
    EXPECT_EQ(s.text("absent.key", "fb"), "fb");
    EXPECT_EQ(s.text("name.deeper", "fb"), "fb") << "a path through a text is absent";
    EXPECT_TRUE(s.value("absent").is_null());
    EXPECT_FALSE(s.has("absent"));
    EXPECT_TRUE(log.contains("socket.payloadKey")) << "the key is named";
    EXPECT_FALSE(log.contains("TopSecret")) << log.text();
}

TEST(Settings, SetCreatesTheObjectsOnTheWay) {
    Settings s;
    s.set("a.b.c", 3);
    s.set("name", "x");
    s.set("name.inner", true);  // a text on the way becomes an object
    EXPECT_EQ(s.integer("a.b.c"), 3);
    EXPECT_TRUE(s.boolean("name.inner"));
    EXPECT_EQ(s.value("a"), json({{"b", {{"c", 3}}}}));
}

TEST(Settings, CurrentCanBeReplaced) {
    Settings s;
    s.set("storage.file", "/tmp/elsewhere.db");
    Settings::setCurrent(s);
    EXPECT_EQ(Settings::current().path("storage.file", "vtola.db"), "/tmp/elsewhere.db");
    // The current settings outlive the test, so the packaged defaults go back in place of the
    // altered ones. The empty path means no user file.
    Settings::setCurrent(Settings::load(runtime::paths::assetsDir() / "settings.json", {}));
    EXPECT_EQ(Settings::current().integer("socket.connectTimeoutMs"), 20000)
        << "the program folder's assets hold the packaged defaults";
}
