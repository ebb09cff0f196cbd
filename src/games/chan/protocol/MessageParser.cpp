/*
 * Turns the JSON content of each server message into a typed value, with a default for what is
 * missing or of the wrong kind. The small helpers fix one reading rule each for numbers, amounts,
 * flags, texts and cards, and the public functions apply them key by key. None keeps state between
 * calls. ChanHandler takes most of these functions as template arguments, so their signature must
 * stay as it is; gameData and reconnect read a whole table, the second building on the first.
 */
#include "games/chan/protocol/MessageParser.h"

#include <algorithm>
#include <cmath>

#include "games/chan/protocol/DanhChanJSONKeys.h"
#include "games/chan/rules/DanhChanRule.h"
#include "games/shared/protocol/CardIds.h"
#include "games/shared/protocol/GameJSONKeys.h"
#include "runtime/net/WireValue.h"

namespace danhchan {

namespace {

namespace wire = runtime::wire;
using K = DanhChanJSONKeys;
using G = games::GameJSONKeys;
using Json = nlohmann::json;

int num(const Json& c, const char* key) {
    return wire::int32Wrapped(c, key);
}
// An int whose absence means something of its own.
int numOr(const Json& c, const char* key, int fallback) {
    const Json& v = wire::member(c, key);
    return v.is_number() ? wire::int32Wrapped(v) : fallback;
}
// An amount: a number, else 0.
double amount(const Json& c, const char* key) {
    // NaN is turned into 0 here because it would spread through any later sum.
    const double v = wire::numberOrNaN(c, key);
    return std::isnan(v) ? 0 : v;
}
bool flag(const Json& c, const char* key) {
    return wire::truthy(c, key);
}
std::string text(const Json& c, const char* key) {
    return wire::textOnly(c, key);
}
ErrorText error(const Json& c) {
    // The presence of the key marks a refusal, not its wording: an empty text still gives a filled
    // optional, and checkValid then drops the move.
    if (!c.is_object() || !wire::at(c, G::ERROR_MSG)) return std::nullopt;
    return text(c, G::ERROR_MSG);
}
int cardOf(const Json& c, const char* key) {
    return MessageParser::card(wire::member(c, key));
}
CardList cardsOf(const Json& c, const char* key, size_t most, std::string_view what) {
    return MessageParser::cards(wire::member(c, key), most, what);
}

// The records of a list, at most `most` of them (a match has no more players).
template <typename Read>
auto firstRecords(const Json& list, size_t most, Read read) {
    std::vector<decltype(read(list))> out;
    for (const Json& r : wire::arrayOrEmpty(list)) {
        // The check comes before the push, so the list stops at exactly `most` records and the
        // later ones are left out.
        if (out.size() == most) break;
        out.push_back(read(r));
    }
    return out;
}

std::vector<PlayerInfo> players(const Json& list) {
    return firstRecords(list, kMaxPlayers, [](const Json& r) {
        // A user id that is not a number stays NaN, which equals no id under ==, where 0 could
        // pass for a real one.
        return PlayerInfo{wire::numberOrNaN(r, G::USER_ID), num(r, G::PLAYER_NO),
                          num(r, G::POSITION)};
    });
}

}  // namespace

// Card ids count from 0, so the highest one passed on is TOTAL_CARDS - 1. A value that cannot be
// read as a card gives kNoCard, which callers must check before using it as an id.
int MessageParser::card(const Json& value) {
    return games::readCardId(value, DanhChanRule::TOTAL_CARDS - 1).value_or(kNoCard);
}

CardList MessageParser::cards(const Json& value, size_t most, std::string_view what) {
    return games::readCardIds(value, DanhChanRule::TOTAL_CARDS - 1, most, what);
}

RandCardMessage MessageParser::randCard(const Json& c) {
    RandCardMessage m;
    m.lc = cardsOf(c, G::LIST_CARDS, kMaxHand, "Chắn deal");
    const Json& upi = wire::member(c, G::UPDATE_PLAYER_INFO);
    // Without a list in the message upi keeps its default; an empty list is still assigned.
    if (upi.is_array()) m.upi = players(upi);
    m.dpn = num(c, K::DEALER_PLAYERNO);
    m.pgf = num(c, G::PLAYER_GO_FIRST);
    m.gc = amount(c, K::GA_COIN);
    m.stm = text(c, G::STT_MATCH);
    m.st = text(c, K::START_MATCH_TIME);
    m.dto = num(c, G::DEALING_TIME_OUT);
    m.cfp = cardOf(c, G::CARD_FIRST_PLAY);
    return m;
}

DanhBaiMessage MessageParser::danhBai(const Json& c) {
    // The values fill the struct by position, here and in the other braced returns. Their order
    // must follow the fields in Messages.h, since two swapped ints would compile without a word.
    return {num(c, G::PLAYER_NO),
            num(c, G::NEXT_PLAYER),
            num(c, K::NEXT_ACTION),
            cardOf(c, G::CARDS),
            num(c, K::BAO),
            numOr(c, G::TIME_OUT, -1),
            error(c)};
}

AnMessage MessageParser::an(const Json& c) {
    // Two cards by their places: the own one, the one eaten.
    const Json& lc = wire::member(c, G::LIST_CARDS);
    // Each card is read from its own place, so an unreadable first card leaves kNoCard there and
    // the second one stays second.
    return {{card(wire::element(lc, 0)), card(wire::element(lc, 1))},
            num(c, G::PLAYER_NO),
            num(c, K::PREVIOUSPLAYER),
            num(c, K::NEXT_ACTION),
            num(c, K::BAO),
            num(c, G::NEXT_PLAYER),
            flag(c, K::ISCHAN),
            error(c)};
}

BocNocMessage MessageParser::bocNoc(const Json& c) {
    return {cardOf(c, G::CARDS),
            num(c, G::PLAYER_NO),
            num(c, G::NEXT_PLAYER),
            num(c, K::NEXT_ACTION),
            num(c, G::REMAIN_CARDS_FOR_TAKING),
            numOr(c, G::TIME_OUT, -1),
            flag(c, K::END_MATCH),
            flag(c, K::GA_NHAI),
            error(c)};
}

DuoiMessage MessageParser::duoi(const Json& c) {
    return {num(c, K::NEXT_ACTION), num(c, G::PLAYER_NO), num(c, G::NEXT_PLAYER),
            cardOf(c, G::CARDS), error(c)};
}

TraCuaMessage MessageParser::traCua(const Json& c) {
    return {num(c, G::PLAYER_NO),      cardOf(c, G::CARDS),    num(c, K::CARD_RECEIVER),
            num(c, G::NEXT_PLAYER),    num(c, K::NEXT_ACTION), num(c, K::BAO),
            numOr(c, G::TIME_OUT, -1), flag(c, K::END_MATCH),  error(c)};
}

ChiuMessage MessageParser::chiu(const Json& c) {
    // The first value is the single card in play; the list after it is held to kChiuCards entries.
    return {cardOf(c, G::CARDS),           cardsOf(c, G::LIST_CARDS, kChiuCards, "Chắn chíu"),
            num(c, G::PLAYER_NO),          num(c, K::NGUOI_BI_CHIU),
            num(c, K::NEXT_ACTION),        num(c, G::NEXT_PLAYER),
            num(c, K::NGUOI_DUOC_TRA_CUA), error(c)};
}

GaNhaiMessage MessageParser::gaNhai(const Json& c) {
    GaNhaiMessage m;
    // This list has no cap on its length, unlike the player lists read through firstRecords. The
    // amount in a record comes from GA_COIN, while the message's own amount below comes from COIN.
    for (const Json& r : wire::arrayOrEmpty(c, K::LIST_USER_VAO_GA))
        m.luvg.push_back({wire::numberOrNaN(r, G::USER_ID), amount(r, K::GA_COIN)});
    m.msgg = text(c, K::MESSAGE_VAO_GA);
    m.c = amount(c, G::COIN);
    m.tvg = num(c, K::TYPE_VAO_GA);
    return m;
}

UserLeaveMessage MessageParser::userLeave(const Json& c) {
    // No error text is read for this message, so checkValid lets it through.
    return {num(c, G::PLAYER_NO), num(c, G::NEXT_PLAYER), num(c, K::NEXT_ACTION),
            flag(c, K::END_MATCH)};
}

UserUMessage MessageParser::userU(const Json& c) {
    UserUMessage m;
    // The whole hand and the cards of the ù are two separate lists, each held to kMaxWinningHand.
    m.lc = cardsOf(c, G::LIST_CARDS, kMaxWinningHand, "Chắn winning hand");
    m.pn = num(c, G::PLAYER_NO);
    for (const Json& code : wire::arrayOrEmpty(c, K::CUOC_SAC_LIST))
        m.csl.push_back(wire::int32Wrapped(code));
    m.cbu = cardsOf(c, K::CAP_BAI_U, kMaxWinningHand, "Chắn ù cards");
    m.ty = num(c, G::TYPE);
    return m;
}

XemNocMessage MessageParser::xemNoc(const Json& c) {
    // The pile may hold up to a full deck, so the cap is kDeck and not a hand's size.
    return {cardsOf(c, G::LIST_CARDS, kDeck, "Chắn pile"), num(c, G::PLAYER_NO)};
}

BoChiuMessage MessageParser::boChiu(const Json& c) {
    return {num(c, G::NEXT_PLAYER), num(c, K::NEXT_ACTION), num(c, G::PLAYER_NO),
            flag(c, K::END_MATCH)};
}

ChonNocMessage MessageParser::chonNoc(const Json& c) {
    // Only five groups lie on the table: a number outside them picks the nearest.
    ChonNocMessage m{std::clamp(num(c, K::CHOSE_GROUP), 1, 5), cardOf(c, G::CARD_FIRST_PLAY),
                     num(c, G::PLAYER_GO_FIRST), num(c, K::NEXT_ACTION), std::nullopt};
    // rct is set only from a real number, so a message without the count can be told from one that
    // says 0 cards remain.
    if (wire::member(c, G::REMAIN_CARDS_FOR_TAKING).is_number())
        m.rct = num(c, G::REMAIN_CARDS_FOR_TAKING);
    return m;
}

HaveUserUMessage MessageParser::haveUserU(const Json& c) {
    // A refusal read here takes its own way: checkValid sends its text to claimRefused instead of
    // moveRefused.
    return {wire::numberOrNaN(c, G::USER_ID), cardOf(c, G::CARDS), flag(c, K::IS_U_CUA_CHI),
            error(c), numOr(c, G::TIME_OUT, -1)};
}

TotalCoinChickenMessage MessageParser::totalCoinChicken(const Json& c) {
    return {amount(c, K::GA_COIN)};
}

ChuaTronBaiMessage MessageParser::chuaTronBai(const Json& c) {
    return {text(c, K::MESSAGE), wire::numberOrNaN(c, G::USER_ID)};
}

// Reads the state of a table already in play. Limits apply at each level: kMaxPlayers players,
// kMaxHand groups for a player and kMaxGroup cards in a group, so an oversized message cannot grow
// the result past them.
GameDataMessage MessageParser::gameData(const Json& c) {
    GameDataMessage m;
    const Json& mt = wire::member(c, G::MATCH_DATA);
    if (mt.is_array())
        m.mt = firstRecords(mt, kMaxPlayers, [](const Json& r) {
            SnapshotPlayer p;
            p.uid = wire::numberOrNaN(r, G::USER_ID);
            p.pn = num(r, G::PLAYER_NO);
            p.pos = num(r, G::POSITION);
            p.pst = num(r, G::PLAYER_STATUS);
            // The count is held between 0 and kMaxHand: -3 becomes 0 and a larger number becomes
            // kMaxHand. The cast is needed because std::clamp takes its three arguments in one
            // type.
            p.sc = std::clamp(num(r, K::SIZE_CARDS), 0, static_cast<int>(kMaxHand));
            p.b = num(r, K::BAO);
            p.ccl = firstRecords(wire::member(r, K::CHAN_CA_LIST), kMaxHand, [](const Json& g) {
                return cards(g, kMaxGroup, "Chắn eaten group");
            });
            // A lane can grow well past a hand during play, so its cap is the deck.
            p.bct = cardsOf(r, K::BAI_CUA_CHI, kDeck, "Chắn lane");
            return p;
        });
    m.rct = num(c, G::REMAIN_CARDS_FOR_TAKING);
    m.gc = amount(c, K::GA_COIN);
    m.st = text(c, K::START_MATCH_TIME);
    return m;
}

ReconnectMessage MessageParser::reconnect(const Json& c) {
    ReconnectMessage m;
    // The table and the player's own part lie side by side in one object, so the same content is
    // read twice: first by gameData, then for the keys below.
    m.table = gameData(c);
    m.lc = cardsOf(c, G::LIST_CARDS, kMaxHand, "Chắn returning hand");
    // CARDS holds one card here, while the returning hand comes from LIST_CARDS; without a
    // readable card c is kNoCard.
    m.c = cardOf(c, G::CARDS);
    m.np = num(c, G::NEXT_PLAYER);
    m.na = num(c, K::NEXT_ACTION);
    m.to = numOr(c, G::TIME_OUT, -1);
    // The table is read even when an error text is present, so the caller must look at em before
    // using the rest.
    m.em = error(c);
    return m;
}

}  // namespace danhchan
