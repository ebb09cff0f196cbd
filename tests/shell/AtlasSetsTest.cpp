/*
 * Writes small texture atlases into a temporary folder and has the asset manager load them from
 * there, then checks which sets are held, what is reported and what the lookups return. Set "0" is
 * shared and stays loaded, while game sets replace one another. Loading needs turns of the event
 * loop, so a test initializes the manager, settles the loop and only then reads the sets. The
 * manager's state is static, so the fixture resets it around each test. Later tests cover broken
 * files, queued requests, drawing, and pixels that are dropped at rest and decoded again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/net/URLLoader.h"
#include "shell/assets/AssetsLoader.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "shell/assets/TextureAtlas.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"

using nlohmann::json;
using runtime::Rectangle;
using shell::AssetsLoader;
using shell::DynamicAssetsManager;

namespace {

// Colours are 0xAARRGGBB, all opaque, so they compare directly with what getPixel32 returns.
constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00;

class AtlasSets : public support::StageFixture {
  protected:
    // The packaged folder is set before any test loads something, so plain names such as "s1.png"
    // are found in the temporary folder. The callbacks capture this fixture and write to its
    // counters, which ties them to its lifetime.
    AtlasSets() {
        runtime::URLLoader::setPackagedFolder(dir.path());
        DynamicAssetsManager::reset();
        DynamicAssetsManager::setReports({[this] { ++shared; }, [this] { ++ready; },
                                          [this](double step) { steps.push_back(step); }});
    }
    // Runs before the members are destroyed, so the temporary folder still exists while the
    // manager is reset and the loader is turned away from it.
    ~AtlasSets() override {
        DynamicAssetsManager::reset();
        runtime::URLLoader::setPackagedFolder({});
    }

    // Binary mode keeps PNG bytes from being changed by newline translation. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before anything
    // loads it.
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // An 8 x 8 atlas: left half `left`, right half blue; region "r" is the left half.
    void writeAtlas(const std::string& name, uint32_t left = RED, const std::string& extra = "") {
        runtime::BitmapData picture(8, 8, true, BLUE);
        picture.fillRect({0, 0, 4, 8}, left);
        writeFile(name + ".png", runtime::encodePNG(picture));
        writeFile(name + ".xml",
                  "<TextureAtlas><SubTexture name=\"r\" x=\"0\" y=\"0\" "
                  "width=\"4\" height=\"8\"/>" +
                      extra + "</TextureAtlas>");
    }
    // The id is taken as json because resource lists carry it both as text and as a number, and
    // the tests need both forms.
    static json entry(json id, const std::string& resource) {
        return {{"ID", id}, {"data", json::array({{{"Resource", resource}}})}};
    }
    // For "s1" and "s2" this gives "s1.png,s1.xml,s2.png,s2.xml,". The trailing comma leaves an
    // empty last part, which the manager skips, and lets a caller append one more file name.
    static std::string files(std::initializer_list<const char*> atlases) {
        std::string out;
        for (const char* a : atlases)
            out += std::string(a) + ".png," + a + ".xml,";
        return out;
    }
    // Passes on the loop's answer, so callers wrap it in ASSERT_TRUE and stop there instead of
    // reading sets that are not loaded yet.
    bool settle() {
        return loop.runUntil([] { return !DynamicAssetsManager::loading(); });
    }
    // An id without a set gives a shared empty one, so size and count checks fail cleanly instead
    // of following a null pointer.
    const DynamicAssetsManager::AtlasSet& set(const std::string& id) {
        static const DynamicAssetsManager::AtlasSet none;
        auto* s = DynamicAssetsManager::atlasesOf(id);
        return s ? *s : none;
    }

    // Declared in the fixture itself, so each test starts with an empty folder and no atlas files
    // of another test.
    support::TempDir dir;
    int shared = 0, ready = 0;
    std::vector<double> steps;
};

}  // namespace

TEST_F(AtlasSets, ResourceTextsGiveAtlasNames) {
    // One entry with two data items, which the helper entry() cannot build.
    const json two = {
        {"ID", 7},
        {"data", json::array({{{"Resource", "x.png,x.xml"}}, {{"Resource", "y.png,y.xml"}}})}};
    struct Case {
        json entry;
        std::string id;
        std::vector<std::string> names;
    } cases[] = {
        {entry("1", "a.png,a.xml,,b.png,b.xml"), "1", {"a", "b"}},
        {entry("2", "a.png,a.xml,a.png"), "2", {"a"}},
        {entry(40, " c.png , c.xml,noext"), "40", {"c", "noext"}},
        {entry(250.0, "d.png"), "250", {"d"}},
        {two, "7", {"y"}},  // every item uses one version key: the last one is kept
    };
    // A list must have a shared set "0" to be accepted; its empty resource text names no atlases,
    // so nothing has to be read from disk.
    json list = json::array({entry("0", "")});
    for (const auto& c : cases)
        list.push_back(c.entry);
    DynamicAssetsManager::initialize(list, "http://res.example/");

    const auto& names = DynamicAssetsManager::listNameDic();
    for (const auto& c : cases) {
        ASSERT_TRUE(names.count(c.id)) << c.id;
        // Names lose their extension and surrounding spaces and are kept once, in order of first
        // appearance: "a.png,a.xml,a.png" gives just "a". Numeric ids become text without a
        // fraction, so 250.0 is found under "250".
        EXPECT_EQ(names.at(c.id).at("1.0"), c.names) << c.id;
    }
    EXPECT_EQ(DynamicAssetsManager::resourceURL(), "http://res.example/");
    // A shared set without atlases is complete at once instead of never.
    EXPECT_EQ(shared, 1);
    // No turn of the loop was run, so the empty shared set was finished inside initialize itself.
    EXPECT_FALSE(DynamicAssetsManager::loading());
}

TEST_F(AtlasSets, BadResourceListsAreStartUpErrors) {
    const json cases[] = {
        nullptr,
        json::object(),
        json::array(),
        json::array({entry(40, "a.png")}),                                      // no shared set
        json::array({{{"ID", "0"}}}),                                           // no data
        json::array({{{"ID", "0"}, {"data", json::array({json::object()})}}}),  // no Resource
        json::array({{{"ID", "0"}, {"data", json::array({{{"Resource", 5}}})}}}),
    };
    for (const auto& list : cases) {
        // The same manager takes one bad list after another; each must leave no names and no load
        // under way, or the next case would start from its remains.
        EXPECT_THROW(DynamicAssetsManager::initialize(list), std::runtime_error) << list;
        EXPECT_TRUE(DynamicAssetsManager::listNameDic().empty()) << list;
        EXPECT_FALSE(DynamicAssetsManager::loading()) << list;
    }
    // A sum of zero shows that neither report was made for any of the lists.
    EXPECT_EQ(shared + ready, 0);
}

TEST_F(AtlasSets, SharedSetLoadsOnceAndStaysWhileGamesChange) {
    for (const char* a : {"s1", "s2", "g40", "g41"})
        writeAtlas(a);
    DynamicAssetsManager::initialize(
        json::array({entry("0", files({"s1", "s2"})), entry("40", files({"g40"})),
                     entry("41", files({"g41"}))}));
    EXPECT_EQ(shared, 0);  // completion comes from the loop
    ASSERT_TRUE(settle());
    EXPECT_EQ(shared, 1);
    // Each atlas reports its share of the set: two atlases give 1/2 each, adding up to 1.
    EXPECT_EQ(steps, (std::vector<double>{0.5, 0.5}));
    ASSERT_EQ(set("0").size(), 2u);
    // Held until the end of the test, to show that the shared picture is still the same object
    // after several changes of game.
    auto sharedPicture = set("0").at("s1")->texture();

    DynamicAssetsManager::loadResourceByGameID("40");
    ASSERT_TRUE(settle());
    EXPECT_EQ(ready, 1);
    auto picture40 = set("40").at("g40")->texture();

    // The same game again: ready at once, nothing loads.
    DynamicAssetsManager::loadResourceByGameID("40");
    // The count rises without a turn of the loop, so the report is made inside the call.
    EXPECT_EQ(ready, 2);
    EXPECT_FALSE(DynamicAssetsManager::loading());
    EXPECT_EQ(set("40").at("g40")->texture(), picture40);

    // Another game: the previous game's set is released before the new one loads.
    DynamicAssetsManager::loadResourceByGameID("41");
    EXPECT_TRUE(DynamicAssetsManager::loading());
    EXPECT_FALSE(DynamicAssetsManager::atlasesOf("40"));
    // This test still holds the picture, so a width of 0 means that it was disposed and not merely
    // let go by the manager.
    EXPECT_EQ(picture40->width(), 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ready, 3);
    EXPECT_EQ(set("41").size(), 1u);
    // The two sets are the shared one and that of game 41.
    EXPECT_EQ(DynamicAssetsManager::gameAtlasResourceDict().size(), 2u);

    // A game without atlases is ready at once and keeps what is loaded.
    DynamicAssetsManager::loadResourceByGameID("99");
    EXPECT_EQ(ready, 4);
    EXPECT_EQ(set("41").size(), 1u);

    // Coming back loads the set again.
    DynamicAssetsManager::loadResourceByGameID("40");
    ASSERT_TRUE(settle());
    EXPECT_EQ(ready, 5);
    EXPECT_EQ(set("40").size(), 1u);
    EXPECT_FALSE(DynamicAssetsManager::atlasesOf("41"));

    EXPECT_EQ(shared, 1);
    EXPECT_EQ(set("0").at("s1")->texture(), sharedPicture);
    EXPECT_EQ(sharedPicture->width(), 8);
}

TEST_F(AtlasSets, BrokenAtlasesCountAsDoneAndAreLoggedOnce) {
    // Capturing starts before initialize so that the messages written during loading are included.
    support::LogCapture log;
    writeAtlas("good");
    writeFile("badpng.png", "not a picture");
    writeFile("badpng.xml", "<TextureAtlas/>");
    writeAtlas("badxml");
    // Overwrites only the XML of a good pair, so the cut markup is the one thing wrong with this
    // atlas.
    writeFile("badxml.xml", "<TextureAtlas><SubTexture");
    writeAtlas("noxml");
    std::filesystem::remove(dir / "noxml.xml");
    // Six atlases in all: one good, four broken in different ways, and "sub/dir", for which no
    // file was written.
    DynamicAssetsManager::initialize(json::array(
        {entry("0", files({"good", "missing", "badpng", "badxml", "noxml"}) + "sub/dir.png")}));
    ASSERT_TRUE(settle());

    EXPECT_EQ(shared, 1);
    // Failed atlases report a step too; without that, progress would stop short and the set would
    // never complete.
    EXPECT_EQ(steps.size(), 6u);
    ASSERT_EQ(set("0").size(), 1u);
    EXPECT_TRUE(set("0").count("good"));
    for (const char* name : {"missing", "badpng", "badxml", "noxml", "sub/dir"}) {
        const std::string line = "Atlas \"" + std::string(name) + "\" not loaded";
        size_t count = 0;
        // Every captured line is counted instead of asking whether the text occurs, since a
        // repeated message must fail as well.
        for (const auto& l : log.lines())
            count += l.find(line) != std::string::npos;
        EXPECT_EQ(count, 1u) << log.text();
    }
}

TEST_F(AtlasSets, RequestsWhileASetLoadsWaitTheirTurn) {
    writeAtlas("s1");
    writeAtlas("g40");
    DynamicAssetsManager::initialize(
        json::array({entry("0", files({"s1"})), entry("40", files({"g40"}))}));
    DynamicAssetsManager::loadResourceByGameID("40");
    DynamicAssetsManager::loadResourceByGameID("40");
    // The shared set is still loading, so both requests wait. Neither is dropped as a duplicate:
    // after settling, each has had its own ready report.
    EXPECT_EQ(ready, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(ready, 2);
    // Each atlas is filed under the set it belongs to.
    EXPECT_EQ(set("0").size(), 1u);
    EXPECT_TRUE(set("0").count("s1"));
    EXPECT_EQ(set("40").size(), 1u);
    EXPECT_TRUE(set("40").count("g40"));
}

TEST_F(AtlasSets, LookupsOfMissingThings) {
    writeAtlas("cards");
    DynamicAssetsManager::initialize(json::array({entry("0", files({"cards"}))}));
    ASSERT_TRUE(settle());
    // Created after the set has loaded, so the log holds only what the lookups below write.
    support::LogCapture log;

    // The first two cases fail to find an atlas, the third finds one that lacks the region. The
    // split matters because getRegionOfAtlas answers differently for each.
    struct Case {
        const char* what;
        int gameId;
        const char* atlas;
        bool atlasFound;
    } cases[] = {{"no set", 45, "cards", false},
                 {"no atlas", 0, "board", false},
                 {"no region", 0, "cards", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AssetsLoader::getBitmapDataTextureOfAtlas("nope", c.gameId, c.atlas), nullptr);
        EXPECT_EQ(AssetsLoader::getBitmapDataOfAtlas(c.atlas, c.gameId) != nullptr, c.atlasFound);
        // An atlas that is not found gives an empty rectangle, while a found atlas without the
        // region gives no value. Callers therefore cannot take a present value to mean that the
        // region exists.
        auto region = AssetsLoader::getRegionOfAtlas("nope", c.atlas, c.gameId);
        if (c.atlasFound) {
            EXPECT_FALSE(region.has_value());
            EXPECT_EQ(AssetsLoader::getNamesOfAtlas(c.atlas, "", c.gameId),
                      std::vector<std::string>{"r"});
        } else {
            EXPECT_EQ(region, Rectangle{});
            EXPECT_TRUE(AssetsLoader::getNamesOfAtlas(c.atlas, "", c.gameId).empty());
        }
        auto target = std::make_shared<runtime::Sprite>();
        AssetsLoader::drawTextureOfAtlas("nope", target.get(), c.gameId, c.atlas);
        EXPECT_TRUE(target->graphics().empty());
    }
    // Each miss is named once in the log, however often it is looked up.
    size_t named = 0;
    // Region "nope" is looked up in "cards" three times, for a copy, a rectangle and a drawing,
    // yet one line may name it.
    for (const auto& l : log.lines())
        named += l.find("\"cards\"") != std::string::npos &&
                 l.find("\"nope\"") != std::string::npos &&
                 l.find("no region") != std::string::npos;
    EXPECT_EQ(named, 1u) << log.text();
    EXPECT_TRUE(log.contains("Game 45 has no atlases")) << log.text();
    EXPECT_TRUE(log.contains("No atlas of game 0 matches \"board\"")) << log.text();
}

TEST_F(AtlasSets, DrawingAndCopyingFromTheMatchingAtlas) {
    writeAtlas("atlasCards", GREEN,
               "<SubTexture name=\"empty\" x=\"0\" y=\"0\" width=\"0\" height=\"4\"/>");
    DynamicAssetsManager::initialize(json::array({entry("0", files({"atlasCards"}))}));
    ASSERT_TRUE(settle());

    // Found by a part of its name.
    auto copy = AssetsLoader::getBitmapDataTextureOfAtlas("r", 0, "Cards");
    // The region is 4 pixels wide, so a width of 4 shows that only the region was copied and not
    // the 8 pixel picture.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width(), 4);
    EXPECT_EQ(copy->getPixel32(1, 1), GREEN);
    EXPECT_EQ(AssetsLoader::getRegionOfAtlas("r", "atlasC", 0), (Rectangle{0, 0, 4, 8}));
    // A region without area gives null, not a bitmap of zero width, so callers need just the one
    // check.
    EXPECT_EQ(AssetsLoader::getBitmapDataTextureOfAtlas("empty", 0, "Cards"), nullptr);

    auto target = std::make_shared<runtime::Sprite>();
    AssetsLoader::drawTextureOfAtlas("r", target.get(), 0, "atlasCards", 10, 20);
    // A second drawing on the same sprite adds to the first; the pixels at 11 and 31 below show
    // that both remain.
    AssetsLoader::drawTextureOfAtlas("r", target.get(), 0, "atlasCards", 30, 20);
    AssetsLoader::drawTextureOfAtlas("empty", target.get(), 0, "atlasCards", 60, 20);
    AssetsLoader::drawBitmap("atlasCards", target.get(), 0, 50, 40);
    stage->addChild(target);
    auto pic = stage->snapshot();
    EXPECT_EQ(pic->getPixel32(11, 21), GREEN);
    EXPECT_EQ(pic->getPixel32(13, 27), GREEN);
    // The region drawn at x = 10 covers 10 to 13, so 14 is the first column past it and shows the
    // black stage.
    EXPECT_EQ(pic->getPixel32(14, 21), 0xFF000000u);  // only the region's own width
    EXPECT_EQ(pic->getPixel32(31, 21), GREEN);
    EXPECT_EQ(pic->getPixel32(51, 41), GREEN);
    // The whole 8 pixel picture was drawn at (50, 40): x = 51 is its column 1, in the green half,
    // and x = 56 its column 6, in the blue half.
    EXPECT_EQ(pic->getPixel32(56, 41), BLUE);
    EXPECT_EQ(pic->getPixel32(61, 21), 0xFF000000u);

    // A target without a drawing surface is left alone.
    auto bitmap = std::make_shared<runtime::Bitmap>();
    AssetsLoader::drawTextureOfAtlas("r", bitmap.get(), 0, "atlasCards");
    AssetsLoader::drawBitmap("atlasCards", bitmap.get(), 0);
    AssetsLoader::drawTextureOfAtlas("r", nullptr, 0, "atlasCards");
}

// An atlas unused for a while lets its pixels go, whether it was read or not; whatever asks for
// them later has them decoded again, the same as before.
TEST_F(AtlasSets, AnAtlasAtRestLetsItsPixelsGoAndDecodesThemWhenAskedAgain) {
    writeAtlas("atlasCards", GREEN);
    writeAtlas("atlasChips", RED);
    DynamicAssetsManager::initialize(
        json::array({entry("0", files({"atlasCards", "atlasChips"}))}));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(AssetsLoader::getBitmapDataTextureOfAtlas("r", 0, "Cards"));
    // Stops 100 ms short of the rest time, so the use that follows comes before the pixels are let
    // go.
    loop.advance(shell::TextureAtlas::kRestMs - 100);
    // Each use keeps it ready for the time again.
    ASSERT_TRUE(AssetsLoader::getBitmapDataTextureOfAtlas("r", 0, "Cards"));
    const auto cards = AssetsLoader::getBitmapDataOfAtlas("atlasCards", 0);
    loop.advance(200);
    const auto chips = AssetsLoader::getBitmapDataOfAtlas("atlasChips", 0);
    // Loading was kRestMs + 100 ago for the chips, past the limit, while the cards were used 200
    // ms ago. Fetching the chips' bitmap does not decode it, so it still counts as lent.
    EXPECT_TRUE(chips->lent()) << "never read";
    EXPECT_FALSE(cards->lent());
    loop.advance(shell::TextureAtlas::kRestMs);
    EXPECT_TRUE(cards->lent());
    // Reading a pixel through a pointer taken earlier is enough to bring the pixels back; the
    // holder need not ask for the atlas again.
    EXPECT_EQ(cards->getPixel32(6, 6), BLUE);
    EXPECT_FALSE(cards->lent());
    // Both atlases rest once more, so the chips come back through a region copy and the cards
    // through a direct read.
    loop.advance(shell::TextureAtlas::kRestMs);
    auto copy = AssetsLoader::getBitmapDataTextureOfAtlas("r", 0, "Chips");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getPixel32(1, 1), RED);
    EXPECT_EQ(cards->getPixel32(1, 1), GREEN);
}

// The set is reported once the regions are read, the pictures decoding on threads: one whose
// header reads well and whose pixels are cut short leaves its atlas filed with its regions and
// without a picture, logged once.
TEST_F(AtlasSets, APictureThatFailsInItsDecodeLeavesItsAtlasWithoutAPicture) {
    support::LogCapture log;
    writeAtlas("good");
    writeAtlas("cut");
    const std::string png = runtime::encodePNG(runtime::BitmapData(8, 8, true, BLUE));
    // A PNG begins with its header, so the first half of the file still gives the size while the
    // pixel data ends early. The XML written before stays whole.
    writeFile("cut.png", png.substr(0, png.size() / 2));
    DynamicAssetsManager::initialize(json::array({entry("0", files({"good", "cut"}))}));
    ASSERT_TRUE(settle());
    EXPECT_EQ(shared, 1);
    // The cut atlas counts as a member of the set, so code that finds an atlas here must still
    // allow for a null picture.
    ASSERT_EQ(set("0").size(), 2u);
    const auto& cut = *set("0").at("cut");
    EXPECT_NE(cut.getRegion("r"), nullptr);
    EXPECT_EQ(cut.getTexture("r"), nullptr);
    EXPECT_EQ(cut.texture(), nullptr);
    size_t count = 0;
    for (const auto& l : log.lines())
        count += l.find("Atlas \"cut\" has no picture") != std::string::npos;
    EXPECT_EQ(count, 1u) << log.text();
    // The other's picture is whole.
    auto left = set("0").at("good")->getTexture("r");
    ASSERT_TRUE(left);
    // Column 3 and row 7 are the last of the 4 by 8 region, so the picture was decoded down to its
    // final row.
    EXPECT_EQ(left->getPixel32(3, 7), RED);
}
