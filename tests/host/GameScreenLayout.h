#pragma once

#include "host/board/CompoBottomBarInGame.h"
#include "host/board/CompoHeaderBarInGame.h"
#include "host/board/CompoMatchResult.h"
#include "host/board/GameScreen.h"
#include "host/board/MatchResult.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "host/session/GameLoader.h"
#include "host/session/GlobalComponents.h"
#include "host/star/Star_mc.h"
#include "runtime/display/MovieClip.h"
#include "runtime/ui/PushButton.h"
#include "support/LayoutCheck.h"
#include "support/PieceCheck.h"

namespace hosttest {

// The host's own pieces of the game screen around a game's table, for the game's layout check:
// the back button, the header bar, the star button and the bottom bar, each that shows.
inline void addGameScreen(support::LayoutCheck& check, host::GameLoader& host) {
    auto& screen = *host.gameScreen;
    const auto shows = [](const runtime::DisplayObject* o) {
        return o && !support::LayoutCheck::shownBox(*o).isEmpty();
    };
    if (shows(screen.backButton().get())) check.piece("back", screen.backButton());
    if (auto header = screen.compoHeaderBarInGame(); shows(header.get()))
        check.piece("header", header);
    if (auto star = screen.starMC(); shows(star.get())) check.piece("star", star);
    if (auto bottom = screen.compoBottomBarInGame(); shows(bottom.get()))
        check.piece("bottom bar", bottom);
}

// The same pieces for a table checked by support::expectInsideAndApart, each pressable. The
// star button lies in the header bar, by the host's design: one piece.
inline void addGameScreen(std::vector<support::Piece>& pieces, host::GameScreen& screen) {
    const auto add = [&pieces](const std::string& name, const runtime::DisplayObject* o) {
        if (!o) return;
        const auto b = support::LayoutCheck::shownBox(*o);
        if (!b.isEmpty()) pieces.push_back({name, b, true});
    };
    add("back", screen.backButton().get());
    add("header", screen.compoHeaderBarInGame().get());
    if (auto star = screen.starMC(); star && !pieces.empty() && pieces.back().name == "header") {
        const auto b = support::LayoutCheck::shownBox(*star);
        if (!b.isEmpty()) pieces.back().bounds = pieces.back().bounds.united(b);
    }
    add("bottom bar", screen.compoBottomBarInGame().get());
}

// A seat panel a player reads: its body a piece of the group, its nickname and coin lines
// uncovered by anything drawn above them.
inline void addSeat(support::LayoutCheck& check, const std::string& group,
                    const host::SeatPanel& panel) {
    const std::string name = panel.name().empty() ? group : panel.name();
    check.piece(group, &panel, name);
    const auto* seat = dynamic_cast<const host::CompoUserInfoPlay*>(&panel);
    const auto* body = seat ? seat->main_movie.get() : nullptr;
    check.uncovered(group, body ? body->txtNickName.get() : nullptr, name + " nickname");
    check.uncovered(group, body ? body->txtCoin.get() : nullptr, name + " coin");
}

// What else a player reads of a seat panel, where it shows: the owner's crown and the level
// stars, under nothing drawn above them; a coin effect plays over the stars for its moment.
inline void addPanelMarks(support::LayoutCheck& check, const std::string& group,
                          const host::CompoUserInfoPlay& panel) {
    const auto& body = *panel.main_movie;
    const auto shows = [](const runtime::DisplayObject* o) {
        return o && o->visible() && !support::LayoutCheck::shownBox(*o).isEmpty();
    };
    if (shows(body.owner_mc.get())) check.uncovered(group, body.owner_mc.get(), "crown");
    if (!shows(body.starPanel_mc.get())) return;
    const bool effect = body.thang_mc->visible() || body.thua_mc->visible();
    for (int i = 1; i <= 5; ++i) {
        const auto star = body.starPanel_mc->getChildByName("Star" + std::to_string(i));
        const std::string name = "star " + std::to_string(i);
        if (effect) check.piece(group, star.get(), name);
        else check.uncovered(group, star.get(), name);
    }
}

// The match result dialog, open over the table: its title (the drag handle), close button and
// check box reached by a press at their middle.
inline void addMatchResult(support::LayoutCheck& check, host::GameLoader& host) {
    auto result = host.globalComponents->compoMatchResult();
    const auto& body = *result->mainMovie;
    check.control(body.getTitle(), "result title");
    check.control(body.closeButton(), "result close");
    check.control(body.getChildByName("checkBox"), "result check box");
}

}  // namespace hosttest
