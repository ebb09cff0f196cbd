/*
 * Pins down the four decisions behind commands sent by web pages: how a command is read out of an
 * address, which pages may send one, which addresses count as store links, and how text is escaped
 * for a script string. The cases are tables of input and expected result, and a failure reports
 * the input it came from. Only the page-origin test needs the fixture, because that answer depends
 * on the portal.webUrl setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "runtime/core/Settings.h"
#include "shell/webpages/PageCommand.h"

using shell::PageCommand;

namespace {

// Sets the portal address whose scheme, host and port a page must match. Its path does not count:
// /pages/sukien.html is allowed although the setting ends in /web.
struct PageCommands : shelltest::ShellEnv {
    PageCommands() {
        auto settings = runtime::Settings::current();
        settings.set("portal.webUrl", "http://portal.test:8080/web");
        runtime::Settings::setCurrent(settings);
    }
};

}  // namespace

TEST(PageCommandRead, FunctionAndArgumentsFromTheFirstMark) {
    struct Case {
        std::string text;
        bool found;
        std::string function;
        std::vector<std::string> arguments;
    };
    // Everything after the first "triggercode:" is split at commas, and the first piece is the
    // function. So "a,1 triggercode:b,2" gives a with "1 triggercode:b" and "2": a second mark is
    // plain text. A closing comma adds an empty argument, and percent escapes stay as they are.
    const std::vector<Case> cases = {
        {"triggercode:loadGame,40", true, "loadGame", {"40"}},
        {"http://p.test/x?go=triggercode:goToStore,https%3A%2F%2Fa,b",
         true,
         "goToStore",
         {"https%3A%2F%2Fa", "b"}},
        {"triggercode:UploadImage,3,", true, "UploadImage", {"3", ""}},
        {"triggercode:", true, "", {}},
        {"triggercode:a,1 triggercode:b,2", true, "a", {"1 triggercode:b", "2"}},
        {"triggercode", false, "", {}},  // holds the mark, but no command
        {"http://p.test/", false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto command = PageCommand::read(c.text);
        ASSERT_EQ(command.has_value(), c.found);
        if (!command) continue;
        EXPECT_EQ(command->function, c.function);
        EXPECT_EQ(command->arguments, c.arguments);
    }
    // holdsCommand looks for the bare word, without the colon that read() needs, and it is
    // case-sensitive.
    EXPECT_TRUE(PageCommand::holdsCommand("x?triggercode"));
    EXPECT_FALSE(PageCommand::holdsCommand("TriggerCode:loadGame,1"));
}

TEST_F(PageCommands, OnlyPagesOfThePortalsOwnOriginMayCommand) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://portal.test:8080/pages/sukien.html", true},
        {"http://PORTAL.test:8080", true},
        {"http://user@portal.test:8080/x", true},
        {"http://portal.test/pages/sukien.html", false},  // another port
        {"https://portal.test:8080/", false},             // another scheme
        {"http://portal.test.evil:8080/", false},
        {"http://evil.test/?u=http://portal.test:8080/", false},
        {"about:blank", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(PageCommand::fromWebHost(url), allowed) << url;
}

TEST(PageCommandStore, HttpsAndStoreSchemesOnly) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://store.test/app/vtola", true},
        {"market://details?id=vn.vtola", true},
        {"itms-apps://itunes.test/app/id1", true},
        {"HTTPS://store.test/", true},
        {"http://store.test/app", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"sms:19001234", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(PageCommand::isStoreAddress(url), allowed) << url;
}

TEST(PageCommandScript, TextStaysInsideItsStringWhateverItHolds) {
    // The length 5 keeps the nul byte and the x after it; without it the string would end at
    // "nul". The separator literal is split before "end" because a hex escape takes in all hex
    // digits that follow, and e is one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ảnh quá lớn", "Ảnh quá lớn"},
        {"it's", "it\\'s"},
        {"a\\b", "a\\\\b"},
        {"line\nbreak\r", "line\\nbreak\\r"},
        {"'); alert(1); ('", "\\'); alert(1); (\\'"},
        {"100%25 sure %",
         "100\\x25"
         "25 sure \\x25"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"sep\xE2\x80\xA8"
         "end",
         "sep\\u2028end"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(PageCommand::scriptString(text), escaped) << text;
}
