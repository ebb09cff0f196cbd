/*
 * Builds the lobby's bottom bar once in the constructor, then only changes texts and visibility
 * through the setters. A tap does no work here: it dispatches a kit event from the bar, and
 * whoever listens acts on it. The two labels and the two buttons that change later are kept as
 * members; the rest live on only as children.
 */
#include "host/defaultcomponents/CompoBottomControlBar.h"

#include <cmath>

#include "host/utils/Widgets.h"
#include "kit/VTolaEvents/CustomEvent.h"
#include "kit/VTolaEvents/HeaderEvent.h"
#include "kit/VTolaUtilities/Format.h"
#include "runtime/display/DisplayEvents.h"

namespace host {

namespace {

constexpr double kWidth = 1280;

}  // namespace

CompoBottomControlBar::CompoBottomControlBar() {
    setName("CompoBottomControlBar");
    widgets::box(*this, 0, 0, kWidth, HEIGHT, 0x0B1A33, 0.95);
    // The own block: a tap opens the player's information.
    auto own = std::make_shared<runtime::Sprite>();
    own->setName("ownInfo");
    widgets::box(*own, 0, 0, 330, HEIGHT, 0x13294B, 1);
    own->setButtonMode(true);
    nick_ = widgets::text("", 24, 0xFFFFFF, true, 300);
    nick_->setX(16);
    nick_->setY(12);
    own->addChild(nick_);
    coinText_ = widgets::text("", 22, 0xFFD54F, false, 300);
    coinText_->setX(16);
    coinText_->setY(48);
    own->addChild(coinText_);
    own->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        dispatchEvent(kit::CustomEvent(kit::CustomEvent::OPEN_POPUP_USERINFO,
                                       nlohmann::json::object(), true));
    });
    addChild(own);

    // Running left edge of the next button, starting 30 past the 330-wide own block. The order of
    // the place calls is therefore the order on screen: for component widths of 200, 180, 200 and
    // 180 the buttons start at 360, 574, 768 and 982.
    double x = 360;
    auto place = [&](const std::shared_ptr<runtime::PushButton>& b, const char* name) {
        b->setName(name);
        b->setX(x);
        // Centres a 64-high button in the 90-high bar: (90 - 64) / 2 = 13.
        b->setY(13);
        addChild(b);
        x += b->componentWidth() + 14;
    };
    place(widgets::button("Chơi ngay", 200, 64,
                          [this] {
                              dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::CHOI_NGAY,
                                                             nlohmann::json::object(), true));
                          }),
          "btnChoiNgay");
    taoBan_ = widgets::button("Tạo bàn", 180, 64, [this] {
        dispatchEvent(
            kit::HeaderEvent(kit::HeaderEvent::TAO_BAN_RIENG, nlohmann::json::object(), true));
    });
    place(taoBan_, "btnTaoBan");
    place(widgets::button("Người chơi", 200, 64,
                          [this] {
                              dispatchEvent(kit::HeaderEvent(kit::HeaderEvent::FRIENDS,
                                                             nlohmann::json::object(), true));
                          }),
          "btnFriends");
    napGold_ = widgets::button("Nạp Gold", 180, 64, [this] {
        // Passes nullptr where the bar's other events pass an empty object, so a listener must not
        // expect an object as content.
        dispatchEvent(kit::CustomEvent(kit::CustomEvent::OPEN_POPUP_NAP_GOLD, nullptr, true));
    });
    place(napGold_, "btnNapGold");
}

CompoBottomControlBar::~CompoBottomControlBar() = default;

void CompoBottomControlBar::setNickName(const std::string& nick) {
    // The full nick is kept for NickName(); only the label is shortened.
    nickName_ = nick;
    // The first 8 characters, then "...".
    size_t count = 0;
    // Starting at the full size means "no cut", so a nick of exactly 8 characters is shown whole.
    size_t cut = nick.size();
    for (size_t i = 0; i < nick.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so only the first byte of a
        // character counts and the cut never splits one. "Chơi ngay" has 9 characters in 10 bytes:
        // the ninth starts at byte 9, giving "Chơi nga...".
        if ((static_cast<unsigned char>(nick[i]) & 0xC0) != 0x80) {
            if (count == 8) {
                cut = i;
                break;
            }
            ++count;
        }
    }
    nick_->setText(cut < nick.size() ? nick.substr(0, cut) + "..." : nick);
}

void CompoBottomControlBar::setCoin(double coin) {
    coin_ = coin;
    showCoin();
}

void CompoBottomControlBar::setCurrency(const std::string& currency) {
    currency_ = currency;
    showCoin();
}

// Rebuilds the whole label from both stored values, so setCoin and setCurrency may come in any
// order. If the currency comes first, the coin is still NaN when it is formatted.
void CompoBottomControlBar::showCoin() {
    coinText_->setText(currency_ + " " + kit::Format::MobileCoinFormat(coin_));
}

void CompoBottomControlBar::setAvatar(const std::string& address) {
    avatar_ = address;
}

void CompoBottomControlBar::ShowNapGoldButton(bool show) {
    napGold_->setVisible(show);
}

// Only visibility changes; the buttons to the right keep their x, so hiding this one leaves its
// slot empty.
void CompoBottomControlBar::ShowBtnTaoBan(bool show) {
    taoBan_->setVisible(show);
}

bool CompoBottomControlBar::taoBanShown() const {
    return taoBan_->visible();
}

bool CompoBottomControlBar::napGoldShown() const {
    return napGold_->visible();
}

}  // namespace host
