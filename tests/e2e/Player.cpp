#include "e2e/Player.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <thread>

namespace e2e {

namespace {

// Colours the screens are drawn with (the generated pictures and the drawn controls).
constexpr uint32_t LOGIN_GREEN = 0x2E7D32;    // login button, settings "Đồng Ý", "Kết quả"
constexpr uint32_t WHITE = 0xFFFFFF;          // text inputs, card faces
constexpr uint32_t CLOSE_RED = 0xB3261E;      // a notice's "Đóng"
constexpr uint32_t TILE_TIENLEN = 0xC0392B;   // the menu tile of Tiến lên
constexpr uint32_t TILE_SAMLOC = 0xD35400;    // the menu tile of Sâm lốc
constexpr uint32_t TILE_MAUBINH = 0x2980B9;   // the menu tile of Mậu binh
constexpr uint32_t TILE_TAIXIU = 0xB7950B;    // the menu tile of Tài xỉu
constexpr uint32_t TILE_LIENG = 0x16A085;     // the menu tile of Liêng
constexpr uint32_t TILE_XITO = 0x8E44AD;      // the menu tile of Xì tố
constexpr uint32_t TILE_CHAN = 0x6D4C41;       // the menu tile of Chắn
constexpr uint32_t TILE_PHOM = 0x27AE60;      // the menu tile of Phỏm
constexpr uint32_t GROUP_GOLD = 0xE8B04A;     // the lobby's chosen room group
constexpr uint32_t BOARD_ROW = 0x1B3358;      // a lobby board row
constexpr uint32_t FELT = 0x327352;           // the table
constexpr uint32_t CHAN_FELT = 0x4D7558;      // Chắn's table
constexpr uint32_t CHAN_FACE = 0xFBF1D3;      // a Chắn card's face
constexpr uint32_t CHAN_FAN_NAME = 0xFFF6DC;  // the strip naming a fanned card
constexpr Area CHAN_HAND{455, 330, 360, 300};  // the own fan
// The own fan's centre and the radius of the taps, a little inside the cards' outer ends.
constexpr int CHAN_FAN_X = 636, CHAN_FAN_Y = 517, CHAN_FAN_TAP = 140;
// Faces enough for the own fan of twenty cards, or of the fewer left after eats.
constexpr int CHAN_FAN_FACES = 20000;
constexpr Area LIENG_OWN_CARDS{700, 540, 280, 170};  // the own two cards at Liêng
constexpr Area CHAN_DRAW{355, 280, 105, 60};   // "Bốc" on the pile
constexpr Area CHAN_PASS{170, 626, 150, 68};   // "Dưới"
constexpr Area CHAN_EAT{895, 626, 150, 68};    // "Ăn", and "Đánh" in its place
constexpr uint32_t CHAN_CUOC = 0xF3E2B3;       // the board of the winner's declared cước
constexpr Area CHAN_CUOC_BOARD{350, 25, 580, 190};
constexpr Area CHAN_WINNER_ROWS{500, 262, 410, 230};  // the winner's hand laid out
constexpr uint32_t CHAN_RESULT_TITLE = 0xB71C1C;  // the result popup's "Kết quả"
constexpr uint32_t CHAN_RESULT_BODY = 0x3E2723;
constexpr Area CHAN_RESULT_HEAD{440, 258, 400, 42};
constexpr Area CHAN_RESULT_ROWS{345, 305, 590, 185};
constexpr uint32_t SIT_TEAL = 0x00897B;       // "Ngồi" on a free seat
constexpr uint32_t PASS_BLUE = 0x1565C0;      // "Bỏ qua" (a pass; the sâm question's no)
constexpr uint32_t PLAY_ORANGE = 0xE65100;    // "Đánh"
constexpr uint32_t UNSELECT_GREY = 0x546E7A;  // "Bỏ chọn"
constexpr uint32_t CARD_BACK = 0x1D4F91;      // another seat's face-down cards
constexpr uint32_t CLOCK[3] = {0x3DDC84, 0xF5C542, 0xE8453C};  // a turn clock's light

constexpr Area LOGIN_BUTTON{870, 395, 300, 25};
constexpr Area FORM_FIELDS{400, 250, 480, 40};
constexpr Area NOTICE{300, 150, 680, 420};
constexpr Area MENU_TILE{205, 240, 190, 50};
constexpr Area GROUP_TABS{550, 12, 140, 58};
constexpr Area BOARD_ROWS{70, 145, 1200, 215};
constexpr Area FELT_STRIP{110, 420, 1060, 40};
constexpr Area SETTINGS_AGREE{540, 400, 200, 60};
constexpr Area WHOLE{0, 0, 1280, 720};
// The top-up dialog ("Đôn tẩy"): its row of chips and its confirm button.
constexpr Area TOPUP_CHIPS{320, 320, 620, 130};
constexpr Area TOPUP_CONFIRM{430, 520, 420, 80};  // it names the amount the chips built
// The confirm's right end: at Liêng the own seat panel lies under its middle, where a press
// that comes after the dialog went (a deal closes it) opens the player's panel instead.
constexpr std::pair<int, int> TOPUP_CONFIRM_END{800, 530};
// The dice board: the popup's background, the own mark (yellow) round "Tài", the dealer's bowl,
// the white result dice at the foot of the table and the full-screen panels' paper.
constexpr uint32_t DICE_FELT = 0x0B5D3B;
constexpr uint32_t POPUP_BG = 0x1B2838;
constexpr uint32_t OWN_MARK = 0xFFEB3B;
constexpr uint32_t BOWL = 0x5D4037;
constexpr uint32_t PAPER = 0xF5F0E1;
constexpr Area DICE_CORNERS{0, 0, 30, 720};
constexpr Area POPUP_AREA{314, 545, 14, 160};
constexpr Area TAI_CELL{1079, 175, 152, 100};
constexpr Area BOWL_AREA{552, 262, 200, 190};
constexpr Area RESULT_STRIP{530, 648, 240, 60};
constexpr Area COUNTDOWN{585, 10, 120, 70};
constexpr uint32_t RESULT_CLOSE = 0xE6E6E6;  // the result popup's "Đóng"
constexpr uint32_t RESULT_BODY = 0x1B2A40;
constexpr Area RESULT_CLOSE_BUTTON{930, 55, 110, 45};
constexpr Area RESULT_LOWER{230, 450, 810, 130};
constexpr Area RESULT_TITLE{470, 60, 340, 45};  // "Kết quả ván chơi"

std::pair<int, int> middle(const Area& a) {
    return {a.x + a.width / 2, a.y + a.height / 2};
}

// The board's settings or the match's start, asked with "Đồng Ý".
// A press that may be lost (made before the screen took input, on a loaded machine) is made
// again, as a person would once nothing has come of it for a while: due at once, then after
// each wait.
class PressAgain {
  public:
    explicit PressAgain(std::chrono::milliseconds wait) : wait_(wait) {}
    bool due() {
        const auto now = std::chrono::steady_clock::now();
        if (pressed_ && now - last_ <= wait_) return false;
        pressed_ = true;
        last_ = now;
        return true;
    }

  private:
    std::chrono::milliseconds wait_;
    bool pressed_ = false;
    std::chrono::steady_clock::time_point last_;
};

bool startAsked(const Screen& s) {
    return s.count(SETTINGS_AGREE, LOGIN_GREEN) >= 3000;
}

}  // namespace

bool Player::changes(const Screen& before, const Area& area) const {
    return waitFor([&] { return look().differing(before, area) > 0; }, ANSWER);
}

bool Player::settles(const Screen& before, const Area& area) const {
    return changes(before, area) && still(area);
}

bool Player::still(const Area& area) const {
    Screen last = look();
    return waitFor(
        [&] {
            Screen now = look();
            const bool same = now.differing(last, area) == 0;
            last = std::move(now);
            return same;
        },
        ANSWER);
}

bool Player::gone(const std::function<bool(const Screen&)>& check) const {
    return waitFor([&] { return !check(look()); }, ANSWER);
}

void Player::sitAnswered(std::pair<int, int> seat) const {
    const Area button{seat.first - 50, seat.second - 30, 100, 60};
    waitFor(
        [&] {
            const Screen t = look();
            return startAsked(t) || topUpAsked(t) || liengTopUp(t) || noticeShown(t) ||
                   t.count(button, SIT_TEAL) < 1000;
        },
        ANSWER);
}

const GameScreens& GameScreens::tienLen() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = MENU_TILE;
        g.tileColour = TILE_TIENLEN;
        // The hand lies right of the own panel at the bottom; pass and sort under the right
        // seat, unselect-all under the left one; the result button beside the back button.
        g.handRow = {300, 598, 980, 4};
        g.handY = 600;
        // Thirteen cards reach from right of the own panel nearly to the window's right edge (a
        // hand of twelve starts 40 further right).
        g.fullHandLeft = {310, 598, 25, 4};
        g.fullHandRight = 1250;
        g.passButton = {1120, 330, 150, 58};
        // The play button follows the raised card across the table, at one height.
        g.playButton = {0, 395, 1280, 70};
        g.unselectButton = {10, 330, 150, 58};
        g.mySeat = {40, 632, 275, 88};
        g.resultButton = {105, 3, 160, 75};
        return g;
    }();
    return screens;
}

const GameScreens& GameScreens::samLoc() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = {565, 480, 190, 50};
        g.tileColour = TILE_SAMLOC;
        // Ten cards span the window's width left of the bottom bar (nine as wide, eight
        // further in); pass and play side by side above the hand's right half; the result
        // beside the back button.
        g.handRow = {300, 598, 900, 4};
        g.handY = 600;
        g.fullHandLeft = {8, 598, 10, 4};
        g.fullHandRight = 1190;
        g.passButton = {945, 410, 160, 74};
        g.playButton = {1105, 410, 170, 74};
        g.mySeat = {283, 396, 276, 84};
        g.resultButton = {105, 3, 160, 75};
        g.samQuestion = {660, 310, 180, 64};
        return g;
    }();
    return screens;
}

const GameScreens& GameScreens::mauBinh() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = {205, 425, 190, 50};
        g.tileColour = TILE_MAUBINH;
        return g;
    }();
    return screens;
}

const GameScreens& GameScreens::lieng() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = MENU_TILE;
        g.tileColour = TILE_LIENG;
        g.tilePage = 1;
        return g;
    }();
    return screens;
}

const GameScreens& GameScreens::taiXiu() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = {925, 425, 190, 50};
        g.tileColour = TILE_TAIXIU;
        return g;
    }();
    return screens;
}

const GameScreens& GameScreens::xiTo() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = {565, 240, 190, 50};
        g.tileColour = TILE_XITO;
        g.felt = 0x307558;
        g.freeSeat = {0, 285, 140, 140};
        g.mySeat = {38, 628, 276, 92};
        g.resultButton = {380, 5, 150, 55};
        return g;
    }();
    return screens;
}

const GameScreens& GameScreens::chan() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = {565, 240, 190, 50};
        g.tileColour = TILE_CHAN;
        g.tilePage = 1;
        return g;
    }();
    return screens;
}

const GameScreens& GameScreens::phom() {
    static const GameScreens screens = [] {
        GameScreens g;
        g.tile = {925, 240, 190, 50};
        g.tileColour = TILE_PHOM;
        // Nine or ten cards side by side at the bottom's middle, the turn clock round the own
        // panel left of them, the result button under the back button.
        g.handRow = {420, 700, 690, 4};
        g.handY = 650;
        g.fullHandLeft = {420, 650, 20, 4};
        g.fullHandRight = 1110;
        g.mySeat = {130, 640, 280, 80};
        g.resultButton = {0, 78, 170, 72};
        return g;
    }();
    return screens;
}

Player::Player(const VirtualDisplay& display, std::string window, std::string shotPrefix,
               const GameScreens& game)
    : display_(display), window_(std::move(window)), prefix_(std::move(shotPrefix)), game_(game) {}

bool Player::dialogOverTable(const Screen& s) {
    return resultShown(s) || liengResultShown(s) || chanResultShown(s) || topUpAsked(s) ||
           liengTopUp(s);
}

void Player::checkDealInFront(const Area& hand, const std::string& nth) {
    // What gives way at the deal has faded by the time the dealt cards lie still.
    still(hand);
    const Screen s = look();
    if (!dialogOverTable(s)) return;
    const bool result = resultShown(s) || liengResultShown(s) || chanResultShown(s);
    covered_ += "deal" + (nth.empty() ? std::string() : " " + nth) + ": " +
                (result ? "the result" : "a top-up") + " over the hand\n";
    save("deal-covered" + nth);
}

bool Player::myTurn(const Screen& s) const {
    int lit = 0;
    for (uint32_t c : CLOCK)
        lit += s.count(game_.mySeat, c);
    return lit >= 300;
}

bool Player::loginScreen(const Screen& s) {
    return s.count(LOGIN_BUTTON, LOGIN_GREEN) >= 3000;
}
bool Player::loginForm(const Screen& s) {
    return s.count(FORM_FIELDS, WHITE) >= 15000;
}
bool Player::noticeShown(const Screen& s) {
    // The login screen's red logo and button fall in the same place; it shows on after the
    // login form closes, until the menu comes.
    return s.count(NOTICE, CLOSE_RED) >= 500 && !loginScreen(s);
}
bool Player::menu(const Screen& s) {
    return s.count(MENU_TILE, TILE_TIENLEN) >= 3000;
}
bool Player::lobby(const Screen& s) {
    return s.count(GROUP_TABS, GROUP_GOLD) >= 800 && s.count(BOARD_ROWS, BOARD_ROW) >= 20000;
}
bool Player::table(const Screen& s) {
    return s.count(FELT_STRIP, FELT) >= 20000 || s.count(FELT_STRIP, CHAN_FELT) >= 20000;
}
bool Player::atTable(const Screen& s) const {
    return game_.felt ? s.count(FELT_STRIP, game_.felt) >= 20000 : table(s);
}
bool Player::topUpAsked(const Screen& s) {
    return s.count(TOPUP_CONFIRM, PLAY_ORANGE) >= 20000 && s.count(TOPUP_CHIPS, PASS_BLUE) >= 8000;
}
bool Player::othersDealt(const Screen& s) {
    return s.count(WHOLE, CARD_BACK) >= 2000;
}
bool Player::handDealt(const Screen& s) const {
    // The cards left of the last match lie where the hand does: a deal gives the others theirs.
    return s.count(game_.handRow, WHITE) >= 1500 && othersDealt(s);
}
bool Player::remainingCardsShown(const Screen& s) {
    // At the end every seat's cards left lie face up: no face-down cards stay by the seats,
    // while in play some other seat always holds some.
    return s.count(WHOLE, CARD_BACK) < 200;
}
bool Player::resultButton(const Screen& s) const {
    return s.count(game_.resultButton, LOGIN_GREEN) >= 3000;
}

bool Player::samAsked(const Screen& s) const {
    return game_.samQuestion.width > 0 && s.count(game_.samQuestion, PASS_BLUE) >= 5000;
}

bool Player::resultShown(const Screen& s) {
    // The body is see-through (renderers round its blend a unit apart), so what lies under it
    // decides how much of it keeps its colour: over a revealed hand far less. The title's white
    // letters are drawn over it whole.
    return s.count(RESULT_CLOSE_BUTTON, RESULT_CLOSE) >= 2000 && s.count(RESULT_TITLE, WHITE) >= 1500 &&
           s.count(RESULT_LOWER, RESULT_BODY, 2) >= 10000;
}
bool Player::fullHand(const Screen& s) const {
    return !resultShown(s) && othersDealt(s) &&
           s.lastX(game_.handY, 1279, WHITE) >= game_.fullHandRight &&
           s.count(game_.fullHandLeft, WHITE) > 0;
}

void Player::save(const std::string& name) const {
    if (!name.empty()) display_.saveScreenshot(prefix_ + name + ".png");
}

bool Player::waitScreen(const std::function<bool(const Screen&)>& check,
                        std::chrono::milliseconds limit, const std::string& name) {
    const bool seen = waitFor([&] { return check(look()); }, limit);
    // What the screen showed instead is kept for a person to look at.
    save(seen || name.empty() ? name : name + "-missed");
    return seen;
}

bool Player::openLoginForm() {
    if (!waitScreen(loginScreen, 2 * ANSWER, "login")) return false;
    click(1020, 390);
    return waitScreen(loginForm, ANSWER, "login-form");
}

void Player::fillLogin(const std::string& nick, const std::string& password) {
    click(640, 270);
    display_.type(window_, nick);
    click(640, 342);
    display_.type(window_, password);
    click(640, 507);
}

bool Player::logIn(const std::string& nick, const std::string& password) {
    if (!openLoginForm()) return false;
    fillLogin(nick, password);
    return waitScreen([](const Screen& s) { return menu(s) || noticeShown(s); }, ANSWER);
}

bool Player::openGame() {
    // The menu greets with notices, one after another and not at once: the tile is pressed
    // only after the menu has shown without one for a while.
    auto quietSince = std::chrono::steady_clock::now();
    auto pressedAt = quietSince;
    bool opened = false;
    const bool inLobby = waitFor(
        [&] {
            const Screen s = look();
            if (lobby(s)) return true;
            if (noticeShown(s)) {
                save("menu-notice");
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);  // closed, or the next one came
                quietSince = std::chrono::steady_clock::now();
                opened = false;
                return false;
            }
            // A press the menu missed (a notice arriving with it) is made again, as a person would.
            if (opened && menu(s) && std::chrono::steady_clock::now() - pressedAt > ANSWER) opened = false;
            // A tile of a later page: the pages are swiped sideways, right to left, to it, each
            // swipe seen to move the page and the page seen to come to rest.
            if (!opened && game_.tilePage > 0 && menu(s) &&
                std::chrono::steady_clock::now() - quietSince > 2s) {
                save("menu");
                for (int page = 0; page < game_.tilePage; ++page) {
                    const Screen before = look();
                    display_.drag(window_, 1000, 270, 300, 270);
                    changes(before, game_.tile);
                    still(game_.tile);
                }
                save("menu-turned");
                return false;
            }
            if (!opened && (menu(s) || game_.tilePage > 0) &&
                s.count(game_.tile, game_.tileColour) >= 3000 &&
                std::chrono::steady_clock::now() - quietSince > 2s) {
                save("menu");
                const auto [x, y] = middle(game_.tile);
                click(x, y);
                opened = true;
                pressedAt = std::chrono::steady_clock::now();
            }
            return false;
        },
        2 * ANSWER);
    save(inLobby ? "lobby" : "lobby-missed");
    return inLobby;
}

bool Player::chanDeclared(const Screen& s) {
    return s.count(CHAN_CUOC_BOARD, CHAN_CUOC, 12) >= 40000 && s.count(CHAN_WINNER_ROWS, CHAN_FACE) >= 15000;
}
bool Player::chanResultShown(const Screen& s) {
    return s.count(CHAN_RESULT_HEAD, CHAN_RESULT_TITLE, 3) >= 8000 &&
           s.count(CHAN_RESULT_ROWS, CHAN_RESULT_BODY, 3) >= 30000;
}

bool Player::tapChanCardsUntil(const Screen& s, const Area& button, uint32_t colour,
                               const std::function<bool(const Screen&)>& turnGoes, int* from) {
    // Along an arc through the fanned cards' tips, two taps a card (a second tap of one card
    // lets it down again); a card that lets the button show stays raised. A turn that goes
    // before the arc's end leaves the next turn to go on from where it stopped.
    constexpr int FIRST = -135, LAST = 122, STEP = 7, TAPS = (LAST - FIRST) / STEP + 1;
    const int start = from ? *from % TAPS : 0;
    for (int i = 0; i < TAPS; ++i) {
        const int tap = (start + i) % TAPS;
        if (from) *from = tap;
        const double r = (FIRST + STEP * tap) * std::numbers::pi / 180;
        const int x = static_cast<int>(CHAN_FAN_X + CHAN_FAN_TAP * std::sin(r));
        const int y = static_cast<int>(CHAN_FAN_Y - CHAN_FAN_TAP * std::cos(r));
        // A card's name lets the tap through to the card.
        const Area spot{x - 2, y - 2, 5, 5};
        if (s.count(spot, CHAN_FACE) + s.count(spot, CHAN_FAN_NAME) < 10) continue;
        const Screen before = look();
        click(x, y);
        // The card rises (or goes down again): the table took the tap, and its buttons come or
        // go in the same frame. Once the turn has gone a tap moves nothing.
        std::optional<Screen> answer;
        waitFor(
            [&] {
                Screen t = look();
                if (t.differing(before, {x - 40, y - 40, 80, 80}) == 0) return turnGoes(t);
                answer = std::move(t);
                return true;
            },
            ANSWER);
        if (!answer) return false;
        if (answer->centreOf(button, colour, 3000)) return true;
    }
    return false;
}

bool Player::playChanTurns(std::chrono::milliseconds limit, int* moves, int stopAfter,
                           ChanSeen* seen) {
    int made = 0;
    int nextTap = 0;  // where the eat's taps go on at the next turn
    bool dealt = false, redealing = false;
    const std::string nth = stopAfter == 0 ? "-to-next" : "";
    const bool done = waitFor(
        [&] {
            const Screen s = look();
            const bool fan = s.count(CHAN_HAND, CHAN_FACE) >= CHAN_FAN_FACES;
            if (!dealt) {
                dealt = fan;
                if (dealt) {
                    save("dealt" + nth);
                    checkDealInFront(CHAN_HAND, nth);
                }
                return false;
            }
            // The next deal: every face leaves the table for the deal's five groups of backs,
            // then the own fan opens again.
            if (stopAfter == 0) {
                if (!redealing && s.count(WHOLE, CHAN_FACE) < 2000) {
                    redealing = true;
                    save("redeal");
                }
                if (redealing) {
                    if (fan) {
                        save("next-deal");
                        checkDealInFront(CHAN_HAND, "-next");
                    }
                    return fan;
                }
            }
            if (seen && !seen->declaration && chanDeclared(s)) {
                seen->declaration = true;
                save("declaration");
            }
            if (seen && !seen->result && chanResultShown(s)) {
                seen->result = true;
                save("result");
            }
            if (startAsked(s)) {
                click(638, 430);
                gone(startAsked);
                return false;
            }
            const bool pass = s.centreOf(CHAN_PASS, PASS_BLUE, 3000).has_value();
            const Area& button = pass ? CHAN_PASS : CHAN_DRAW;
            const uint32_t colour = pass ? PASS_BLUE : PLAY_ORANGE;
            const int least = pass ? 3000 : 1500;
            // The card in play eaten with a hand card that pairs with it, once, and a card
            // discarded after it.
            const auto turnGoes = [&](const Screen& t) { return !t.centreOf(button, colour, least); };
            if (seen && seen->eats == 0 && s.centreOf(button, colour, least) &&
                tapChanCardsUntil(s, CHAN_EAT, LOGIN_GREEN, turnGoes, &nextTap)) {
                save("eat-offered");
                const auto shows = [](const Area& a, uint32_t c) {
                    return [a, c](const Screen& t) { return t.centreOf(a, c, 3000).has_value(); };
                };
                const auto at = look().centreOf(CHAN_EAT, LOGIN_GREEN, 3000);
                if (at) click(at->first, at->second);
                // The server takes the eat: "Ăn" goes, the pair flies into the eaten row.
                if (at && gone(shows(CHAN_EAT, LOGIN_GREEN))) {
                    ++seen->eats;
                    ++made;
                    still(CHAN_HAND);
                    save("ate");
                    // The discard that follows the eat: the turn stays while "Đánh" may come.
                    const auto discardGoes = [](const Screen& t) {
                        return !t.centreOf(CHAN_HAND, CHAN_FACE, CHAN_FAN_FACES).has_value();
                    };
                    if (tapChanCardsUntil(look(), CHAN_EAT, PLAY_ORANGE, discardGoes, nullptr))
                        if (const auto danh = look().centreOf(CHAN_EAT, PLAY_ORANGE, 3000)) {
                            click(danh->first, danh->second);
                            if (gone(shows(CHAN_EAT, PLAY_ORANGE))) ++seen->discards;
                        }
                }
                return stopAfter > 0 && made >= stopAfter;
            }
            if (auto at = s.centreOf(button, colour, least)) {
                if (made == 0) save("turn" + nth);
                click(at->first, at->second);
                // A move the server took leaves the button off.
                if (gone([&](const Screen& t) { return t.centreOf(button, colour, least).has_value(); }))
                    ++made;
                if (made == 1) save("moved" + nth);
            }
            return stopAfter > 0 && made >= stopAfter;
        },
        limit);
    if (moves) *moves = made;
    if (!done) save(dealt ? "turns-missed" + nth : "deal-missed" + nth);
    return done;
}

bool Player::waitNextDeal(std::chrono::milliseconds limit) {
    const bool seen = waitFor(
        [&] {
            const Screen s = look();
            if (fullHand(s)) return true;
            if (startAsked(s)) {
                save("next-settings");
                click(638, 430);
                gone(startAsked);
            }
            return false;
        },
        limit);
    save(seen ? "next-deal" : "next-deal-missed");
    return seen;
}

bool Player::closeNotices() {
    auto quietSince = std::chrono::steady_clock::now();
    const bool quiet = waitFor(
        [&] {
            const Screen s = look();
            if (noticeShown(s)) {
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);  // closed, or the next one came
                quietSince = std::chrono::steady_clock::now();
                return false;
            }
            return menu(s) && std::chrono::steady_clock::now() - quietSince > 3s;
        },
        2 * ANSWER);
    save(quiet ? "menu-quiet" : "menu-quiet-missed");
    return quiet;
}

bool Player::joinAndSit(int row) {
    PressAgain rowPress(20s);
    const bool atBoard = waitFor(
        [&] {
            const Screen s = look();
            if (atTable(s)) return true;
            if (lobby(s) && !noticeShown(s) && rowPress.due())
                click(400, 172 + 75 * row);  // the first board row, or a later one
            return false;
        },
        2 * ANSWER);
    save(atBoard ? "board" : "board-missed");
    if (!atBoard) return false;
    const bool asked = waitFor(
        [&] {
            const Screen s = look();
            if (startAsked(s)) return true;
            std::optional<std::pair<int, int>> seat;
            if (game_.freeSeat.width > 0) seat = s.centreOf(game_.freeSeat, SIT_TEAL, 2000);
            if (!seat) seat = s.centreOf({400, 0, 400, 160}, SIT_TEAL, 2000);
            if (!seat) seat = s.centreOf({0, 150, 300, 220}, SIT_TEAL, 2000);
            if (!seat) seat = s.centreOf({1000, 150, 280, 220}, SIT_TEAL, 2000);
            if (seat) {
                click(seat->first, seat->second);
                sitAnswered(*seat);
            }
            return false;
        },
        ANSWER);
    if (!asked) return false;
    save("board-settings");
    PressAgain settingsPress(10s);
    // Where the seat starts with an empty stack the top-up dialog comes over the table.
    return waitScreen(
        [&](const Screen& s) {
            if ((atTable(s) && s.count(WHOLE, SIT_TEAL) < 500) || topUpAsked(s)) return true;
            if (startAsked(s) && settingsPress.due()) click(638, 430);
            return false;
        },
        ANSWER, "seated");
}

bool Player::playMatch(std::chrono::milliseconds limit, int* moves, int stopAfter) {
    int made = 0;
    bool dealt = false;
    // The pictures of a later match are named for it ("dealt-2").
    const std::string nth = ++matches_ > 1 ? "-" + std::to_string(matches_) : "";
    const bool ended = waitFor(
        [&] {
            const Screen s = look();
            // The result button stays from the last match; the cards left come with this end.
            if (dealt && resultButton(s) && remainingCardsShown(s)) return true;
            if (stopAfter > 0 && made >= stopAfter) return true;
            if (!dealt && handDealt(s)) {
                dealt = true;
                save("dealt" + nth);
                checkDealInFront(game_.handRow, nth);
            }
            // Asked whether to declare a sâm, the person never does.
            if (samAsked(s)) {
                save("sam-question" + nth);
                const auto [x, y] = middle(game_.samQuestion);
                click(x, y);
                gone([&](const Screen& t) { return samAsked(t); });
                return false;
            }
            if (noticeShown(s)) {
                save("match-notice" + nth);
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);
                return false;
            }
            if (!dealt) return false;
            if (auto pass = s.centreOf(game_.passButton, PASS_BLUE, 2000)) {
                click(pass->first, pass->second);
                ++made;
                gone([&](const Screen& t) { return t.count(game_.passButton, PASS_BLUE) >= 2000; });
                return false;
            }
            if (!myTurn(s)) return false;
            // Leading: the lowest card is the rightmost of the hand.
            if (game_.unselectButton.width > 0)
                if (auto unselect = s.centreOf(game_.unselectButton, UNSELECT_GREY, 1500)) {
                    click(unselect->first, unselect->second);
                    gone([&](const Screen& t) {
                        return t.centreOf(game_.unselectButton, UNSELECT_GREY, 1500).has_value();
                    });
                    return false;
                }
            const int right = s.lastX(game_.handY, 1279, WHITE);
            if (right < 40) return false;
            click(right - 20, game_.handY);
            // The raised card brings the play button, unless the turn ended meanwhile.
            std::optional<std::pair<int, int>> play;
            waitFor(
                [&] {
                    const Screen t = look();
                    return (play = t.centreOf(game_.playButton, PLAY_ORANGE, 1500)).has_value() ||
                           !myTurn(t);
                },
                ANSWER);
            if (!play) return false;
            click(play->first, play->second);
            ++made;
            gone([&](const Screen& t) { return myTurn(t); });
            return false;
        },
        limit);
    if (moves) *moves = made;
    if (ended) save("match-end" + nth);
    return ended;
}

bool Player::topUpStack() {
    if (!waitScreen(topUpAsked, ANSWER, "topup")) return false;
    const Screen before = look();
    click(705, 385);  // ten bets
    changes(before, TOPUP_CONFIRM);
    save("topup-ten-bets");
    click(640, 558);
    return waitScreen([&](const Screen& s) { return !topUpAsked(s) && atTable(s); }, ANSWER,
                      "topped-up");
}

bool Player::openResult() {
    const auto [x, y] = middle(game_.resultButton);
    click(x, y);
    return waitScreen(resultShown, ANSWER, "result");
}

bool Player::closeResult() {
    click(985, 77);
    return waitScreen([](const Screen& s) { return !resultShown(s) && !liengResultShown(s); },
                      ANSWER, "result-closed");
}

// --- Mậu binh ----------------------------------------------------------------------------

namespace {

// The classic hand fills the table's middle, its three chi in rows; the controls stand at the
// right: the chi swap above, the submit and the sort below.
constexpr uint32_t DOI_CHI_TEAL = 0x00838F;
constexpr Area BINH_HAND{160, 0, 880, 710};
constexpr Area BINH_CARDS{160, 0, 880, 690};  // the hand without the own clock's ring below it
constexpr Area BINH_XONG{1100, 445, 180, 90};
constexpr Area BINH_SAP_XEP{1100, 550, 105, 80};  // above the host's menu button
constexpr Area BINH_DOI_CHI{770, 110, 170, 80};
// The result button stands left under the back button, or beside the arranging mode's choice.
constexpr Area BINH_KET_QUA[] = {{0, 80, 150, 60}, {860, 630, 170, 70}};
// "Binh lủng": the warning over the chi swap when a hand out of order is refused.
constexpr uint32_t BINH_LUNG_RED = 0xB71C1C;

bool binhLung(const Screen& s) {
    return s.count(WHOLE, BINH_LUNG_RED) >= 8000;
}

std::optional<std::pair<int, int>> mauBinhResultButton(const Screen& s) {
    for (const Area& a : BINH_KET_QUA)
        if (auto at = s.centreOf(a, LOGIN_GREEN, 3000)) return at;
    return std::nullopt;
}

}  // namespace

bool Player::mauBinhArranging(const Screen& s) {
    return s.count(BINH_XONG, LOGIN_GREEN) >= 3000 && s.count(BINH_SAP_XEP, PASS_BLUE) >= 2000 &&
           s.count(BINH_HAND, WHITE) >= 100000;
}

bool Player::arrangeMauBinh(std::chrono::milliseconds limit) {
    const std::string nth = ++matches_ > 1 ? "-" + std::to_string(matches_) : "";
    const bool dealt = waitFor(
        [&] {
            const Screen s = look();
            if (mauBinhArranging(s)) return true;
            if (startAsked(s)) {
                save("binh-start" + nth);
                click(638, 430);
                gone(startAsked);
            } else if (noticeShown(s)) {
                save("binh-notice" + nth);
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);
            }
            return false;
        },
        limit);
    save(dealt ? "binh-dealt" + nth : "binh-dealt-missed" + nth);
    if (!dealt) return false;
    checkDealInFront(BINH_CARDS, nth);
    // Each action changes the hand on the screen; its picture is kept once the cards are still.
    const auto rearranged = [&](const std::string& name, const std::function<void()>& act) {
        const Screen before = look();
        act();
        const bool changed =
            waitFor([&] { return look().differing(before, BINH_HAND) > 3000; }, ANSWER);
        still(BINH_CARDS);
        save(changed ? name + nth : name + "-missed" + nth);
        return changed;
    };
    const auto swapChi = [&] {
        if (auto at = look().centreOf(BINH_DOI_CHI, DOI_CHI_TEAL, 2000)) click(at->first, at->second);
    };
    // The first card of the middle chi onto the first of the back chi: the two change places.
    if (!rearranged("binh-dragged", [&] { display_.drag(window_, 250, 355, 250, 590); })) return false;
    if (!rearranged("binh-sorted", [&] {
            if (auto at = look().centreOf(BINH_SAP_XEP, PASS_BLUE, 2000)) click(at->first, at->second);
        }))
        return false;
    if (!rearranged("binh-chi-swapped", swapChi)) return false;
    // Sent, the hand leaves; a hand whose chi are out of order (binh lủng) is refused with the
    // warning, which then stays: a second refusal shows nothing new, and the clock's end sends
    // the hand as it is.
    const auto submitted = [&] {
        const bool warned = binhLung(look());
        if (auto at = look().centreOf(BINH_XONG, LOGIN_GREEN, 3000)) click(at->first, at->second);
        waitFor(
            [&] {
                const Screen t = look();
                return !mauBinhArranging(t) || (!warned && binhLung(t));
            },
            ANSWER);
        return !mauBinhArranging(look());
    };
    bool sent = submitted();
    if (!sent) {
        // The chi swapped back. The buttons take no press for the program's half second after
        // the refused one, which began before its warning was drawn.
        std::this_thread::sleep_for(1s);
        rearranged("binh-chi-swapped-back", swapChi);
        sent = submitted();
    }
    save(sent ? "binh-submitted" + nth : "binh-lung" + nth);
    return waitScreen([](const Screen& s) { return !mauBinhArranging(s); }, ANSWER,
                      "binh-arranged" + nth);
}

bool Player::watchMauBinhReveal(std::chrono::milliseconds limit) {
    const std::string nth = matches_ > 1 ? "-" + std::to_string(matches_) : "";
    int shots = 0;
    const auto start = std::chrono::steady_clock::now();
    const bool ended = waitFor(
        [&] {
            const Screen s = look();
            if (mauBinhResultButton(s) || resultShown(s)) return true;
            // A picture every few seconds of the comparison.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(3 * (shots + 1)) && shots < 4)
                save("binh-reveal-" + std::to_string(++shots) + nth);
            return false;
        },
        limit);
    save(ended ? "binh-end" + nth : "binh-end-missed" + nth);
    return ended;
}

bool Player::openMauBinhResult() {
    std::optional<std::pair<int, int>> at;
    bool shown = false;
    waitFor(
        [&] {
            const Screen s = look();
            return (shown = resultShown(s)) || (at = mauBinhResultButton(s)).has_value();
        },
        ANSWER);
    if (shown) return true;
    if (!at) return waitScreen(resultShown, 1ms, "binh-result");
    click(at->first, at->second);
    return waitScreen(resultShown, ANSWER, "binh-result");
}
// --- Phỏm ---------------------------------------------------------------------------------

namespace {

// The pile glows while a draw is offered; the buttons are the game's pictures, each its colour.
constexpr uint32_t PILE_GLOW = 0x899C49;
constexpr uint32_t LAY_DOWN_PURPLE = 0x6A1B9A;  // "Hạ phỏm"
constexpr uint32_t SEND_TEAL = 0x00838F;        // "Gửi"
constexpr uint32_t U_RED = 0xC62828;            // "Ù", and the owner's "Bắt đầu"
constexpr uint32_t CHOICE_GREEN = 0x1E5A38;     // a choice of the set-or-run dialog
constexpr Area PHOM_PILE{530, 265, 125, 160};
// "Ăn" stands by the discard it takes, "Đánh" over the raised card.
constexpr Area PHOM_EAT{110, 130, 1060, 420};
constexpr Area PHOM_PLAY{0, 400, 1280, 140};
constexpr Area PHOM_LAY_DOWN{1115, 495, 165, 85};  // "Gửi" in the same place
constexpr Area PHOM_U{640, 600, 140, 90};
constexpr Area PHOM_START{430, 290, 220, 90};
constexpr Area PHOM_CHOICES{0, 150, 640, 420};  // the left choice (the set)

}  // namespace

bool Player::playPhomMatch(std::chrono::milliseconds limit, PhomMoves* moves, bool stopAfterDiscard) {
    PhomMoves made;
    bool dealt = false;
    int tried = 0;  // cards tried for this discard, from the right
    const std::string nth = ++matches_ > 1 ? "-" + std::to_string(matches_) : "";
    // Presses what shows in the area with the colour, keeps the picture before, waits for it to go.
    const auto press = [&](const Screen& s, const Area& a, uint32_t colour, const std::string& name) {
        const auto at = s.centreOf(a, colour, 3000);
        if (!at) return false;
        save(name + nth);
        click(at->first, at->second);
        gone([&](const Screen& t) { return t.count(a, colour) >= 3000; });
        return true;
    };
    // Where the hand lies and a drawn card flies to, right of the own clock.
    constexpr Area HAND{420, 560, 860, 160};
    const bool ended = waitFor(
        [&] {
            const Screen s = look();
            if (dealt && resultButton(s) && remainingCardsShown(s)) return true;
            if (stopAfterDiscard && made.discards > 0) return true;
            if (!dealt && handDealt(s)) {
                dealt = true;
                save("dealt" + nth);
                checkDealInFront(HAND, nth);
            }
            if (noticeShown(s)) {
                save("notice" + nth);
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);
                return false;
            }
            if (!dealt) {
                press(s, PHOM_START, U_RED, "start");
                return false;
            }
            if (auto choice = s.centreOf(PHOM_CHOICES, CHOICE_GREEN, 3000)) {
                save("set-or-run" + nth);
                click(choice->first, choice->second);
                gone([](const Screen& t) { return t.count(PHOM_CHOICES, CHOICE_GREEN) >= 3000; });
                return false;
            }
            if (press(s, PHOM_U, U_RED, "u")) return ++made.declaredU, false;
            if (press(s, PHOM_LAY_DOWN, LAY_DOWN_PURPLE, "lay-down")) return ++made.layDowns, false;
            if (press(s, PHOM_LAY_DOWN, SEND_TEAL, "send")) return ++made.sends, false;
            if (press(s, PHOM_EAT, LOGIN_GREEN, "eat")) return ++made.eats, false;
            if (!myTurn(s)) return false;
            if (s.count(PHOM_PILE, PILE_GLOW, 2) >= 500) {
                save("draw" + nth);
                const auto [x, y] = middle(PHOM_PILE);
                click(x, y);
                ++made.draws;
                tried = 0;
                gone([](const Screen& t) { return t.count(PHOM_PILE, PILE_GLOW, 2) >= 500; });
                still(HAND);  // the drawn card has flown into the hand
                return false;
            }
            // A discard: a card from the hand's right end raised, then "Đánh"; a card the play
            // button does not come for (an eaten one) is let down and the next one tried. The
            // button follows the card's rise in the same pass.
            const int right = s.lastX(game_.handY, 1279, WHITE);
            if (right < 500) return false;
            const int x = right - 25 - 64 * (tried % 9);
            const Area card{x - 30, game_.handY - 60, 60, 120};
            Screen before = look();
            click(x, game_.handY);
            if (!changes(before, card)) return false;
            still(PHOM_PLAY);
            const auto play = look().centreOf(PHOM_PLAY, PLAY_ORANGE, 3000);
            if (!play) {
                before = look();
                click(x, game_.handY - 30);
                changes(before, card);
                ++tried;
                return false;
            }
            save("discard" + nth);
            click(play->first, play->second);
            ++made.discards;
            tried = 0;
            gone([&](const Screen& t) { return myTurn(t); });
            return false;
        },
        limit);
    if (moves) *moves = made;
    save(ended ? "end" + nth : "end-missed" + nth);
    return ended;
}


// --- Liêng ---------------------------------------------------------------------------------

namespace {

// The top-up dialog's confirm; on the own turn the panel's call (bottom right) or check (bottom
// left); the previous match's result button at the top left.
constexpr uint32_t DON_TAY_ORANGE = 0xE65100;
constexpr Area DON_TAY_OK{300, 380, 700, 300};
constexpr uint32_t THEO_GREEN = 0x2E7D32;
constexpr Area THEO_BUTTON{940, 590, 300, 110};
constexpr uint32_t KHONG_TO_BLUE = 0x1565C0;
constexpr Area KHONG_TO_BUTTON{160, 590, 200, 90};
constexpr Area LIENG_SEATS[] = {{400, 0, 300, 110}, {0, 100, 200, 120}, {1000, 100, 200, 120},
                                {0, 380, 200, 110}, {1000, 380, 200, 110}};

}  // namespace

bool Player::joinLiengBoard() {
    click(400, 172);  // the first board row
    if (!waitScreen(table, ANSWER, "lieng-board")) return false;
    // Sitting opens the top-up dialog, under the board's settings to agree to first.
    const bool asked = waitFor(
        [&] {
            const Screen s = look();
            if (startAsked(s)) {
                save("lieng-settings");
                click(638, 430);
                gone(startAsked);
                return false;
            }
            if (s.count(DON_TAY_OK, DON_TAY_ORANGE) >= 5000) return true;
            // The first free seat of six: the top, then the left and right ones.
            for (const Area& a : LIENG_SEATS)
                if (auto seat = s.centreOf(a, SIT_TEAL, 2000)) {
                    click(seat->first, seat->second);
                    sitAnswered(*seat);
                    break;
                }
            return false;
        },
        2 * ANSWER);
    save(asked ? "lieng-top-up" : "lieng-top-up-missed");
    return asked && confirmLiengTopUp("lieng-seated");
}

bool Player::confirmLiengTopUp(const std::string& shot) {
    // All the gold it may bring into the table stack ("Max"), confirmed.
    const Screen before = look();
    click(865, 385);
    changes(before, TOPUP_CONFIRM);
    click(TOPUP_CONFIRM_END.first, TOPUP_CONFIRM_END.second);
    const auto closed = [](const Screen& s) { return s.count(DON_TAY_OK, DON_TAY_ORANGE) < 5000; };
    if (waitScreen(closed, ANSWER, shot)) return true;
    // Refused (a notice says why): the dialog's close button at the top right.
    click(1202, 42);
    waitScreen(closed, ANSWER);
    return false;
}

bool Player::callThroughLiengMatch(std::chrono::milliseconds limit) {
    const std::string nth = ++matches_ > 1 ? "-" + std::to_string(matches_) : "";
    // Every fifth match the stack is topped up again ("Đôn tẩy" at the lower left), so that the
    // person keeps the ante however the matches went.
    if (matches_ % 5 == 0) {
        click(80, 665);
        if (waitScreen([](const Screen& s) { return s.count(DON_TAY_OK, DON_TAY_ORANGE) >= 5000; }, ANSWER,
                       "lieng-top-up" + nth))
            confirmLiengTopUp("lieng-topped-up" + nth);
    }
    bool dealt = false;
    int acted = 0;
    const bool ended = waitFor(
        [&] {
            const Screen s = look();
            if (!dealt && othersDealt(s)) {
                dealt = true;
                save("lieng-dealt" + nth);
                checkDealInFront(LIENG_OWN_CARDS, nth);
            }
            if (noticeShown(s)) {
                save("lieng-notice" + nth);
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);
                return false;
            }
            if (!dealt) return false;
            // The showdown turns every hand still in over; the backs go.
            if (remainingCardsShown(s)) return true;
            const auto offered = [](const Screen& t) {
                return t.centreOf(THEO_BUTTON, THEO_GREEN, 3000) || t.centreOf(KHONG_TO_BUTTON, KHONG_TO_BLUE, 3000);
            };
            auto button = s.centreOf(THEO_BUTTON, THEO_GREEN, 3000);
            if (!button) button = s.centreOf(KHONG_TO_BUTTON, KHONG_TO_BLUE, 3000);
            if (!button) return false;
            if (acted++ < 2) save("lieng-turn-" + std::to_string(acted) + nth);
            click(button->first, button->second);
            gone(offered);
            return false;
        },
        limit);
    save(ended ? "lieng-showdown" + nth : "lieng-showdown-missed" + nth);
    return ended;
}

bool Player::diceTable(const Screen& s) {
    return s.count(DICE_CORNERS, DICE_FELT, 4) >= 5000;
}
bool Player::betPopup(const Screen& s) {
    return s.count(POPUP_AREA, POPUP_BG, 4) >= 1500;
}
bool Player::taiMarked(const Screen& s) {
    return s.count(TAI_CELL, OWN_MARK, 8) >= 400;
}
bool Player::diceBowl(const Screen& s) {
    return s.count(BOWL_AREA, BOWL, 8) >= 1500;
}
bool Player::resultStrip(const Screen& s) {
    return s.count(RESULT_STRIP, WHITE, 8) >= 3000;
}
bool Player::fullPanel(const Screen& s) {
    return s.count(WHOLE, PAPER, 4) >= 400000;
}

bool Player::joinDiceBoard() {
    click(400, 172);  // the first board row
    return waitScreen(diceTable, ANSWER, "dice-board");
}

bool Player::betOnTai() {
    // A tap on the cell asks the server for the round's bets; the popup opens on the answer.
    // Only while the countdown shows more than five seconds (white digits, red below): between
    // rounds the popup opens too, and the server refuses what it sends.
    const bool opened = waitFor(
        [&] {
            if (look().count(COUNTDOWN, WHITE, 8) < 300) return false;
            click(1154, 240);
            waitFor(
                [&] {
                    const Screen t = look();
                    return betPopup(t) || t.count(COUNTDOWN, WHITE, 8) < 300;
                },
                ANSWER);
            return betPopup(look());
        },
        2 * ANSWER);
    if (!opened) return waitScreen(betPopup, 1ms, "dice-popup");
    save("dice-popup");
    const Screen before = look();
    click(390, 259);   // the thousand unit
    click(382, 463);   // "+100"
    changes(before, {330, 183, 215, 44});  // the popup's field shows the amount
    save("dice-amount");
    click(436, 533);   // "Đặt cược"
    return waitScreen(taiMarked, ANSWER, "dice-own-bet");
}

bool Player::watchShakeAndResult() {
    if (!waitScreen(diceBowl, ANSWER, "dice-shake")) return false;
    return waitScreen(resultStrip, ANSWER, "dice-result");
}

bool Player::openAndCloseHistoryAndUsers() {
    click(1139, 677);  // "Lịch sử"
    if (!waitScreen(fullPanel, ANSWER, "dice-history")) return false;
    click(1205, 40);
    if (!waitScreen([](const Screen& s) { return !fullPanel(s); }, ANSWER, "dice-history-closed")) return false;
    click(918, 699);  // the online count
    if (!waitScreen(fullPanel, ANSWER, "dice-users")) return false;
    click(1197, 40);
    return waitScreen([](const Screen& s) { return !fullPanel(s); }, ANSWER, "dice-users-closed");
}

// --- Liêng ---------------------------------------------------------------------------------

namespace {

// The top-up dialog's chips and its confirm; the table's button that opens it again.
constexpr uint32_t TOPUP_ORANGE = 0xE65100;
constexpr std::pair<int, int> TOPUP_TEN_BETS{705, 385};
constexpr Area TOPUP_BUTTON{20, 640, 120, 50};
constexpr uint32_t TOPUP_TEAL = 0x00838F;
// The raise panel: raise or call at the bottom right, check or fold at the bottom left, the
// chips in two rows between the right-hand seats (one bet: the second column's upper chip).
constexpr uint32_t RAISE_RED = 0xC62828;
constexpr Area LIENG_RAISE_CALL{960, 595, 220, 85};
constexpr Area LIENG_CHECK_FOLD{170, 595, 230, 100};
constexpr std::pair<int, int> LIENG_ONE_BET_CHIP{1128, 330};
// The own three cards right of the own panel; the result button left of the header.
constexpr Area LIENG_RESULT{170, 10, 160, 56};
// Where the other seats' cards lie, clear of the seat panels' white figures.
constexpr Area LIENG_OTHER_CARDS[] = {
    {270, 120, 180, 142}, {270, 393, 180, 142}, {832, 125, 178, 142}, {832, 398, 178, 142}, {518, 207, 175, 141}};

}  // namespace

bool Player::liengTopUp(const Screen& s) {
    return s.count(TOPUP_CONFIRM, TOPUP_ORANGE) >= 15000;
}

bool Player::liengDealt(const Screen& s) {
    return !liengTopUp(s) && s.count(LIENG_OWN_CARDS, WHITE) >= 3000 && othersDealt(s);
}

bool Player::sitAndTopUpLieng() {
    click(400, 172);  // the first board row
    if (!waitScreen(table, ANSWER, "board")) return false;
    bool sat = false, confirmed = false;
    const bool done = waitFor(
        [&] {
            const Screen s = look();
            if (startAsked(s)) {
                save("start-question");
                click(638, 430);
                gone(startAsked);
                return false;
            }
            if (liengTopUp(s)) {
                sat = true;
                save("topup");
                click(TOPUP_TEN_BETS.first, TOPUP_TEN_BETS.second);
                changes(s, TOPUP_CONFIRM);
                // The deal closes the dialog: it is opened again from the table's button.
                if (!liengTopUp(look())) return false;
                save("topup-ten-bets");
                click(TOPUP_CONFIRM_END.first, TOPUP_CONFIRM_END.second);
                confirmed = gone(liengTopUp);
                return confirmed;
            }
            if (noticeShown(s)) {
                save("notice");
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);
                return false;
            }
            if (!sat) {
                auto seat = s.centreOf({400, 0, 400, 160}, SIT_TEAL, 2000);
                if (!seat) seat = s.centreOf({0, 100, 300, 400}, SIT_TEAL, 2000);
                if (!seat) seat = s.centreOf({1000, 100, 280, 400}, SIT_TEAL, 2000);
                if (seat) {
                    click(seat->first, seat->second);
                    sitAnswered(*seat);
                    return false;
                }
            }
            // Seated, and the deal closed the dialog before it was confirmed.
            if (s.count(TOPUP_BUTTON, TOPUP_TEAL, 8) >= 1500 && s.count(WHOLE, SIT_TEAL) < 500) {
                sat = true;
                if (auto at = s.centreOf(TOPUP_BUTTON, TOPUP_TEAL, 1500, 8)) click(at->first, at->second);
                waitFor([&] { return liengTopUp(look()); }, ANSWER);
            }
            return false;
        },
        2 * ANSWER);
    save(done ? "topped-up" : "topped-up-missed");
    return done;
}

bool Player::liengRevealed(const Screen& s) {
    int faces = 0;
    for (const Area& a : LIENG_OTHER_CARDS)
        faces += s.count(a, WHITE);
    return faces >= 10000;
}

bool Player::liengResultButton(const Screen& s) {
    return s.count(LIENG_RESULT, LOGIN_GREEN) >= 3000;
}

bool Player::playLiengMatch(std::chrono::milliseconds limit, char plan, std::string* acts) {
    const std::string nth = "-" + std::to_string(++matches_);
    bool dealt = false, raised = false;
    std::string made;
    const auto act = [&](std::pair<int, int> at, char what, const std::string& name) {
        click(at.first, at.second);
        made += what;
        // A call or a fold leaves the panel in place, its buttons faded, until the next turn;
        // the others move it out.
        gone([](const Screen& t) {
            return t.count(LIENG_RAISE_CALL, RAISE_RED) >= 2000 ||
                   t.count(LIENG_RAISE_CALL, LOGIN_GREEN) >= 2000;
        });
        save(name + nth);
    };
    const auto answer = [&](const Screen& s) {
        if (startAsked(s)) {
            save("start-question" + nth);
            click(638, 430);
            gone(startAsked);
            return true;
        }
        if (noticeShown(s)) {
            save("notice" + nth);
            if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
            settles(s, NOTICE);
            return true;
        }
        return false;
    };
    const bool ended = waitFor(
        [&] {
            const Screen s = look();
            if (answer(s)) return false;
            // The last match's hands lie face up until this one's deal.
            if (!dealt) {
                if (!liengDealt(s)) return false;
                dealt = true;
                save("dealt" + nth);
                checkDealInFront(LIENG_OWN_CARDS, nth);
            }
            // The showdown: the result button shows (again) and the hands turn over; a table
            // cleared for the next match has passed it.
            if (liengResultButton(s) &&
                (liengRevealed(s) || s.count(LIENG_OWN_CARDS, WHITE) < 1000))
                return true;
            if (s.count(LIENG_RAISE_CALL, RAISE_RED) >= 3000) {
                // May open: one bet built with its chip and raised, once a match; else a check.
                save("may-open-" + std::to_string(made.size() + 1) + nth);
                if (!raised && plan == 't') {
                    click(LIENG_ONE_BET_CHIP.first, LIENG_ONE_BET_CHIP.second);
                    changes(s, LIENG_RAISE_CALL);  // the raise names the chip's amount
                    save("raise-built" + nth);
                    raised = true;
                    if (auto at = look().centreOf(LIENG_RAISE_CALL, RAISE_RED, 3000)) act(*at, 't', "raised");
                } else if (auto at = s.centreOf(LIENG_CHECK_FOLD, PASS_BLUE, 2000)) {
                    act(*at, 'k', "checked");
                }
                return false;
            }
            if (s.count(LIENG_RAISE_CALL, LOGIN_GREEN) >= 3000) {
                save("owes-" + std::to_string(made.size() + 1) + nth);
                if (plan == 'u') {
                    if (auto at = s.centreOf(LIENG_CHECK_FOLD, UNSELECT_GREY, 2000)) act(*at, 'u', "folded");
                } else if (auto at = s.centreOf(LIENG_RAISE_CALL, LOGIN_GREEN, 3000)) {
                    act(*at, 'c', "called");
                }
            }
            return false;
        },
        limit);
    if (acts) *acts = made;
    if (!ended) {
        save("showdown-missed" + nth);
        return false;
    }
    save("match-end" + nth);
    // A picture of the whole reveal, the other hands turned a second apart; it decides nothing.
    std::this_thread::sleep_for(4s);
    save("showdown" + nth);
    return true;
}

bool Player::liengResultShown(const Screen& s) {
    // The rows of cards cover the body's foot: its close button tells it.
    return s.count(RESULT_CLOSE_BUTTON, RESULT_CLOSE) >= 2000;
}

bool Player::openLiengResult() {
    const auto [x, y] = middle(LIENG_RESULT);
    click(x, y);
    return waitScreen(liengResultShown, ANSWER, "result");
}

// --- Xì tố ------------------------------------------------------------------------------

namespace {

// The raise and call panel: check (blue) or fold (grey) at the left, raise or call (green) at
// the right, the chips under them; the hole card's button by the own hand; the hand badges of
// the end.
constexpr uint32_t XITO_CHECK = 0x1565C0;
constexpr uint32_t XITO_FOLD = 0x546E7A;
constexpr uint32_t XITO_LAT_TAY = 0x6A1B9A;
constexpr uint32_t XITO_BADGE = 0x471B87;
// How far the badges' purple may stray: the renderer draws the same badge a unit darker once
// its picture is made ready (0x461B86), and an end read by the exact colour was missed.
constexpr int XITO_BADGE_TOLERANCE = 4;
constexpr Area XITO_LEFT_BUTTON{790, 582, 180, 70};
constexpr Area XITO_RIGHT_BUTTON{990, 582, 200, 70};
constexpr Area XITO_PANEL{790, 582, 400, 70};
constexpr Area XITO_OWN_HAND{470, 520, 340, 190};
constexpr std::pair<int, int> XITO_ONE_BET{978, 685};

}  // namespace

bool Player::xiToEnd(const Screen& s) {
    return s.count(WHOLE, XITO_BADGE, XITO_BADGE_TOLERANCE) >= 6000;
}

bool Player::playXiToMatch(std::chrono::milliseconds limit, XiToTurns& turns,
                           int foldAfterCalls) {
    bool dealt = false;
    int freeTurns = 0;
    bool turnSeen = false;
    const std::string nth = ++matches_ > 1 ? "-" + std::to_string(matches_) : "";
    const auto shot = [&](const std::string& what) { save("xito-" + what + nth); };
    const bool ended = waitFor(
        [&] {
            const Screen s = look();
            // The end's badges, or the top-up the end asks for over them when the stack fell
            // below the bet.
            if (dealt && (xiToEnd(s) || topUpAsked(s))) return true;
            // Out of the match: the others may end it without a showdown, and so without badges.
            if (turns.folds > 0) return true;
            if (noticeShown(s)) {
                shot("notice");
                if (auto at = s.centreOf(NOTICE, CLOSE_RED, 500)) click(at->first, at->second);
                settles(s, NOTICE);
                return false;
            }
            if (!dealt && topUpAsked(s)) {
                // The last end asked for a top-up: made before this deal.
                topUpStack();
                return false;
            }
            if (!dealt) {
                // The own two cards and the others' hole cards face down.
                dealt = s.count(XITO_OWN_HAND, WHITE) >= 15000 && othersDealt(s) && !xiToEnd(s);
                if (dealt) {
                    shot("dealt");
                    checkDealInFront(XITO_OWN_HAND, nth);
                }
                return false;
            }
            if (!turns.holeShown)
                if (auto at = s.centreOf(WHOLE, XITO_LAT_TAY, 3000)) {
                    shot("hole-card-button");
                    click(at->first, at->second);
                    turns.holeShown = true;
                    gone([](const Screen& t) { return t.centreOf(WHOLE, XITO_LAT_TAY, 3000).has_value(); });
                    return false;
                }
            if (!myTurn(s)) return false;
            // The panel fades in: its buttons are pressed once they are drawn whole (a button
            // painted from its ready picture comes a unit or two darker).
            const bool free = s.count(XITO_LEFT_BUTTON, XITO_CHECK, 4) >= 4000;
            const bool owing = s.count(XITO_LEFT_BUTTON, XITO_FOLD, 4) >= 4000;
            // Owing, the call is green; free, the raise is red and names the chips' amount.
            if (!(free || (owing && s.count(XITO_RIGHT_BUTTON, LOGIN_GREEN, 4) >= 6000))) {
                if (!turnSeen) {
                    still(XITO_PANEL);
                    shot("turn-" + std::to_string(turns.turns() + 1));
                }
                turnSeen = true;
                return false;
            }
            turnSeen = false;
            const int turn = turns.turns() + 1;
            if (free && freeTurns++ % 2 == 0) {
                click(XITO_ONE_BET.first, XITO_ONE_BET.second);
                changes(s, XITO_RIGHT_BUTTON);  // the raise names the chip's amount
                shot("raise-" + std::to_string(turn));
                const auto [x, y] = middle(XITO_RIGHT_BUTTON);
                click(x, y);
                ++turns.raises;
            } else if (free) {
                shot("check-" + std::to_string(turn));
                const auto [x, y] = middle(XITO_LEFT_BUTTON);
                click(x, y);
                ++turns.checks;
            } else if (foldAfterCalls >= 0 && turns.calls >= foldAfterCalls) {
                shot("fold-" + std::to_string(turn));
                const auto [x, y] = middle(XITO_LEFT_BUTTON);
                click(x, y);
                ++turns.folds;
            } else {
                shot("call-" + std::to_string(turn));
                const auto [x, y] = middle(XITO_RIGHT_BUTTON);
                click(x, y);
                ++turns.calls;
            }
            // A raise or a check moves the panel out; a call or a fold leaves it, its buttons
            // faded, once the server took it.
            gone([](const Screen& after) {
                return after.count(XITO_RIGHT_BUTTON, LOGIN_GREEN, 4) >= 6000 ||
                       after.count(XITO_LEFT_BUTTON, XITO_CHECK, 4) >= 4000;
            });
            return false;
        },
        limit);
    shot(ended ? "end" : "end-missed");
    return ended;
}

LoggedInProgram::LoggedInProgram(const std::string& logPrefix, const std::string& nick,
                                 const std::string& password, const GameScreens& game,
                                 const std::function<void(nlohmann::json&)>& settings)
    : install(display, logPrefix, settings) {
    if (!display.ready()) {
        failure = "Xvfb did not start";
        return;
    }
    if (!install.startStandins()) {
        failure = "a stand-in did not start";
        return;
    }
    client = &install.startClient();
    window = display.findWindow("VTola", WINDOW_START);
    if (window.empty()) {
        failure = display.windowMissed(*client, "VTola") + "\nits log:\n" + install.clientLog();
        return;
    }
    person = std::make_unique<Player>(display, window, logPrefix, game);
    if (!person->logIn(nick, password)) failure = "no login\n" + install.clientLog();
}

}  // namespace e2e
