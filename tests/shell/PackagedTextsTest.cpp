/*
 * Deciphers the packaged configuration texts and checks that they parse as JSON, then loads
 * channel files and reads back the two channel numbers. Configuration names come from URLGamePath,
 * so a tile that GameIconPath() gains is covered without a change here. ChannelHelper is used
 * through static calls, so the channel tests start a load, run a manually clocked loop until
 * isLoading() is false, and read the values afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ShellFixture.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Paths.h"
#include "runtime/net/WireValue.h"
#include "shell/PreLoader.h"
#include "shell/ciphers/DecryptConfig.h"
#include "shell/services/ChannelHelper.h"
#include "shell/services/URLGamePath.h"

namespace {

// A file that cannot be opened gives an empty string, which the caller's ASSERT_FALSE turns into a
// failure naming the file.
std::string packaged(const std::string& name) {
    std::ifstream in(runtime::paths::assetsDir() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PackagedTexts : shelltest::ShellEnv {};

}  // namespace

TEST_F(PackagedTexts, ConfigurationTextsDecipherToJson) {
    const shell::URLGamePath paths;
    std::vector<std::string> files = {paths.GameLoaderConfigPath()};
    for (const auto& tile : paths.GameIconPath())
        files.push_back(paths.getGameConfigPath(tile.gameId));
    for (const auto& file : files) {
        const std::string cipher = packaged(file);
        ASSERT_FALSE(cipher.empty()) << file;
        // The whole text must be lower-case hex digits; a capital digit or a closing line break
        // would fail here.
        EXPECT_EQ(cipher.find_first_not_of("0123456789abcdef"), std::string::npos) << file;
        const auto config = runtime::wire::parse(shell::DecryptConfig::decryptData(cipher));
        ASSERT_TRUE(config && config->is_object()) << file;
    }
    const auto tlmn = runtime::wire::parse(shell::DecryptConfig::decryptData(packaged("tlmn.txt")));
    EXPECT_EQ(runtime::wire::textFromAny(*tlmn, "name"), "Tiến lên miền Nam");
    const auto host =
        runtime::wire::parse(shell::DecryptConfig::decryptData(packaged("config4.txt")));
    EXPECT_TRUE(runtime::wire::member(*host, "config").is_object());
}

TEST_F(PackagedTexts, ChannelFileIsReadPastItsByteOrderMark) {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    shell::ChannelHelper::loadChannelConfig(shell::URLGamePath::DEFAULT_CHANNEL_CONFIG_PATH);
    ASSERT_TRUE(loop.runUntil([] { return !shell::ChannelHelper::isLoading(); }));
    EXPECT_EQ(shell::ChannelHelper::channel(), 46);
    EXPECT_FALSE(shell::ChannelHelper::isLoading());
    // The order counts: reading 46 starts nothing, but reading 0 starts a second load, which the
    // last runUntil finishes while loop still exists.
    EXPECT_EQ(shell::ChannelHelper::subChannel(), 0);
    EXPECT_TRUE(shell::ChannelHelper::isLoading())
        << "a value of 0 looks unread: another load starts";
    ASSERT_TRUE(loop.runUntil([] { return !shell::ChannelHelper::isLoading(); }));
}

TEST_F(PackagedTexts, ChannelFileIsTheGameTablesPath) {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load begins.
    std::ofstream(dir / "channel-test.txt") << R"({"channel": 12, "subchannel": 3})";
    shell::URLGamePath table;
    table.channelConfigPath = "file://" + (dir / "channel-test.txt").string();
    shell::ChannelHelper::loadChannelConfig(table.channelConfigPath);
    ASSERT_TRUE(loop.runUntil([] { return !shell::ChannelHelper::isLoading(); }));
    EXPECT_EQ(shell::ChannelHelper::channel(), 12);
    EXPECT_EQ(shell::ChannelHelper::subChannel(), 3);
}
