// The placeholder atlases the build draws: every region the program looks up is there, and the
// cards read as cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "runtime/core/Paths.h"
#include "runtime/core/Settings.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "shell/PreLoader.h"
#include "shell/assets/AssetsLoader.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "shell/keys/ResourceName.h"
#include "shell/ciphers/DecryptConfig.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using nlohmann::json;
using shell::AssetsLoader;
using shell::DynamicAssetsManager;

namespace {

constexpr const char* CARDS = "atlasCardSpriteSheet";

class GeneratedAtlases : public support::StageFixture {
  protected:
    GeneratedAtlases() : StageFixture(560, 150) {
        DynamicAssetsManager::reset();
        // The list the configuration stand-in serves, as the start-up hands it over.
        std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) /
                         "tools/standin/data/web/glconfig.txt");
        served = json::parse(in).at("config").at("DynamicListResource");
        DynamicAssetsManager::initialize(served);
        loaded = loop.runUntil([] { return !DynamicAssetsManager::loading(); });
    }
    ~GeneratedAtlases() override { DynamicAssetsManager::reset(); }

    bool has(const std::string& atlas, const std::string& region) {
        return AssetsLoader::getBitmapDataTextureOfAtlas(region, 0, atlas) != nullptr;
    }

    // One card as the card pool composes it: fills of the whole card atlas, each translated so
    // that its region lands on the drawn rectangle.
    std::shared_ptr<runtime::Sprite> card(int id) {
        auto sprite = std::make_shared<runtime::Sprite>();
        auto atlas = AssetsLoader::getBitmapDataOfAtlas(CARDS, 0);
        auto piece = [&](const std::string& name, double x, double y, double dw = 0, double dh = 0,
                         double shiftY = 0, std::optional<runtime::Point> at = {}) {
            auto r = AssetsLoader::getRegionOfAtlas(name, CARDS, 0);
            if (!r || r->isEmpty()) return;
            if (at) {
                r->x = at->x;
                r->y = at->y;
            }
            auto& g = sprite->graphics();
            g.beginBitmapFill(atlas, runtime::Matrix::translation(x - r->x, y - r->y - shiftY),
                              false, true);
            g.drawRect(x, y, r->width + dw, r->height + dh);
            g.endFill();
        };
        if (id >= 52) {
            piece("mat_sau.png", 0, 0, -1, -2, 1, runtime::Point{101, 592});
            return sprite;
        }
        const int c = id % 4, v = (id - c) / 4 + 1;
        piece("BackGroundCard.png", 0, 0, -1, -2, 1);
        piece(std::to_string(v) + (c < 2 ? "B" : "R"), 6.35, 7.85);
        piece("IconNho" + std::to_string(c + 1), 9.85, 53.35);
        if (v <= 10)
            piece("IconLon" + std::to_string(c + 1), 37.3, 68.85);
        else
            piece("Icon" + std::to_string(v), 42.5, 31.85);
        return sprite;
    }

    // Pixels of a stage area that are clearly red, and clearly dark.
    static std::pair<int, int> redAndDark(const runtime::BitmapData& pic, runtime::Rectangle r) {
        int red = 0, dark = 0;
        for (int y = int(r.y); y < int(r.bottom()); ++y)
            for (int x = int(r.x); x < int(r.right()); ++x) {
                uint32_t p = pic.getPixel32(x, y);
                int R = (p >> 16) & 0xFF, G = (p >> 8) & 0xFF, B = p & 0xFF;
                red += R > 150 && G < 90 && B < 90;
                dark += R < 70 && G < 70 && B < 70;
            }
        return {red, dark};
    }

    json served;
    bool loaded = false;
    support::LogCapture log;
};

}  // namespace

TEST_F(GeneratedAtlases, HoldEveryRegionTheProgramLooksUp) {
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(log.contains("not loaded")) << log.text();
    EXPECT_EQ(DynamicAssetsManager::atlasesOf("0")->size(),
              DynamicAssetsManager::listNameDic().at("0").at("1.0").size());

    // The packaged copy of the host settings lists the same atlases.
    std::ifstream packaged(runtime::paths::assetsDir() / "config4.txt");
    std::string cipher((std::istreambuf_iterator<char>(packaged)),
                       std::istreambuf_iterator<char>());
    const auto key = runtime::Settings::load(runtime::paths::assetsDir() / "settings.json", "")
                         .text(shell::DecryptConfig::KEY_SETTING);
    const json copy = json::parse(shell::DecryptConfig::decryptData(cipher, key));
    EXPECT_EQ(copy.at("config").at("DynamicListResource"), served);

    std::vector<std::string> cards = {"BackGroundCard.png", "mat_sau.png", "Icon11", "Icon12",
                                      "Icon13"};
    for (int v = 1; v <= 13; ++v)
        for (const char* colour : {"B", "R"})
            cards.push_back(std::to_string(v) + colour);
    for (int s = 1; s <= 4; ++s) {
        cards.push_back("IconNho" + std::to_string(s));
        cards.push_back("IconLon" + std::to_string(s));
    }
    for (const auto& name : cards)
        EXPECT_TRUE(has(CARDS, name)) << name;

    // The menu's icon names, and every name of the game table's tiles and function column.
    for (const char* icon : shell::ResourceName::GAME_ICONS)
        EXPECT_TRUE(has(shell::ResourceName::ATLAS_ICON_MENU, icon)) << icon;
    for (const char* icon : shell::ResourceName::FUNCTION_ICONS)
        EXPECT_TRUE(has(shell::ResourceName::ATLAS_ICON_MENU, icon)) << icon;
    shell::URLGamePath table;
    for (const auto& tile : table.GameIconPath())
        EXPECT_TRUE(has(shell::ResourceName::ATLAS_ICON_MENU, tile.imagePath)) << tile.imagePath;
    for (const auto& item : table.MenuFunction())
        EXPECT_TRUE(has(shell::ResourceName::ATLAS_ICON_MENU, item.path)) << item.path;
    for (const char* board : {"board1", "board2", "bgDonTay"})
        EXPECT_TRUE(has("atlasBoardShared", board)) << board;

    // Every emotion 1 to 30 has frames from "_000.png" on in the atlas its number selects.
    auto emotionAtlas = [](int n) -> std::string {
        if (n == 4) return "atlasEmotion4";
        if (n == 30) return "atlasEmotion30";
        if (n <= 5) return "atlasSprites_1_5";
        int low = (n - 1) / 5 * 5 + 1;
        return "atlasSprites_" + std::to_string(low) + "_" + std::to_string(low + 4);
    };
    for (int n = 1; n <= 30; ++n) {
        const std::string prefix = std::to_string(n) + "_";
        auto names = AssetsLoader::getNamesOfAtlas(emotionAtlas(n), prefix, 0);
        ASSERT_GE(names.size(), 2u) << n;
        EXPECT_TRUE(names.front().ends_with("_000.png")) << names.front();
    }
}

TEST_F(GeneratedAtlases, CardsShowRankAndSuit) {
    ASSERT_TRUE(loaded);
    // A of spades, Q of diamonds, 10 of hearts, K of clubs and the back.
    const int ids[] = {0, 46, 39, 49, 52};
    for (int i = 0; i < 5; ++i) {
        auto c = card(ids[i]);
        c->setX(10 + i * 110);
        c->setY(10);
        stage->addChild(c);
    }
    stage->setColor(0x2E7D32);
    auto pic = stage->snapshot();
    const auto out = std::filesystem::path(VTOLA_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(out);
    stage->saveSnapshot((out / "cards.png").string());  // for a person to look at

    auto area = [](int card, double x, double y, double w, double h) {
        return runtime::Rectangle{10 + card * 110 + x, 10 + y, w, h};
    };
    const auto rank = [&](int i) { return redAndDark(*pic, area(i, 6, 8, 36, 36)); };
    const auto bigSuit = [&](int i) { return redAndDark(*pic, area(i, 37, 69, 52, 52)); };

    // Black rank and suit for spades and clubs, red for diamonds and hearts.
    EXPECT_GT(rank(0).second, 20);
    EXPECT_EQ(rank(0).first, 0);
    EXPECT_GT(bigSuit(0).second, 200);
    EXPECT_GT(rank(1).first, 20);
    EXPECT_GT(rank(2).first, 20);
    EXPECT_GT(bigSuit(2).first, 200);
    EXPECT_GT(rank(3).second, 20);
    EXPECT_EQ(rank(3).first, 0);
    // Court cards show their picture where the others show the big suit.
    EXPECT_EQ(pic->getPixel32(10 + 110 + 66, 10 + 40), 0xFFF4E7C1u);
    // Faces are white, the back is blue, and the table shows between them.
    EXPECT_EQ(pic->getPixel32(10 + 80, 10 + 20), 0xFFFFFFFFu);
    uint32_t back = pic->getPixel32(10 + 4 * 110 + 48, 10 + 5);
    EXPECT_GT(back & 0xFF, (back >> 16) & 0xFF) << std::hex << back;
    EXPECT_EQ(pic->getPixel32(10 + 100, 60), 0xFF2E7D32u);
}

TEST_F(GeneratedAtlases, GameTilesGetTheirPicturesInOrder) {
    ASSERT_TRUE(loaded);
    shell::PreLoader preloader;
    auto tiles = preloader.urlGamePath.GameIconPath();
    tiles.push_back({99, "Icon_99.png", false});
    const auto pictures = preloader.getTexturesOfGameIcon(tiles);
    ASSERT_EQ(pictures.size(), tiles.size());
    for (size_t i = 0; i + 1 < tiles.size(); ++i) {
        EXPECT_EQ(pictures[i].gameId, tiles[i].gameId);
        EXPECT_EQ(pictures[i].isOpen, tiles[i].isOpen);
        ASSERT_TRUE(pictures[i].imagePath) << tiles[i].imagePath;
        EXPECT_EQ(pictures[i].imagePath->width(), 200);
    }
    // The two tiles of game 40 have different pictures.
    EXPECT_NE(pictures[0].imagePath->getPixel32(100, 150),
              pictures[8].imagePath->getPixel32(100, 150));
    EXPECT_EQ(pictures.back().gameId, 99);
    EXPECT_FALSE(pictures.back().imagePath);
    EXPECT_FALSE(pictures.back().isOpen);
}
