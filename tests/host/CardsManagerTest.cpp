// The framework card pool: pictures by id from the shared card atlas, handed out and reused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "HostFixture.h"
#include "host/api/CardsManager.h"
#include "runtime/display/BitmapData.h"

using host::CardsManager;
using hosttest::HostFixture;

namespace {

class CardPool : public HostFixture {
  protected:
    CardPool() {
        CardsManager::reset();
        loaded = loadSharedAtlases();
    }
    ~CardPool() override { CardsManager::reset(); }

    // The atlas regions a card's fills show, by the rectangles it draws.
    static size_t pieces(const host::SSCard& card) { return card.graphics().batches().size(); }

    bool loaded = false;
};

TEST_F(CardPool, EveryIdDrawsItsPieces) {
    ASSERT_TRUE(loaded);
    for (int id = 0; id <= 52; ++id) {
        auto card = CardsManager::getSSCardById(id);
        // A face card: its blank face, rank glyph, small and large suit; the back: one piece.
        EXPECT_EQ(pieces(*card), id == 52 ? 1u : 4u) << id;
        EXPECT_GT(card->width(), 90) << id;
    }
    EXPECT_EQ(CardsManager::countBoBai(), 0);  // outside the pool
}

// Id to the regions it uses, with the region names matched exactly ("1B" is not "11B"): each
// piece is a fill of the whole atlas moved so that its region lands on the drawn rectangle, so
// the part of the atlas a piece shows is the region itself.
TEST_F(CardPool, PiecesComeFromTheirOwnRegions) {
    ASSERT_TRUE(loaded);
    const auto shown = [](const host::SSCard& card) {
        std::set<std::vector<long>> out;
        for (const auto& b : card.graphics().batches()) {
            double u0 = 1, v0 = 1, u1 = 0, v1 = 0;
            for (const auto& v : b.vertices) {
                u0 = std::min<double>(u0, v.u);
                v0 = std::min<double>(v0, v.v);
                u1 = std::max<double>(u1, v.u);
                v1 = std::max<double>(v1, v.v);
            }
            out.insert({std::lround(u0 * b.bitmapWidth), std::lround(v0 * b.bitmapHeight),
                        std::lround((u1 - u0) * b.bitmapWidth),
                        std::lround((v1 - v0) * b.bitmapHeight)});
        }
        return out;
    };
    const auto region = [&](const char* name, double dw = 0, double dh = 0, double dy = 0) {
        const auto r = *host->getRegionOfAtlas(name, "atlasCardSpriteSheet", 0);
        return std::vector<long>{std::lround(r.x), std::lround(r.y + dy), std::lround(r.width + dw),
                                 std::lround(r.height + dh)};
    };
    struct Case {
        int id;
        const char* rank;
        const char* small;
        const char* large;
    } cases[] = {{0, "1B", "IconNho1", "IconLon1"},   {46, "12R", "IconNho3", "Icon12"},
                 {50, "13R", "IconNho3", "Icon13"},   {51, "13R", "IconNho4", "Icon13"},
                 {4, "2B", "IconNho1", "IconLon1"},   {40, "11B", "IconNho1", "Icon11"},
                 {39, "10R", "IconNho4", "IconLon4"}, {3, "1R", "IconNho4", "IconLon4"}};
    for (const auto& c : cases) {
        const std::set<std::vector<long>> expected = {region("BackGroundCard.png", -1, -2, 1),
                                                      region(c.rank), region(c.small),
                                                      region(c.large)};
        EXPECT_EQ(shown(*CardsManager::getSSCardById(c.id)), expected) << c.id;
    }
    // The back: the size of its entry, taken at its fixed place.
    const auto back = *host->getRegionOfAtlas("mat_sau.png", "atlasCardSpriteSheet", 0);
    const std::set<std::vector<long>> backPiece = {
        {101, 593, std::lround(back.width - 1), std::lround(back.height - 2)}};
    EXPECT_EQ(shown(*CardsManager::getSSCardById(52)), backPiece);
    EXPECT_EQ(shown(*CardsManager::getSSCardById(53)), backPiece);
}

TEST_F(CardPool, IdleCardsAreHandedOutAgain) {
    auto a = CardsManager::createCardById(7);
    auto b = CardsManager::createCardById(7);
    EXPECT_NE(a, b);
    EXPECT_EQ(CardsManager::countBoBai(), 2);
    a->setX(30);
    a->setY(40);
    a->setScaleX(2);
    a->setRotation(45);
    auto mark = std::make_shared<runtime::Sprite>();
    a->addChild(mark);
    const size_t drawn = pieces(*a);
    a->setIsIdle(true);
    auto again = CardsManager::createCardById(7);
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->isIdle());
    EXPECT_EQ(again->x(), 0);
    EXPECT_EQ(again->y(), 0);
    EXPECT_EQ(again->scaleX(), 1);
    EXPECT_EQ(again->rotation(), 0);
    EXPECT_EQ(again->numChildren(), 0);
    EXPECT_EQ(pieces(*again), drawn);  // the picture stays
    // Above the back every id is the back, from the back's list.
    auto back = CardsManager::createCardById(53);
    auto back2 = CardsManager::createCardById(100);
    EXPECT_EQ(back->id(), 52);
    EXPECT_EQ(back2->id(), 52);
    EXPECT_NE(back, back2);
    back->setIsIdle(true);
    EXPECT_EQ(CardsManager::createCardById(52), back);
}

TEST_F(CardPool, ReleaseForgetsThePoolAboveTwoHundred) {
    CardsManager::releaseAllCards();  // no pool yet: nothing
    EXPECT_EQ(CardsManager::countBoBai(), 0);
    std::vector<std::shared_ptr<host::SSCard>> held;
    for (int i = 0; i < 200; ++i)
        held.push_back(CardsManager::createCardById(i % 53));
    held[0]->setX(12);
    CardsManager::releaseAllCards();
    EXPECT_EQ(CardsManager::countBoBai(), 200);
    EXPECT_TRUE(held[0]->isIdle());
    EXPECT_EQ(held[0]->x(), 0);
    EXPECT_EQ(CardsManager::createCardById(0), held[0]);
    for (int i = 0; i < 201; ++i)
        held.push_back(CardsManager::createCardById(i % 53));
    EXPECT_EQ(CardsManager::countBoBai(), 202);  // only ids 0 and 41 ran out of idle cards
    CardsManager::releaseAllCards();
    EXPECT_EQ(CardsManager::countBoBai(), 0);
    // Forgotten cards keep their pictures but never come back.
    EXPECT_NE(CardsManager::createCardById(0), held[0]);
}

TEST_F(CardPool, APersonCanReadTheCards) {
    ASSERT_TRUE(loaded);
    stage->setColor(0x0E5A34);
    const int ids[] = {0, 4, 17, 38, 39, 40, 44, 46, 50, 51, 52};
    double x = 20;
    for (int id : ids) {
        auto card = CardsManager::createCardById(id);
        card->setX(x);
        card->setY(40);
        stage->addChild(card);
        x += 104;
    }
    snapshot("host-cards");
}

}  // namespace
