/*
 * Handles the shop, the items shown at the seats and the jackpot. ItemBarHandler wires the shop's
 * callbacks and asks for the first category; SpecificItemBarHandler turns an item list into the
 * text the shop takes. A click on an item comes back to ItemBarHandler, which checks the player's
 * coin and asks before it sends the purchase. Other handlers put item pictures on seat panels or
 * tell how a purchase ended. JackpotHandler updates the jackpot display and its history, and flies
 * a coin from the own seat to the counter for a contribution.
 */
#include "host/messages/ItemHandlers.h"

#include <cmath>

#include "host/api/GlobalConstants.h"
#include "host/api/StringUtils.h"
#include "host/api/UserInfo.h"
#include "host/board/GameScreen.h"
#include "host/connection/GameLoaderController.h"
#include "host/jackpot/Jackpot.h"
#include "host/seat/CompoMenuMyInfo.h"
#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/GlobalComponents.h"
#include "host/session/JSONKeys.h"
#include "host/shop/MarketItem.h"
#include "host/shop/MarketMC.h"
#include "host/social/SocialText.h"
#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Paths.h"
#include "runtime/display/Shape.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "sorv/entities/Room.h"
#include "sorv/entities/User.h"

namespace host {

using K = JSONKeys;
using nlohmann::json;
namespace wire = runtime::wire;

namespace {

constexpr const char* SEAT_PANEL = "compoUserInfoPlay_";

// Also requires globalComponents, so the handlers below can open dialogs without a test of their
// own. The gameScreen pointer is not covered and has to be tested separately.
GameLoader* loaderReady() {
    auto* loader = GameLoader::getInstance();
    return loader && loader->global && loader->controller && loader->globalComponents ? loader
                                                                                      : nullptr;
}

void notify(GameLoader& loader, const std::string& html) {
    loader.globalComponents->compoNotify()->Show(html);
}

// Finds a panel by its name, the prefix plus the position: position 3 gives "compoUserInfoPlay_3".
// Null means no game screen, no such child or a child of another type, so callers have to test it.
std::shared_ptr<CompoUserInfoPlay> seatPanel(GameLoader& loader, int32_t position) {
    if (!loader.gameScreen) return nullptr;
    return std::dynamic_pointer_cast<CompoUserInfoPlay>(
        loader.gameScreen->getChildObjectbyName(SEAT_PANEL + std::to_string(position)));
}

std::string coinText(double amount) {
    return kit::Format::Coin(wire::clampedInt64(amount));
}

// A picture name from the server stays below its folder.
bool safeName(const std::string& name) {
    return runtime::paths::isSafeRelative(name);
}

}  // namespace

void ItemBarHandler::handleMessage(const json&) {
    auto* loader = loaderReady();
    if (!loader) return;
    auto market = loader->globalComponents->compoMenuMyInfo()->marketMC();
    market->MenuHandler = [](int categoryId) {
        if (auto* l = loaderReady()) l->controller->sendGetSpecificItemBar(categoryId);
    };
    market->AssetsIconPath = loader->global->itemBarPath();
    market->MarketItemHandle = [this](MarketItem& item) { onItemClicked(item); };
    // Opens the first category by the same path as a choice in the menu, which is why MenuHandler
    // has to be set before this line.
    market->MenuHandler(FIRST_CATEGORY);
}

void ItemBarHandler::onItemClicked(const MarketItem& item) {
    auto* loader = loaderReady();
    if (!loader) return;
    auto& global = *loader->global;
    const auto me = global.MyInfo();
    const double price = item.Price;
    const auto room = global.joinedRoom();
    double needed = price;
    // In a game room the player must keep enough for the table. With price 200, room bet 100 and
    // condition 5, needed is 200 + 100 * 5 = 700.
    if (room && room->IsGame()) needed += global.getRoomBetCoin() * global.getBetCondition();
    const double coin = me.coin();
    // In this game the price alone counts, and coin equal to it is enough. Elsewhere coin must
    // exceed needed: with 700 needed, 700 coins are refused and 701 pass.
    if (global.isGameTaiXiu()) {
        if (coin < price) {
            notify(*loader,
                   StringUtils::formatString(global.cannotBuyItemBarMessage(), coinText(price)));
            return;
        }
    } else if (!(coin > needed)) {
        notify(*loader,
               StringUtils::formatString(global.cannotBuyItemBarMessage(), coinText(needed)));
        return;
    }
    // Buying is for a player in a game or for the lobby, and only with the menu showing the own
    // user. The test comes after the coin checks, so a spectator with too few coins is told so,
    // while one with enough gets no reaction.
    const bool canBuyHere = (loader->isGame() && me.isPlayer()) || loader->isLobby();
    auto menu = loader->globalComponents->compoMenuMyInfo();
    if (!canBuyHere || menu->UserId != wire::clampedInt64(me.userId())) return;
    // Held in the member while the question is open, as nothing is sent until the player agrees.
    purchase_ = {{K::KIND, K::BUY_ITEM_BAR},
                 {K::ITEM_ID, item.ItemID},
                 {K::IMAGE_PATH, item.ImagePath},
                 {K::USER_ID, menu->UserId},
                 {K::PRICE, wire::fromNumber(price)},
                 {K::PHASE, item.Phase},
                 {K::TIME_EACH_PHASE, item.TimeEachPhase},
                 {K::IS_SUB_MOVIE, item.IsSubMovie == 1 ? 1 : 0},
                 {K::DIRECTION, item.Direction},
                 {K::ITEM_NAME, item.ItemName}};
    loader->globalComponents->compoNotify()->ShowWithArgreeAndNoAgree(
        StringUtils::formatString(global.buyItemBarWithPriceMessage(),
                                  runtime::escapeHtmlText(item.ItemName),
                                  coinText(price) + global.currency()),
        [this] {
            auto* l = loaderReady();
            if (!l || purchase_.is_null()) return;
            l->globalComponents->compoMenuMyInfo()->Hide();
            l->controller->sendBuyItem(purchase_);
        },
        [] {});
}

// Joins the items into one text, with ";" between rows and "|" between the nine fields of a row.
// Entries that are not objects are skipped. The order of the fields is what applyDataSource is
// given to work with; a missing text leaves its field empty, so those behind it keep their places.
std::string SpecificItemBarHandler::marketText(const json& items) {
    std::string out;
    for (const auto& item : items) {
        if (!item.is_object()) continue;
        const auto* ism = wire::at(item, K::IS_SUB_MOVIE);
        // The flag may come as a boolean or as a one; the shop gets the word True or False.
        const bool subMovie = ism && (ism->is_boolean() ? ism->get<bool>() : wire::isOne(*ism));
        auto text = [&](const char* key) {
            auto value = wire::looseText(item, key).value_or("");
            // The shop's separators cannot come from a field.
            for (char& c : value)
                if (c == '|' || c == ';') c = ' ';
            return value;
        };
        if (!out.empty()) out += ";";
        out += text(K::ITEM_ID) + "|" + text(K::NAME) + "|" + text(K::IMAGE) + "|" +
               text(K::PRICE) + "|" + text(K::PHASE) + "|" + text(K::TIME_EACH_PHASE) + "|" +
               (subMovie ? "True" : "False") + "|" + text(K::DIRECTION) + "|" +
               std::to_string(wire::looseInt32(item, K::REMAIN_TIME));
    }
    return out;
}

void SpecificItemBarHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    const auto text = marketText(wire::arrayOrEmpty(content, K::ITEM_BAR_MENU));
    // An empty list leaves the shop as it is instead of clearing it.
    if (!text.empty())
        loader->globalComponents->compoMenuMyInfo()->marketMC()->applyDataSource(text);
}

void UserUseAssestHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    // A player number below 1 is ignored. The seat itself is then taken from the user record, not
    // from the message.
    if (wire::looseInt32(content, K::PLAYER_NO) < 1) return;
    const auto user = loader->global->getUser(social::idOf(content, K::USER_ID));
    if (!user) return;
    const auto picture = wire::looseText(content, K::IMAGE_PATH).value_or("");
    if (!safeName(picture)) return;
    if (auto panel = seatPanel(*loader, user->getPlayerId()))
        panel->addAssets(loader->global->itemBarPath() + picture);
}

void ReceiveItemBetHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object() || loader->global->isVongGiauMat()) return;
    const auto path = wire::looseText(content, K::ITEM_BET_PATH).value_or("");
    if (path.empty() || !safeName(path)) return;
    const double id = social::idOf(content, K::USER_ID);
    // The message names a user, not a seat, so the panels from 1 to maxPlayer are searched.
    // Positions without a panel are skipped and the first match ends the search.
    for (int32_t seat = 1; seat <= loader->global->maxPlayer; ++seat) {
        auto panel = seatPanel(*loader, seat);
        if (panel && panel->UserId.get() == id) {
            panel->setItemBetPath(loader->global->itemPath() + path);
            return;
        }
    }
}

void BuyAssetsHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    const std::string name =
        runtime::escapeHtmlText(wire::looseText(content, K::ASSETS_NAME).value_or(""));
    const std::string currency = loader->global->currency();
    const std::string price = coinText(wire::looseNumber(content, K::PRICE));
    // Status 0 reports a failed transaction, 1 a purchase, 2 too little currency and 3 an asset
    // already owned; other values show nothing.
    switch (wire::looseInt32(content, K::STATUS)) {
        case 0:
            notify(*loader, "Giao dịch hiện tại không thực hiện được, bạn vui lòng thử lại.");
            return;
        case 1:
            notify(*loader, "Bạn đã mua &lt;" + name + "&gt; thành công với giá " + price + " " +
                                currency + ".");
            return;
        case 2:
            notify(*loader, "Bạn không đủ " + currency + " để mua &lt;" + name +
                                "&gt;, vui lòng nạp thêm " + currency + " để mua được tài sản.");
            return;
        case 3:
            notify(*loader, "Bạn đã có &lt;" + name + "&gt; này rồi.");
            return;
        default:
            return;
    }
}

void JackpotHandler::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !loader->gameScreen || !content.is_object()) return;
    auto jackpot = loader->gameScreen->jackPot();
    jackpot->show();
    auto& global = *loader->global;
    switch (wire::looseInt32(content, K::NOTICE_TYPE)) {
        case NOTICE_INFO:
            jackpot->setCoin(wire::numberFromAny(content, K::COIN));
            return;
        case NOTICE_HISTORY: {
            const auto* list = wire::at(content, K::ARR_NICK);
            // Anything but an array is stored as an empty array, so the list keeps its type for
            // the code that reads or extends it.
            jackpot->listHistoryJackpot = list && list->is_array() ? *list : json::array();
            jackpot->showHistoryJackpot();
            return;
        }
        case NOTICE_USER_WIN: {
            // The same key holds a single object here, while NOTICE_HISTORY reads it as an array.
            const auto* winner = wire::at(content, K::ARR_NICK);
            if (!winner || !winner->is_object()) return;
            const double id = social::idOf(*winner, K::USER_ID);
            const bool isMe = id == global.MyInfo().userId();
            const double amount = wire::numberFromAny(*winner, K::COIN);
            const std::string nick = global.isVongGiauMat()
                                         ? std::string("Có người chơi")
                                         : wire::looseText(*winner, K::NICK_NAME).value_or("");
            jackpot->showMessage(
                StringUtils::formatString("{0} thắng Jackpot {1}", nick, coinText(amount)));
            // With the nick withheld above, another player's win stops here: the event below would
            // pass the winner's id to the screen. The entry also stays out of the history.
            if (global.isVongGiauMat() && !isMe) return;
            loader->gameScreen->handleUnknownObject(
                "UserWinJackpot", {{K::USER_ID, wire::fromNumber(id)}, {K::COIN, amount}});
            // Appends only to a history already held; an empty one stays empty until
            // NOTICE_HISTORY fills it.
            if (!jackpot->listHistoryJackpot.empty())
                jackpot->listHistoryJackpot.push_back(*winner);
            return;
        }
        case NOTICE_USER_CONTRIBUTE_COIN:
            // Negated because the player pays: a COIN of 500 is shown as -500 at the seat.
            contribution(-wire::numberFromAny(content, K::COIN));
            return;
        case NOTICE_JACKPOT_RATE:
            jackpot->listRateJackpot = wire::looseText(content, K::RATE_ID).value_or("");
            jackpot->show();
            return;
        case HANDLE_REFESH_JACKPOT_STATUS:
            jackpot->processActiveJackpot();
            return;
        default:
            return;
    }
}

// Relies on the loader and game screen that handleMessage has just checked.
void JackpotHandler::contribution(double amount) {
    auto* loader = loaderReady();
    auto& global = *loader->global;
    // Refreshed first, so that the position used to find the panel is current.
    global.refreshMyInfo();
    auto panel = seatPanel(*loader, global.MyInfo().position());
    if (!panel) return;
    panel->showEffectCoin(amount, " Cược Jackpot");
    auto screen = loader->gameScreen;
    auto jackpot = screen->jackPot();
    auto coin = std::make_shared<runtime::Shape>();
    coin->setName("CoinFly_mc");
    coin->graphics().beginFill(0xF5C542);
    coin->graphics().drawCircle(0, 0, 18);
    coin->graphics().endFill();
    // Seat panel and counter have their own coordinate systems, so both points go through global
    // coordinates into those of the screen, which is the coin's parent.
    const auto start = screen->globalToLocal(panel->localToGlobal({0, 0}));
    coin->setX(start.x);
    coin->setY(start.y);
    screen->addChild(coin);
    const auto text = jackpot->jackpotCoin_txt;
    const auto to = screen->globalToLocal(text->localToGlobal({text->width() / 2, 0}));
    runtime::TweenOptions options;
    // Weak pointers, so that a running flight does not keep the coin or the screen alive through
    // this callback. The coin is removed only if the screen is still its parent.
    std::weak_ptr<runtime::Shape> weak = coin;
    std::weak_ptr<GameScreen> weakScreen = screen;
    options.onComplete = [weak, weakScreen] {
        auto c = weak.lock();
        auto s = weakScreen.lock();
        if (c && s && c->parent() == s.get()) s->removeChild(c);
    };
    runtime::Tween::to(*coin, COIN_FLY_SECONDS,
                       {{"x", to.x}, {"y", to.y}, {"scaleX", 0}, {"scaleY", 0}},
                       std::move(options));
}

void JackpotRequestApplyRule::handleMessage(const json& content) {
    auto* loader = loaderReady();
    if (!loader || !content.is_object()) return;
    // Without this flag nothing is shown. With it, the active flag picks the wording: "bỏ " is put
    // in when the jackpot will stop applying from the next round and left out when it will apply.
    if (!wire::looseTruth(content, isApplyNextMathKey)) return;
    notify(*loader, std::string("Jackpot sẽ ") +
                        (wire::looseTruth(content, isActiveKey) ? "" : "bỏ ") +
                        "áp dụng vào lượt sau");
}

}  // namespace host
