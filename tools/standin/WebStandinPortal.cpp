/*
 * Answers the portal's web commands from a JSON file loaded once, and keeps what players change
 * afterwards in memory. A command should pass handles() before it reaches answer(), which serves
 * the public ones, checks the sender and hands the rest to a helper that returns the finished
 * reply text. Helpers look people up through player(), where accounts come before the portal's own
 * players, and read or move gold through coin() and credit(). Friends, requests, messages and
 * profile edits sit in one State per user id. No method here takes a lock, so threads that share
 * an object must call it one at a time.
 */
#include "WebStandinPortal.h"

#include "AccountStandin.h"
#include "FileText.h"
#include "SharedCoins.h"
#include "runtime/core/Json.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace standin {

namespace {

using nlohmann::json;

// The commands answer with status 1 for success and 0 for refusal. Data defaults to an empty
// array, so a reply without rows still carries the key.
std::string reply(int status, const std::string& message, json data = json::array()) {
    return json{{"status", status}, {"message", message}, {"data", std::move(data)}}.dump();
}

// A refusal keeps the full reply shape: failure("x") gives {"data":[],"message":"x","status":0}.
std::string failure(const std::string& message) {
    return reply(0, message);
}

// A user id of the form, or none: digits only, as the client writes them.
std::optional<int64_t> idOf(const std::string& text) {
    // Eighteen digits at most keep stoll from overflowing: 999999999999999999 fits in 64 bits,
    // while some 19-digit numbers do not. A sign is refused too, so a result is never negative,
    // but "0" passes and callers that need a positive value test for it.
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

// Reads a field as text whichever way the JSON writes it: 42 and "42" both give "42". A missing
// key, null, a boolean, an array or an object gives "", so callers need no checks of their own.
std::string text(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return "";
    const auto& v = object.at(key);
    return v.is_string() ? v.get<std::string>() : v.is_number() ? v.dump() : "";
}

// The counterpart of text(): 42 and "42" both give 42, and a fraction loses its decimals. A
// missing key or a string that idOf() refuses, such as "12a", gives 0, which the callers treat as
// "no id".
int64_t number(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    const auto& v = object.at(key);
    if (v.is_number()) return v.get<int64_t>();
    return v.is_string() ? idOf(v.get<std::string>()).value_or(0) : 0;
}

// Lower case of ASCII letters, for a search that ignores case (Vietnamese letters stay).
std::string folded(std::string s) {
    // In UTF-8 the bytes of letters outside ASCII lie above 'Z', so working byte by byte cannot
    // damage them.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// "ddMMyyyyHHmmss" in local time, minutes before now.
std::string dateBefore(int64_t minutes) {
    const auto now = std::chrono::system_clock::now() - std::chrono::minutes(minutes);
    const std::time_t at = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r fills this function's own struct, where localtime would share a static one
    // between threads.
    localtime_r(&at, &local);
    char out[32];
    std::strftime(out, sizeof out, "%d%m%Y%H%M%S", &local);
    return out;
}

// "1.234.567" for the messages.
std::string grouped(double amount) {
    std::string digits = std::to_string(static_cast<int64_t>(std::llround(amount)));
    // Works from the right end, so a dot put in does not shift the places still to come: 1234567
    // becomes 1234.567 at 4, then 1.234.567 at 1, and the next step, -2, ends the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ".");
    return digits;
}

// A scratch card's serial or code: 6 to 20 letters and digits.
bool cardPart(const std::string& s) {
    // The lambda takes unsigned char because isalnum is undefined for negative values, which the
    // bytes of non-ASCII text can be where char is signed.
    return s.size() >= 6 && s.size() <= 20 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
}

constexpr const char* NOT_SIGNED_IN = "Bạn cần đăng nhập lại.";
constexpr const char* NO_PLAYER = "Không tìm thấy người chơi.";

}  // namespace

// Loads the players and guilds before the accounts' states, since the messages below look their
// senders up with player().
WebStandinPortal::WebStandinPortal(const std::filesystem::path& portalFile,
                                   const AccountStandin& accounts,
                                   std::filesystem::path sharedCoinsFile)
    : accounts_(accounts), sharedCoinsFile_(std::move(sharedCoinsFile)) {
    // Text that does not parse counts as an empty object, which leaves the portal without content
    // instead of failing the start.
    const json data = runtime::tryParseJson(readFile(portalFile)).value_or(json::object());
    // value() throws on JSON that is not an object, so a file holding, say, a bare list must stop
    // here.
    if (!data.is_object()) return;
    // Entries without a positive uid are dropped, and of two with the same uid the later one
    // stays. As 0 is never a key, looking up a missing id finds nothing; the guilds below follow
    // the same rule.
    for (const auto& p : data.value("players", json::array()))
        if (number(p, "uid") > 0) players_[number(p, "uid")] = p;
    for (const auto& g : data.value("guilds", json::array()))
        if (number(g, "assid") > 0) guilds_[number(g, "assid")] = g;
    // Articles stay as raw JSON; articleRow() shapes them for each reply, so their dates are
    // worked out afresh.
    events_ = data.value("events", json::array());
    news_ = data.value("news", json::array());
    // A named copy, because items() refers to the object it walks and a temporary would be gone
    // before the loop body runs.
    const json states = data.value("accounts", json::object());
    for (const auto& [id, a] : states.items()) {
        // The keys are user ids written as strings; one that is not all digits, or whose value is
        // no object, is skipped.
        const auto uid = idOf(id);
        if (!uid || !a.is_object()) continue;
        State& s = states_[*uid];
        for (const auto& f : a.value("friends", json::array()))
            if (f.is_number_integer()) s.friends.push_back(f.get<int64_t>());
        for (const auto& q : a.value("requests", json::array()))
            s.requests.push_back({number(q, "uid"), text(q, "messagecontent")});
        for (const auto& m : a.value("messages", json::array())) {
            // Ids count up over all accounts, so no two messages share one. The date is fixed
            // here, at load, unlike an article's. The file's order is kept and sendMessage()
            // inserts at the front, so the file should list the newest first.
            Message message{++messageSerial_,        text(m, "n"),
                            text(m, "avatar"),       text(m, "t"),
                            text(m, "body"),         dateBefore(number(m, "minutesAgo")),
                            number(m, "isread") != 0};
            // A known "from" takes the place of the written name and avatar. Without one, number()
            // gives 0, player() finds nobody and the file's own "n" and "avatar" stay.
            if (const auto from = player(number(m, "from"))) {
                message.sender = text(*from, "nickname");
                message.avatar = text(*from, "avatar");
            }
            s.messages.push_back(std::move(message));
        }
    }
}

// Must agree with the branches of answer(): a name added here without a branch there would run to
// its end and be treated as a guild invitation.
bool WebStandinPortal::handles(const std::string& api) const {
    static const std::set<std::string> names = {"userinfo",
                                                "chuyengold_getmaxgold",
                                                "transfergold",
                                                "useCard",
                                                "naptien",
                                                "getListFriend",
                                                "searchFriend",
                                                "sendaddfriend",
                                                "getlistaddfriendmessage",
                                                "answeraddfriendmessage",
                                                "getuserfromfacebook",
                                                "messages",
                                                "message",
                                                "notreadmess",
                                                "sendofflinemessagetouser",
                                                "sendmessageinvitejoinassociation",
                                                "listevent",
                                                "listnews",
                                                "getEventDetail",
                                                "association",
                                                "updateprofile",
                                                "updateInstallationId",
                                                "addAdword"};
    return names.count(api) > 0;
}

// ---- Players ----

bool WebStandinPortal::isAccount(int64_t uid) const {
    return accounts_.record(uid).has_value();
}

// Builds one shape for both kinds of people, with an account winning over a portal player of the
// same uid. The account's fields come from its record, with defaults where a key is missing.
std::optional<json> WebStandinPortal::player(int64_t uid) const {
    if (uid <= 0) return std::nullopt;
    if (const auto record = accounts_.record(uid)) {
        json p = {{"uid", uid},
                  {"puid", uid},
                  {"nickname", text(*record, "nick")},
                  {"status", "Online"},
                  {"gamename", ""},
                  {"roomname", ""},
                  {"avatar", text(*record, "avatar")},
                  {"assid", number(*record, "assid")},
                  {"gender", record->contains("gender") ? number(*record, "gender") : 1},
                  {"cat_user", record->contains("cat_user") ? number(*record, "cat_user") : 2},
                  {"time", text(*record, "time").empty() ? "0 giờ" : text(*record, "time")},
                  {"vippoint", "0"},
                  {"birth", text(*record, "birth")},
                  {"fullname", text(*record, "fullname")},
                  {"email", text(*record, "email")},
                  {"phone", text(*record, "phone")}};
        // Edits from updateprofile lie over the record, which this class only reads. They are
        // stored under the same keys as above, so each replaces the record's value.
        if (const auto s = states_.find(uid); s != states_.end())
            for (const auto& [key, value] : s->second.profile.items())
                p[key] = value;
        return p;
    }
    // A portal player is returned as the file has it; missing fields stay missing and read as ""
    // or 0 through text() and number().
    const auto found = players_.find(uid);
    if (found == players_.end()) return std::nullopt;
    return found->second;
}

// Accounts come first, and a portal player whose uid is also an account's is left out, so that uid
// is not listed a second time.
std::vector<json> WebStandinPortal::everyone() const {
    std::vector<json> all;
    for (const auto& record : accounts_.records())
        if (const auto p = player(number(record, "uid"))) all.push_back(*p);
    for (const auto& [uid, p] : players_)
        if (!isAccount(uid)) all.push_back(p);
    return all;
}

// A receiver as the client names one: a user id, an account code or a nick.
std::optional<int64_t> WebStandinPortal::resolve(const std::string& who) const {
    // A number that is a known uid wins. Any other text, including digits that match no uid, is
    // compared whole and case-sensitively with nicks and codes; the first match in everyone()'s
    // order is taken.
    if (const auto id = idOf(who); id && player(*id)) return id;
    for (const auto& p : everyone())
        if (text(p, "nickname") == who || text(p, "puid") == who) return number(p, "uid");
    return std::nullopt;
}

// Looks in order at the balances changed in memory, the shared coins file, the account's record
// and the portal player's "gold"; an unknown uid has 0.
double WebStandinPortal::coin(int64_t uid) const {
    if (const auto moved = coins_.find(uid); moved != coins_.end()) return moved->second;
    if (const auto record = accounts_.record(uid))
        return sharedCoin(sharedCoinsFile_, uid).value_or(coinOf(record->value("coin", json())));
    const auto p = players_.find(uid);
    return p == players_.end() ? 0 : coinOf(p->second.value("gold", json()));
}

// An account's gold lives in the coins file the game servers play on, when there is one.
void WebStandinPortal::credit(int64_t uid, double delta) {
    // What gets stored is the new balance, not the difference, so the present one is read first.
    const double now = coin(uid) + delta;
    // An account with a coins file must not get an entry in coins_: coin() looks there first and
    // would no longer see what the file says.
    if (isAccount(uid) && !sharedCoinsFile_.empty())
        mergeSharedCoins(sharedCoinsFile_, {{uid, now}});
    else
        coins_[uid] = now;
}

// Creates an empty state on first use, so callers need no check. Const methods such as player()
// have to use find() instead.
WebStandinPortal::State& WebStandinPortal::state(int64_t uid) {
    return states_[uid];
}

// The player's own fields plus the balance and guild name. A player without a guild has assid 0,
// which is never a key of guilds_, so the name is "".
json WebStandinPortal::friendRow(int64_t uid) const {
    json row = player(uid).value_or(json::object());
    row["gold"] = coin(uid);
    const auto g = guilds_.find(number(row, "assid"));
    row["assname"] = g == guilds_.end() ? "" : text(g->second, "Name");
    return row;
}

// The same data as player() under the names this command uses: "nickname" goes out as "nick" and
// "email" as "pemail".
std::string WebStandinPortal::profileReply(int64_t uid) const {
    const auto p = player(uid);
    if (!p) return failure(NO_PLAYER);
    const auto g = guilds_.find(number(*p, "assid"));
    // An assid that names no loaded guild goes out as 0 with an empty name, where friendRow()
    // leaves the number as it is.
    const json row = {{"uid", uid},
                      {"puid", number(*p, "puid")},
                      {"nick", text(*p, "nickname")},
                      {"gold", coin(uid)},
                      {"cat_user", number(*p, "cat_user")},
                      {"assid", g == guilds_.end() ? 0 : g->first},
                      {"assname", g == guilds_.end() ? "" : text(g->second, "Name")},
                      {"birth", text(*p, "birth")},
                      {"pemail", text(*p, "email")},
                      {"phone", text(*p, "phone")},
                      {"isInfoUpdated", "1"},
                      {"gender", number(*p, "gender")},
                      {"avatar", text(*p, "avatar")},
                      {"fullname", text(*p, "fullname")},
                      {"time", text(*p, "time")},
                      {"vippoint", text(*p, "vippoint")}};
    return reply(1, "", json::array({row}));
}

// ---- Gold ----

std::string WebStandinPortal::balanceReply(int64_t caller, const WebStandin::Request& r) const {
    // An empty receiver is accepted; one that is given must resolve, though the balance returned
    // is the caller's either way.
    const std::string receiver = r.field("uidreceive");
    // The menu asks its own balance naming itself as the receiver.
    if (!receiver.empty() && !resolve(receiver)) return failure("Tài khoản nhận không tồn tại.");
    return reply(1, "", json::array({{{"currentgold", coin(caller)}, {"maxgold", MAX_TRANSFER}}}));
}

std::string WebStandinPortal::transfer(int64_t caller, const WebStandin::Request& r) {
    const auto to = resolve(r.field("uidreceive"));
    if (!to) return failure("Tài khoản nhận không tồn tại.");
    if (*to == caller) return failure("Bạn không thể chuyển gold cho chính mình.");
    // idOf() already refuses "-5" and "1.5"; the test after it catches "0".
    const auto amount = idOf(r.field("transgold"));
    if (!amount || *amount <= 0) return failure("Số gold không hợp lệ.");
    const double gold = static_cast<double>(*amount);
    if (gold > MAX_TRANSFER)
        return failure("Bạn chỉ được chuyển tối đa " + grouped(MAX_TRANSFER) + " gold.");
    // Sending the whole balance is allowed. All checks come before the first credit(), so a
    // refused transfer moves nothing.
    if (gold > coin(caller)) return failure("Bạn không đủ gold để chuyển.");
    credit(caller, -gold);
    credit(*to, gold);
    return reply(1, "Chuyển gold thành công.", json::array({{{"currentgold", coin(caller)}}}));
}

// Serves two commands that differ only in the name of the field holding the card's code.
std::string WebStandinPortal::useCard(int64_t caller, const WebStandin::Request& r) {
    const bool host = r.apiName == "naptien";
    const std::string serial = r.field("serial"), code = r.field(host ? "code" : "cardnumber");
    if (!cardPart(serial) || !cardPart(code)) return failure("Số seri hoặc mã thẻ không đúng.");
    // insert() tests and records in one step, after the format check, so malformed cards are not
    // remembered. The "|" cannot occur in either part, which keeps ABCDEF1 with 234567 apart from
    // ABCDEF with 1234567. The set is shared, so a card one account used is refused to the others.
    if (!usedCards_.insert(serial + "|" + code).second) return failure("Thẻ này đã được sử dụng.");
    credit(caller, CARD_GOLD);
    return reply(1,
                 "Nạp thẻ thành công. Tài khoản của bạn được cộng " + grouped(CARD_GOLD) + " Gold.",
                 json::array({{{"gold", CARD_GOLD}, {"currentgold", coin(caller)}}}));
}

// ---- Friends ----

std::string WebStandinPortal::search(int64_t caller, const WebStandin::Request& r) const {
    // The key arrives as a byte string and must be decoded before folding, or it could not be
    // compared with the nicks.
    const std::string key = folded(AccountStandin::fromByteString(r.field("key")));
    const bool byLetter = r.field("type") == "1";
    json rows = json::array();
    for (const auto& p : everyone()) {
        const int64_t uid = number(p, "uid");
        const std::string nick = folded(text(p, "nickname"));
        // Type "1" wants nicks that begin with the key, and an empty key finds none. Otherwise the
        // key may stand anywhere in the nick or equal the whole account code: "an" finds "Lan",
        // but "12" does not find the code 123.
        const bool hit = byLetter ? !key.empty() && nick.rfind(key, 0) == 0
                                  : nick.find(key) != std::string::npos || text(p, "puid") == key;
        if (hit && uid != caller) rows.push_back(friendRow(uid));
    }
    if (rows.empty()) return failure("Không tìm thấy người chơi nào.");
    return reply(1, "", rows);
}

std::string WebStandinPortal::addFriend(int64_t caller, int64_t to, const std::string& message) {
    const auto other = player(to);
    if (!other) return failure(NO_PLAYER);
    const std::string nick = text(*other, "nickname");
    if (to == caller) return failure("Bạn không thể kết bạn với chính mình.");
    State& mine = state(caller);
    // Tested before anything is stored, so a friend cannot be sent another request.
    if (std::count(mine.friends.begin(), mine.friends.end(), to))
        return failure(nick + " đã là bạn của bạn.");
    // A request of the other one waiting here: this is the answer to it.
    const bool asked = std::any_of(mine.requests.begin(), mine.requests.end(),
                                   [&](const FriendRequest& q) { return q.from == to; });
    // Players of the portal who are no account here take every request at once.
    if (asked || !isAccount(to)) {
        // befriend() also removes the request that was waiting, so it cannot be answered a second
        // time.
        befriend(caller, to);
        return reply(
            1, asked ? "Bạn và " + nick + " đã là bạn bè." : nick + " đã đồng ý kết bạn với bạn.");
    }
    // One request per sender waits at the receiver. A repeat gets the same success reply, but the
    // first message is kept.
    auto& theirs = state(to).requests;
    if (std::none_of(theirs.begin(), theirs.end(),
                     [&](const FriendRequest& q) { return q.from == caller; }))
        theirs.push_back({caller, message});
    return reply(1, "Đã gửi lời mời kết bạn tới " + nick + ".");
}

std::string WebStandinPortal::answerRequest(int64_t caller, int64_t from, bool accept) {
    // The request goes whatever the answer is, and the number removed tells whether there was one.
    // A second answer therefore finds nothing and is refused.
    const bool had = std::erase_if(state(caller).requests,
                                   [&](const FriendRequest& q) { return q.from == from; }) > 0;
    const auto other = player(from);
    if (!had || !other) return failure("Lời mời kết bạn này không còn.");
    const std::string nick = text(*other, "nickname");
    if (!accept) return reply(1, "Bạn đã từ chối lời mời kết bạn của " + nick + ".");
    befriend(caller, from);
    return reply(1, "Bạn và " + nick + " đã là bạn bè.");
}

void WebStandinPortal::befriend(int64_t a, int64_t b) {
    // Runs for (a, b) and then (b, a), so friendship always holds both ways. The find keeps a
    // friend from being listed twice.
    for (auto [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
        auto& list = state(one).friends;
        if (std::find(list.begin(), list.end(), other) == list.end()) list.push_back(other);
        // Done for both sides, so requests that crossed each other are both cleared.
        std::erase_if(state(one).requests, [&](const FriendRequest& q) { return q.from == other; });
    }
}

// ---- Messages ----

std::string WebStandinPortal::sendMessage(int64_t from, int64_t to, const std::string& title,
                                          const std::string& body) {
    // Both ends must be known people. The sender's nick and avatar are copied into the message, so
    // it keeps them as they were when it was sent.
    const auto sender = player(from);
    if (!player(to) || !sender) return failure(NO_PLAYER);
    if (body.empty()) return failure("Nội dung tin nhắn trống.");
    // Goes in at the front, as the inbox is listed newest first, and starts unread.
    state(to).messages.insert(state(to).messages.begin(),
                              Message{++messageSerial_, text(*sender, "nickname"),
                                      text(*sender, "avatar"), title, body, dateBefore(0), false});
    return reply(1, "Đã gửi tin nhắn tới " + text(*player(to), "nickname") + ".");
}

// ---- Notice board and guilds ----

json WebStandinPortal::articleRow(const json& a, const std::string& baseUrl) const {
    // The date is counted back from the moment of the reply, so an article with minutesAgo 90
    // always looks an hour and a half old. A page "rules" becomes baseUrl + "/pages/rules.html".
    return {{"id", number(a, "id")},
            {"title", text(a, "title")},
            {"cdate", dateBefore(number(a, "minutesAgo"))},
            {"url", baseUrl + "/pages/" + text(a, "page") + ".html"},
            {"summary", text(a, "summary")},
            {"avatarurl", text(a, "avatarurl")}};
}

// An empty list is still a success with no rows, unlike an empty inbox or search, which answer
// status 0.
std::string WebStandinPortal::articles(const json& list, const std::string& baseUrl) const {
    json rows = json::array();
    for (const auto& a : list)
        rows.push_back(articleRow(a, baseUrl));
    return reply(1, "", rows);
}

std::string WebStandinPortal::guild(const std::string& id) const {
    const auto assid = idOf(id);
    // An id that is not a number ends up at end() just like an unknown one, so both get the same
    // refusal.
    const auto g = assid ? guilds_.find(*assid) : guilds_.end();
    if (g == guilds_.end()) return failure("Bang hội không tồn tại.");
    // A copy, because the reply replaces the owner's uid with a nick and guilds_ must keep the uid
    // for the next call.
    json card = g->second;
    const auto owner = player(number(card, "owner"));
    card["OwnerNickName"] = owner ? text(*owner, "nickname") : "";
    card.erase("owner");
    return reply(1, "", json::array({card}));
}

void WebStandinPortal::updateProfile(int64_t caller, const WebStandin::Request& r) {
    auto& profile = state(caller).profile;
    // Stores one form field under the key player() uses. An empty or absent field leaves the old
    // value, so an update may send only what changed. The flag chooses the decoding: byte string
    // for the full name, unescaping for the rest.
    const auto keep = [&](const char* field, const char* key, bool bytes) {
        const std::string value = r.field(field);
        if (value.empty()) return;
        profile[key] =
            bytes ? AccountStandin::fromByteString(value) : AccountStandin::unescape(value);
    };
    keep("fullname", "fullname", true);
    keep("birth", "birth", false);
    keep("email", "email", false);
    keep("phone", "phone", false);
    // Tests that a number was sent, not its value, so gender 0 is stored too.
    if (const auto g = idOf(r.field("gender")); g && !r.field("gender").empty())
        profile["gender"] = *g;
}

// ---- Commands ----

std::string WebStandinPortal::answer(const WebStandin::Request& r, int64_t caller,
                                     const std::string& baseUrl) {
    const std::string& api = r.apiName;
    // The commands from here to the sender check need no signed-in account, so their branches must
    // stay above it.
    if (api == "listevent") return articles(events_, baseUrl);
    if (api == "listnews") return articles(news_, baseUrl);
    if (api == "getEventDetail") {
        // Ids are compared as text, so the file may write them as numbers or strings. Events are
        // searched first and win over a news item with the same id.
        for (const auto* list : {&events_, &news_})
            for (const auto& a : *list)
                if (text(a, "id") == r.field("articleid"))
                    return reply(1, "", json::array({articleRow(a, baseUrl)}));
        return failure("Bài viết không tồn tại.");
    }
    if (api == "association") return guild(r.has("assid") ? r.field("assid") : r.field("id"));
    if (api == "updateInstallationId" || api == "addAdword") return reply(1, "");

    // The rest acts for a signed-in account, which every field naming the sender must name.
    const bool someoneElse = std::any_of(r.fields.begin(), r.fields.end(), [&](const auto& f) {
        // Compared as text with the caller's id, so "042" does not pass for 42. Fields that name
        // someone else, such as uidget and uidreceive, are not looked at.
        return (f.first == "uid" || f.first == "uidsend") && f.second != std::to_string(caller);
    });
    // A caller of 0 or less is nobody signed in. Everything below relies on a positive caller when
    // it calls state().
    if (caller <= 0 || someoneElse) return failure(NOT_SIGNED_IN);
    if (api == "userinfo") {
        const auto id = idOf(r.field("uidget"));
        return id ? profileReply(*id) : failure(NO_PLAYER);
    }
    if (api == "chuyengold_getmaxgold") return balanceReply(caller, r);
    if (api == "transfergold") return transfer(caller, r);
    if (api == "useCard" || api == "naptien") return useCard(caller, r);
    if (api == "updateprofile") {
        updateProfile(caller, r);
        return reply(1, "Cập nhật thông tin thành công.");
    }
    if (api == "getListFriend") {
        json rows = json::array();
        // A friend whose uid no longer belongs to anyone is left out of the list but stays stored.
        for (int64_t uid : state(caller).friends)
            if (player(uid)) rows.push_back(friendRow(uid));
        return reply(1, rows.empty() ? "Bạn chưa có bạn bè nào." : "", rows);
    }
    if (api == "getuserfromfacebook") return reply(1, "");  // nobody plays through Facebook here
    if (api == "searchFriend") return search(caller, r);
    if (api == "sendaddfriend") {
        const auto to = idOf(r.field("uidreceive"));
        return to ? addFriend(caller, *to, r.field("messsend")) : failure(NO_PLAYER);
    }
    if (api == "getlistaddfriendmessage") {
        json rows = json::array();
        for (const auto& q : state(caller).requests)
            if (const auto p = player(q.from))
                rows.push_back({{"uid", q.from},
                                {"nickname", text(*p, "nickname")},
                                {"messagecontent", q.text},
                                {"avatar", text(*p, "avatar")}});
        return reply(1, "", rows);
    }
    if (api == "answeraddfriendmessage") {
        const auto from = idOf(r.field("uidreceive"));
        // Only status "1" accepts; any other value, even an empty one, declines and removes the
        // request.
        return from ? answerRequest(caller, *from, r.field("status") == "1") : failure(NO_PLAYER);
    }
    if (api == "messages") {
        json rows = json::array();
        // The list carries no bodies: "t" is the title here, while in the reply to "message" the
        // same key holds the body.
        for (const auto& m : state(caller).messages)
            rows.push_back({{"id", m.id},
                            {"n", m.sender},
                            {"t", m.title},
                            {"cdate", m.cdate},
                            {"isread", m.read ? 1 : 0}});
        if (rows.empty()) return failure("Bạn chưa có tin nhắn nào.");
        return reply(1, "", rows);
    }
    if (api == "message") {
        // Only the caller's own inbox is searched, so another account's message id counts as not
        // found. The loop variable is a reference so that the read mark reaches the stored
        // message.
        for (auto& m : state(caller).messages)
            if (std::to_string(m.id) == r.field("messid")) {
                m.read = true;
                return reply(1, "",
                             json::array({{{"id", m.id},
                                           {"n", m.sender},
                                           {"t", m.body},
                                           {"cdate", m.cdate},
                                           {"avatar", m.avatar}}}));
            }
        return failure("Tin nhắn không tồn tại.");
    }
    if (api == "notreadmess") {
        const auto& inbox = state(caller).messages;
        const auto unread =
            std::count_if(inbox.begin(), inbox.end(), [](const Message& m) { return !m.read; });
        // The count travels in the message text, for example "3", and the data stays empty.
        return reply(1, std::to_string(unread));
    }
    if (api == "sendofflinemessagetouser") {
        const auto to = idOf(r.field("uidreceive"));
        return to ? sendMessage(caller, *to, "Tin nhắn", r.field("messsend")) : failure(NO_PLAYER);
    }
    // sendmessageinvitejoinassociation
    const auto me = player(caller);
    // Reached by elimination, for the last name handles() accepts. The guild is the caller's own;
    // with assid 0 or an unknown guild the lookup ends at end() and the invitation is refused.
    const auto g = me ? guilds_.find(number(*me, "assid")) : guilds_.end();
    if (g == guilds_.end()) return failure("Bạn chưa có bang hội.");
    const auto to = idOf(r.field("uidreceive"));
    if (!to) return failure(NO_PLAYER);
    // An invitation is an ordinary message with the guild's name in its title, so sendMessage()
    // refuses an empty text or unknown receiver here too.
    return sendMessage(caller, *to, "Mời gia nhập bang " + text(g->second, "Name"),
                       r.field("messsend"));
}

}  // namespace standin
