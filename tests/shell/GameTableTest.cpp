/*
 * Checks the values a URLGamePath gives out once the ShellEnv fixture is in place: game ids lead
 * to modules and texts, tiles and menu functions keep their order, and addresses follow the
 * settings. Each test builds its own const object, so nothing is carried from one test to the
 * next. An id that a lookup does not hold must throw, not return an empty path.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "ShellFixture.h"
#include "shell/services/URLGamePath.h"

using shell::URLGamePath;

struct GameTable : shelltest::ShellEnv {};

TEST_F(GameTable, GameIdsLeadToModulesAndConfigurationTexts) {
    const URLGamePath paths;
    struct Row {
        int id;
        const char* module;
        const char* text;
    };
    for (const Row& r : {Row{40, "tlmn", "tlmn.txt"}, Row{41, "u", "u.txt"},
                         Row{42, "xito", "xito.txt"}, Row{34, "binh", "binh.txt"},
                         Row{201, "SamLoc", "SamLoc.txt"}, Row{45, "taixiu", "taixiu.txt"},
                         Row{200, "lieng", "lieng.txt"}, Row{250, "danhchan", "danhchan.txt"}}) {
        EXPECT_EQ(paths.getGamePath(r.id), r.module);
        EXPECT_EQ(paths.getGameConfigPath(r.id), r.text);
    }
    EXPECT_THROW(paths.getGamePath(44), std::out_of_range) << "Chắn is entered as 250";
    EXPECT_THROW(paths.getGameConfigPath(0), std::out_of_range);
    EXPECT_EQ(paths.getBackgroundMusic(45), "backgroundMusics/backgroundMusic.mp3");
    // Game 40 has a module and a text but no music entry, so a caller cannot take music for
    // granted for an id that getGamePath accepts.
    EXPECT_THROW(paths.getBackgroundMusic(40), std::out_of_range);
    EXPECT_EQ(paths.GameLoaderPath(), "GameLoader4");
    EXPECT_EQ(paths.GameLoaderConfigPath(), "config4.txt");
    EXPECT_EQ(paths.channelConfigPath, "channel.txt");
}

TEST_F(GameTable, TilesAndFunctionColumnKeepTheirOrder) {
    const URLGamePath paths;
    const auto& tiles = paths.GameIconPath();
    ASSERT_EQ(tiles.size(), 9u);
    std::set<int> games;
    for (const auto& t : tiles) {
        games.insert(t.gameId);
        EXPECT_TRUE(t.isOpen);
        EXPECT_NO_THROW(paths.getGamePath(t.gameId)) << "every tile enters a game of the table";
    }
    // Nine tiles make eight games because game 40 has two tiles, the first and the last, each with
    // its own picture.
    EXPECT_EQ(games.size(), 8u);
    EXPECT_EQ(tiles.front().imagePath, "Icon_401.png");
    EXPECT_EQ(tiles.back().imagePath, "Icon_402.png");
    EXPECT_EQ(tiles.back().gameId, 40);
    const auto& column = paths.MenuFunction();
    ASSERT_EQ(column.size(), 8u);
    EXPECT_EQ(column.front().actionId, URLGamePath::THONG_BAO);
    EXPECT_EQ(column.front().name, "Thông báo");
    EXPECT_EQ(column.back().actionId, URLGamePath::DANG_XUAT);
    EXPECT_EQ(column.back().path, "iconFunction1.png");
}

TEST_F(GameTable, AddressesComeFromTheSettings) {
    const URLGamePath paths;
    EXPECT_EQ(paths.apiConfig, "http://127.0.0.1:1/cfg/apiconfig.txt");
    EXPECT_EQ(paths.gameLoaderConfigPathOnline, "http://127.0.0.1:1/cfg/glconfig.txt");
    // The {0} stays unfilled here; the table hands out the template as it is.
    EXPECT_EQ(paths.supportLink, "http://chat.test/live?name={0}");
    EXPECT_EQ(paths.imagePath, "http://img.test/");
    EXPECT_EQ(paths.napgoldLink, "http://web.test/nap-tien");
    EXPECT_TRUE(paths.inviteTextForGame.ends_with("tại Pelnix.vn"));
}
