// The game-server stand-in: the social relays (friends, board invitations, chat) and the item
// shop and the jackpot.
#include "GameStandinImpl.h"

namespace standin {

// A request that cannot be made is answered at once under "caf": ms 0 when the receiver is unknown
// or is the asker itself, -1 when the two are friends already. Otherwise the pair is kept with the
// asker first, the order answerFriend looks it up in.
void GameStandin::Impl::Social::askFriend(ServerUser& u, const Json& p) {
    const int64_t receiver = idFrom(wire::looseNumber(wire::at(p, "rec")));
    auto* target = receiver == u.id ? nullptr : server.person(receiver);
    if (!target) {
        server.sendExt(u.id, "caf", {{"uid", receiver}, {"ms", 0}});
        return;
    }
    if (friends[u.id].count(receiver)) {
        server.sendExt(u.id, "caf", {{"uid", receiver}, {"ms", -1}});
        return;
    }
    friendRequests.insert({u.id, receiver});
    // Both sides hear of the request, but only the receiver's copy carries the asker's name.
    server.sendExt(receiver, "af", {{"uid", u.id}, {"rec", receiver}, {"nn", u.name}});
    server.sendExt(u.id, "af", {{"uid", u.id}, {"rec", receiver}});
}

// Only an answer to a request that is still open counts.
void GameStandin::Impl::Social::answerFriend(ServerUser& u, const Json& p) {
    const int64_t requester = idFrom(wire::looseNumber(wire::at(p, "rec")));
    // The one who answers stands second in the pair. Looking up and erasing are one step, so a
    // repeated answer finds nothing and is dropped without a reply.
    if (!friendRequests.erase({requester, u.id})) return;
    const bool agreed = wire::looseInt32(wire::at(p, "agr")) == 1;
    if (agreed) {
        // Friendship is kept in both directions, because askFriend looks only in the asker's own
        // set.
        friends[requester].insert(u.id);
        friends[u.id].insert(requester);
    }
    server.sendExt(requester, "caf", {{"uid", u.id}, {"ms", agreed ? 1 : 2}});
}

// Only the invitation's own fields travel on, with the inviter's as the server knows them.
void GameStandin::Impl::Social::invite(ServerUser& u, const Json& p) {
    auto* target = server.person(idFrom(wire::looseNumber(wire::at(p, "uid"))));
    ServerRoom* here = server.room(u.room);
    // The inviter needs a room, since the invitation carries that room's id and head count. An
    // invitation that fails here is dropped without a reply.
    if (!target || target == &u || !here) return;
    Json out = Json::object();
    // Objects and arrays are left out, and texts pass through clientText before another player
    // gets them.
    for (const char* key : {"pos", "bc", "to", "rules", "emn", "cmp", "isolo", "isGopGa"})
        if (const Json* v = wire::at(p, key); v && v->is_primitive())
            out[key] = v->is_string() ? Json(server.clientText(*v)) : *v;
    out["uid"] = u.id;
    out["nn"] = u.name;
    out["ln"] = u.level;
    out["c"] = amount(u.coin);
    out["ttp"] = here->game ? here->seatedCount() : 0;
    out["rid"] = here->id;
    // The key is the invited player first, then the inviter, as answerInvitation looks it up. A
    // later invitation from the same inviter replaces the seat offered before.
    invitations[{target->id, u.id}] = wire::looseInt32(wire::at(p, "pos"));
    server.sendExt(target->id, "iv", out);
}

// The field "ki" picks the step: "ibc" gets an empty object, "gtb" the shop items of one category,
// "bi" a purchase by item id. Any other kind gets no reply.
void GameStandin::Impl::Social::itemBar(ServerUser& u, const Json& p) {
    const std::string kind = wire::textOnly(wire::member(p, "ki"));
    if (kind == "ibc") {
        server.sendExt(u.id, "ibc", Json::object());
    } else if (kind == "gtb") {
        const int category = wire::looseInt32(wire::at(p, "ibci"));
        Json list = Json::array();
        for (const auto& item : kShop)
            if (item.category == category)
                list.push_back({{"iid", item.id},
                                {"Name", item.name},
                                {"img", item.image},
                                {"pr", amount(item.price)},
                                {"ph", item.phases},
                                {"tep", item.phaseMs},
                                {"ism", item.subMovie ? 1 : 0},
                                {"dit", item.direction},
                                {"rm", item.hours}});
        server.sendExt(u.id, "gtb", {{"da", list}});
    } else if (kind == "bi") {
        buyItem(u, wire::looseInt32(wire::at(p, "iid")));
    }
}

// The shop's price counts, whatever the request says; the room sees the coin and the item. What
// a running match holds (a stack at stake, a banker's exposure) is not the buyer's to spend.
void GameStandin::Impl::Social::buyItem(ServerUser& u, int itemId) {
    const ShopItem* item = shopItem(itemId);
    if (!item) return;
    // An amount equal to the price is enough: with 5000 to spend, an item at 5000 is sold and one
    // at 5001 is refused.
    if (server.spendable(u.id) < item->price) {
        server.sendExt(u.id, "err", {{"ec", 0}, {"msg", "Bạn không đủ tiền để mua vật phẩm này."}});
        return;
    }
    u.coin -= item->price;
    // Stored before the room is looked up, so the charge is kept for a buyer outside a room too;
    // only the notices below need one.
    server.keepCoin(u);
    ServerRoom* here = server.room(u.room);
    if (!here) return;
    server.coinChanged(*here, u.id);
    server.extToRoom(*here, "uua", {{"pn", 1}, {"uid", u.id}, {"imp", item->image}});
}

// Credits and stores the coin first, then records the win and announces it. Outside a room the
// record has 0 for both the room and the match.
void GameStandin::Impl::Social::jackpotWon(ServerUser& u, double coin, const std::string& kind) {
    u.coin += coin;
    server.keepCoin(u);
    ServerRoom* here = server.room(u.room);
    const int64_t matchId = here ? here->matchId : 0;
    jackpotWinners.push_back({{"nn", u.name},
                              {"bid", here ? here->id : 0},
                              {"MID", matchId},
                              {"c", amount(coin)},
                              {"dt", std::to_string(static_cast<int64_t>(server.loop.now()))},
                              {"lc", kind},
                              {"uid", u.id}});
    const Json notice = {
        {"nt", 3},
        {"arn",
         {{"uid", u.id}, {"nn", u.name}, {"MID", matchId}, {"lc", kind}, {"c", amount(coin)}}}};
    // With no room to tell, the winner alone gets the notice and no coin change is sent to a room.
    if (!here) {
        server.sendExt(u.id, "jpi", notice);
        return;
    }
    server.coinChanged(*here, u.id);
    server.extToRoom(*here, "jpi", notice);
}

// The invited player's answer goes to the inviter; a yes seats it at the inviter's board,
// in the seat offered when that is still free.
void GameStandin::Impl::Social::answerInvitation(ServerUser& u, const Json& p) {
    const int64_t inviterId = idFrom(wire::looseNumber(wire::at(p, "uid")));
    auto it = invitations.find({u.id, inviterId});
    if (it == invitations.end()) return;
    const int offered = it->second;
    // The seat is copied out before this, as erasing ends the iterator. Erased on a no as well, so
    // each invitation is answered once.
    invitations.erase(it);
    const bool accepted = wire::truthy(wire::member(p, "cft"));
    server.sendExt(inviterId, "cfi", {{"cft", accepted}, {"nn", u.name}});
    auto* inviter = server.user(inviterId);
    // This is the room the inviter is in now, which may differ from the one it invited from; a yes
    // seats nobody if the inviter has left or the room has no game.
    ServerRoom* board = inviter ? server.room(inviter->room) : nullptr;
    if (!accepted || !board || !board->game) return;
    // The range is tested before userAt is asked. With maxUser 4, an offered seat 3 is used if
    // empty, while 0 or 5 falls back to freeSeat.
    const bool free = offered > 0 && offered <= board->maxUser && !board->userAt(offered);
    server.enterBoard(u, *board, free ? offered : board->freeSeat());
}

// Text that clientText leaves empty is not relayed. The sender's id travels as "uisr", while "uid"
// holds the fixed -2.
void GameStandin::Impl::Social::chat(ServerUser& u, ServerRoom& board, const Json& p) {
    const std::string text = server.clientText(wire::member(p, "cc"));
    if (text.empty()) return;
    server.extToRoom(board, "sc",
                     {{"cc", text},
                      {"suc", 1},
                      {"st", std::to_string(static_cast<int64_t>(server.loop.now()))},
                      {"ns", u.name},
                      {"uid", -2},
                      {"uisr", u.id}});
}

}  // namespace standin
