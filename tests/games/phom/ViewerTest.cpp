// A viewer joining a running match: the table rebuilt from "gd", and the picture of it with
// the check that what a player sees and touches stays inside the stage, uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "TableFixture.h"

namespace {

using namespace phomtest;
using u::Cards;

// Four players, users 1002 to 1005 at seats 1 to 4; player 2 laid a meld down and everyone
// discarded; 3 holds the star.
json gameData() {
    json upi = json::array();
    for (int pn = 1; pn <= 4; ++pn) {
        json e = {{"uid", 1001 + pn}, {"pn", pn}, {"pos", pn}, {"ul", false},
                  {"idowned", pn == 2}, {"cr", json(std::vector<int>(pn == 2 ? 6 : 9, 52))},
                  {"csd", cards(pn == 1 ? "2S 9D" : pn == 2 ? "KC" : pn == 3 ? "4D 5C" : "JS")}};
        if (pn == 2) e["pl"] = {{{"ph", 3}, {"lc", cards("8S 8C 8D")}, {"ac", card("8D")}}};
        upi.push_back(e);
    }
    return {{"upi", upi}, {"rct", 17}, {"nch", 3}, {"ri", 1}};
}

class ViewerTest : public TableFixture {
  protected:
    ViewerTest() : TableFixture(-1, 4) {}
};

TEST_F(ViewerTest, GameDataRebuildsTheRunningMatch) {
    pm(gameData(), "gd");
    EXPECT_TRUE(host->global->isPlaying());
    EXPECT_EQ(game->MPlayerNo, 0);
    EXPECT_EQ(game->CardOwner(), nullptr);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(panel(p)->NoPlayer(), p);
    // Face-down hands: three backs at most and the count.
    EXPECT_EQ(seat(1)->getBoxCards()->TotalCard, 9);
    EXPECT_EQ(seat(1)->getBoxCards()->Box->numChildren(), 3);
    EXPECT_EQ(seat(2)->getBoxCards()->TotalCard, 6);
    // Discards in order, the meld laid down.
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("2S 9D"));
    EXPECT_EQ(shown(*seat(3)->boxCardsDown_mc()), cards("4D 5C"));
    ASSERT_EQ(state().getUserByPlayerNo(2)->listPhoms.size(), 1u);
    EXPECT_EQ(state().getUserByPlayerNo(2)->listCardsDown, cards("KC"));
    EXPECT_EQ(state().getUserByPlayerNo(3)->listCardPlay.size(), 9u);
    // The star on 3 only, the pile's count, and no draw for a viewer.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(seat(p)->star_mc()->visible(), p == 3) << p;
    EXPECT_TRUE(controls().cardRemain_btn()->visible());
    EXPECT_FALSE(controls().nhanBai_btn()->visible());
}

TEST_F(ViewerTest, ASecondGameDataWaitsForTheTableToBeCleared) {
    pm(gameData(), "gd");
    auto again = gameData();
    again["nch"] = 1;
    again["upi"][0]["csd"] = cards("2S 9D 3H");
    pm(again, "gd");
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("2S 9D"));
    EXPECT_TRUE(seat(3)->star_mc()->visible());
    game->clearUI();
    host->global->setIsPlaying(false);
    host->gameScreen->updatePosition(room, false);
    pm(again, "gd");
    EXPECT_EQ(seat(1)->getBoxCardsDown()->Cards_, cards("2S 9D 3H"));
    EXPECT_TRUE(seat(1)->star_mc()->visible());
}

TEST_F(ViewerTest, ALeaverInTheGameDataKeepsItsDiscardsOnTheTable) {
    seatBoard(-1, 3);  // the leaver's seat is free again
    ASSERT_EQ(panel(4), nullptr);
    auto data = gameData();
    data["upi"][3]["ul"] = true;
    pm(data, "gd");
    auto out = game->cardOut(4);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->indexStartFromMe, 4);
    EXPECT_EQ(shown(*out->boxCardsDown_mc()), cards("JS"));
    // The star may move to a left-behind view.
    state().MoveStarUI(4);
    EXPECT_TRUE(out->star_mc()->visible());
    EXPECT_FALSE(seat(3)->star_mc()->visible());
}

// What the player sees or touches: name, bounds on the stage, whether it takes presses.
struct Piece {
    std::string name;
    runtime::Rectangle bounds;
    bool interactive;
};

// The bounds on the stage of what shows of an object: hidden parts (a card's marks, a
// collapsed panel's avatar) take no room.
std::optional<runtime::Rectangle> shownBounds(const runtime::DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0) return std::nullopt;
    const auto* box = dynamic_cast<const runtime::DisplayObjectContainer*>(&object);
    if (!box || box->numChildren() == 0) {
        const auto b = object.getBounds(nullptr);
        if (b.width <= 0 || b.height <= 0) return std::nullopt;
        return b;
    }
    std::optional<runtime::Rectangle> out;
    for (int i = 0; i < box->numChildren(); ++i) {
        const auto b = shownBounds(*box->getChildAt(i));
        if (!b) continue;
        if (!out) {
            out = b;
            continue;
        }
        const double r = std::max(out->x + out->width, b->x + b->width);
        const double d = std::max(out->y + out->height, b->y + b->height);
        out->x = std::min(out->x, b->x);
        out->y = std::min(out->y, b->y);
        out->width = r - out->x;
        out->height = d - out->y;
    }
    return out;
}

void collect(const runtime::DisplayObjectContainer& parent, const std::string& prefix,
             std::vector<Piece>& out) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        auto child = parent.getChildAt(i);
        const auto& n = child->name();
        if (n == "Board_mc" || n == "chiaBaiTest") continue;
        const auto b = shownBounds(*child);
        if (!b) continue;
        const bool touch = n.rfind("position_", 0) == 0 || n.find("_btn") != std::string::npos;
        out.push_back({prefix + n, *b, touch});
    }
}

bool overlap(const runtime::Rectangle& a, const runtime::Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void expectReadable(u::U9La& game, double w, double h) {
    std::vector<Piece> pieces;
    collect(game, "", pieces);
    // The rows of every seat too.
    for (int p = 1; p <= 4; ++p)
        if (auto panel = game.panelAt(p))
            if (auto seat = u::GetterFunctionsHandler::seatOf(*panel))
                collect(*seat, "seat" + std::to_string(p) + ".", pieces);
    for (const auto& p : pieces) {
        // The own panel's foot stands 5 units below the stage, as the table places it, and
        // its coin line a few more.
        const double foot = p.name.rfind("compoUserInfoPlay_", 0) == 0 ? 10 : 1;
        EXPECT_GE(p.bounds.x, -1) << p.name;
        EXPECT_GE(p.bounds.y, -1) << p.name;
        EXPECT_LE(p.bounds.x + p.bounds.width, w + 1) << p.name;
        EXPECT_LE(p.bounds.y + p.bounds.height, h + foot) << p.name;
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i].interactive && pieces[j].interactive) {
                EXPECT_FALSE(overlap(pieces[i].bounds, pieces[j].bounds))
                    << pieces[i].name << " over " << pieces[j].name;
            }
}

TEST_F(ViewerTest, APictureOfAFourSeatTable) {
    pm(gameData(), "gd");
    frames(40);
    snapshot("phom-table-viewer");
    expectReadable(*game, 1280, 720);
}

class OpenTableTest : public TableFixture {
  protected:
    OpenTableTest() : TableFixture(1, 2) {}
};

TEST_F(OpenTableTest, APictureOfTwoPlayersAndTwoFreeSeats) {
    game->setDisplayDealerButton(ME);
    frames(40);
    snapshot("phom-table-two-seats");
    expectReadable(*game, 1280, 720);
    EXPECT_TRUE(game->positionButton(3)->visible());
    EXPECT_TRUE(game->positionButton(4)->visible());
}

}  // namespace
