#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "BinhCards.h"
#include "TableFixture.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "runtime/text/TextField.h"

namespace binhtest {

// A four-player board with the server's match messages at hand: the deal, the comparison and
// the end of the match.
class MatchFixture : public TableFixture {
  protected:
    explicit MatchFixture(int myPosition = 1, bool modern = false)
        : TableFixture(myPosition, 1280, 720, modern) {}

    // Player numbers equal to positions; the own user is 1001, the others 1002... by position.
    json players(int n = 4) const {
        json upi = json::array();
        for (int pos = 1; pos <= n; ++pos) upi.push_back({{"uid", userAt(pos)}, {"pn", pos}, {"pos", pos}});
        return upi;
    }
    double userAt(int position) const {
        if (position == myPosition_) return ME;
        double id = 1002;
        for (int p = 1; p < position; ++p)
            if (p != myPosition_) ++id;
        return id;
    }
    json deal(const binh::Cards& hand, int kind = 0, int n = 4) const {
        return {{"cmd", 0}, {"upi", players(n)}, {"lc", hand}, {"mbt", kind}};
    }
    // The deal with its animation played to the end (about 1.5 s).
    void dealt(const binh::Cards& hand, int kind = 0, int n = 4) {
        pm(deal(hand, kind, n));
        loop.advance(2000);
    }
    // Cards of the modern row sent to a chi box by its button, their flight played out.
    void toChi(const binh::Cards& ids, int chi) {
        gui().HorizontalCardOwner->resetSelectedCards();
        gui().HorizontalCardOwner->selectCardsForMove(ids);
        gui().setStatusChiButtons();
        ASSERT_TRUE(game->chiBtn(chi)->visible()) << chi;
        pointer.tap(*game->chiBtn(chi));
        loop.advance(300);
    }
    std::string label() {
        auto t = game->mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer");
        return t ? t->text() : "?";
    }
    uint32_t labelColour() {
        auto t = game->mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer");
        return t ? t->defaultTextFormat().color.value_or(0) : 0;
    }
    std::vector<int> sounds() const { return game->soundsPlayed; }
    int soundCount(int frame) const {
        return static_cast<int>(std::count(game->soundsPlayed.begin(), game->soundsPlayed.end(), frame));
    }
    std::string ownRow(int row) {
        auto r = game->notice3Chi_mc()->getChildByName<runtime::DisplayObjectContainer>(
            "chi" + std::to_string(row) + "_notice_mc");
        auto t = r ? r->getChildByName<runtime::TextField>("chi_txt") : nullptr;
        return t && r->visible() ? t->text() : "";
    }
    std::string ownTotal() {
        auto r = game->notice3Chi_mc()->getChildByName<runtime::DisplayObjectContainer>("boxtong");
        auto t = r ? r->getChildByName<runtime::TextField>("sum_txt") : nullptr;
        return t ? t->text() : "";
    }
    std::string notice(int position) {
        auto s = seat(position);
        return s && s->playingNotice_mc->visible() ? s->noticeText()->text() : "";
    }

    // The end of the match as the host hands it over, and its records ("rmi") of user id, chi
    // count and status.
    void endOfMatch(const json& rd, const std::string& rmi) {
        EXPECT_EQ(module->updateInterfaceWhenEndMatchAndGetResultString(rd, rmi), "");
    }
    static std::string rmi(const std::vector<std::tuple<double, int, std::string>>& records) {
        std::string out = "x";
        for (const auto& [uid, chi, status] : records) {
            if (out.size() > 1) out += "@";
            out += std::to_string(static_cast<int64_t>(uid)) + "_1,2,3_" + std::to_string(chi) +
                   "_0_0_0_0_0_0_0_" + status;
        }
        return out;
    }

    int myPosition_ = 1;
};

// A comparison message: per player number, his 13 cards, whether he submitted, and the "rs"
// counts (kind, exit, automatic win, Ach, sập hầm, chi 1 to 3).
struct Result {
    binh::Cards cards;
    bool submitted = true;
    int kind = 0, aw = 0, ach = 0, sapHam = 0, c1 = 0, c2 = 0, c3 = 0;
};

inline json viewAll(const std::vector<Result>& results) {
    json lc = json::array(), rul = json::array(), rs = json::array();
    for (const auto& r : results) {
        lc.push_back(r.cards);
        rul.push_back(r.submitted);
        rs.push_back({r.kind, 0, 0, r.aw, r.ach, r.sapHam, r.c1, r.c2, r.c3});
    }
    return {{"cmd", 4}, {"lc", lc}, {"rul", rul}, {"rs", rs}};
}

// Thirteen cards of four hands that arrange in order: front, middle, back.
inline binh::Cards handOf(int k) {
    static const char* HANDS[4] = {
        "2s 3c 4d 5s 5c 7d 8h 9s Ks Kc Kd 10h Jh", "2c 3d 4h 6s 6c 7h 8s 9c As Ac Ad 10s Js",
        "2d 3h 5d 6d 6h 7s 8c 9d Qs Qc Qd 10c Jc", "2h 3s 4s 4c 7c 8d 9h 10d Qh Kh Ah Jd 5h"};
    return cards(HANDS[k]);
}

}  // namespace binhtest
