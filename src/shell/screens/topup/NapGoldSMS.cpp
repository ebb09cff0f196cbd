/*
 * Offers gold top-ups paid by text message: it finds the phone's carrier, fetches the price list,
 * draws one card per row and opens or sends the message for the card tapped.
 * callWSGetThongTinNapSMS() fills listData_, which setNapSMSInFor() needs before it can build
 * cards. A click leads to callNotifySMS(), where compose() returns either the message body or a
 * refusal to show. The carrier found by detectMobilePrivoder() has to be stored before a tap, or
 * the tap is refused.
 */
#include "shell/screens/topup/NapGoldSMS.h"

#include <algorithm>
#include <cctype>

#include "kit/images/ImageLoader.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/widgets/TextLine.h"
#include "shell/platform/VTolaPhoneProviderName.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

using namespace runtime::wire;

// A syntax the offer holds for a carrier: a text that is not empty.
std::optional<std::string> syntaxOf(const nlohmann::json& row, const char* key) {
    const auto& value = member(row, key);
    if (!value.is_string() || value.get<std::string>().empty()) return std::nullopt;
    return value.get<std::string>();
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

NapGoldBlankItem::NapGoldBlankItem(const std::string& text) {
    setName("NapGoldBlankItem");
    auto& g = graphics();
    g.lineStyle(1, 0x9A9A9A);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(0, 0, WIDTH, HEIGHT, 30);
    g.endFill();
    // The label is 80 shorter than the item and starts 80 down, so its box ends at the item's
    // lower edge.
    label_ = makeTextLine(runtime::TextFormat{.font = "Arial",
                                              .size = 28,
                                              .color = 0x14233A,
                                              .bold = true,
                                              .align = runtime::TextFormatAlign::Center},
                          WIDTH, HEIGHT - 80, true);
    label_->setName("label");
    label_->setY(80);
    label_->setText(text);
    addChild(label_);
    setMouseChildren(false);
}

std::string NapGoldBlankItem::text() const {
    return label_->text();
}

// Turns carrier, offer row and public number into a message, with exactly one of body and refusal
// meant to be filled. The checks run from the phone to the payer: "NULL" gives NO_SIM, a row for
// another group or without a syntax gives WRONG_CARRIER, and a public number of 0 gives
// NO_PUBLIC_NUMBER.
NapGoldSMS::Message NapGoldSMS::compose(const std::optional<std::string>& carrier,
                                        const nlohmann::json& row, int64_t publicNumber) {
    if (carrier && *carrier == "NULL") return {"", NO_SIM};
    struct Rule {
        const char* carrier;
        const char* group;
        const char* syntax;
    };
    // Two carriers share the group "MBVT" but have a syntax field each. With carrier "VINAPHONE",
    // a row whose idCard is "MBVT" is refused, since that rule wants "VN".
    static constexpr Rule rules[] = {{"VIETTEL", "MBVT", "syntaxVT"},
                                     {"MOBIFONE", "MBVT", "syntaxMB"},
                                     {"VINAPHONE", "VN", "syntaxVN"}};
    for (const Rule& rule : rules) {
        if (!carrier || *carrier != rule.carrier) continue;
        const auto syntax = syntaxOf(row, rule.syntax);
        if (textFromAny(row, "idCard") != rule.group || !syntax) return {"", WRONG_CARRIER};
        // The server tells the payer by this number: a message without it credits nobody.
        if (publicNumber == 0) return {"", NO_PUBLIC_NUMBER};
        return {StringUtils::formatString(*syntax, {std::to_string(publicNumber)}), ""};
    }
    // No carrier known, or one without an SMS syntax: nothing to send.
    return {"", PreLoader::NOT_ON_DEVICE};
}

std::string NapGoldSMS::labelOf(const nlohmann::json& row) {
    return "Nạp " + textFromAny(row, "gia") + " VND  nhận " + textFromAny(row, "gold") + " Gold";
}

NapGoldSMS::NapGoldSMS(PreLoader& preloader) : preloader_(preloader) {}

NapGoldSMS::~NapGoldSMS() = default;

void NapGoldSMS::detectMobilePrivoder() {
    std::string name;
    try {
        // Upper case, because compose() compares with upper-case names exactly.
        name = upper(VTolaPhoneProviderName::getInstance()->VtolaGetPhoneProviderName());
    } catch (const std::exception& e) {
        // No extension, or it said nothing: the carrier stays unknown.
        runtime::log::warn(std::string("no carrier: ") + e.what());
        return;
    }
    // An empty or unsupported answer is stored as "NULL", which compose() treats as a missing SIM.
    // That differs from the exception above, which leaves operatorName as it was.
    if (name.empty() || name.find("NOT SUPPORT FOR NETWORK MOBILE COUNTRY") != std::string::npos)
        name = "NULL";
    operatorName = name;
}

void NapGoldSMS::callWSGetThongTinNapSMS(runtime::DisplayObject& screen) {
    // The list is fetched once. After a refused reply listData_ is still unset, so the next call
    // asks again.
    if (listData_ || !preloader_.loginInfo) return;
    const double band = preloader_.getScaleVertical(117);
    preloader_.startLoad(0, band, preloader_.fullScreenWidth(),
                         preloader_.fullScreenHeight() - band);
    // The overlay stays behind the screen: only its time-out can be noticed.
    if (screen.parent() == &preloader_)
        preloader_.setChildIndex(&screen, preloader_.numChildren() - 1);
    // Guards the reply handler against running after this object was destroyed, as it writes to
    // listData_.
    std::weak_ptr<bool> alive = alive_;
    preloader_.callAction(
        "SYNCTAX_SMS", {std::to_string(preloader_.loginInfo->userId)},
        [this, alive](const nlohmann::json& reply) {
            if (!alive.lock()) return;
            if (int64FromAny(reply, "status") == 1)
                listData_ = arrayOrEmpty(reply, "data");
            else
                preloader_.showNotify(runtime::escapeHtmlText(textFromAny(reply, "message")));
        },
        [this] { preloader_.endLoad(); });
}

void NapGoldSMS::setNapSMSInFor(runtime::MovieClip& panel) {
    if (!listData_) return;
    // The cards are built only the first time; later calls make the hidden ones visible again.
    if (!cardArray_.empty()) {
        for (const auto& card : cardArray_)
            card->setVisible(true);
        return;
    }
    const double half = panel.width() / 2;
    // Next free place in each group, index 0 for "VN" on the left and 1 for "MBVT" on the right.
    // Counting apart lets rows of both groups come mixed in the list.
    int column[2] = {0, 0}, line[2] = {0, 0};
    for (size_t i = 0; i < listData_->size(); ++i) {
        const auto& row = (*listData_)[i];
        auto card = std::make_shared<runtime::Sprite>();
        card->setName("smsTile" + std::to_string(i));
        auto label = std::make_shared<NapGoldBlankItem>(labelOf(row));
        card->addChild(label);
        const std::string group = textFromAny(row, "idCard");
        const int g = group == "VN" ? 0 : group == "MBVT" ? 1 : -1;
        if (g >= 0) {
            const double left = g == 0 ? panel.x() : half;
            card->setX(left + 30 + 300 * column[g]);
            card->setY(panel.y() + 70 + 200 * line[g]);
            if (++column[g] == 2) {
                column[g] = 0;
                ++line[g];
            }
            label->setWidth(TILE_WIDTH);
            label->setHeight(TILE_HEIGHT);
            auto request = std::make_shared<kit::ImageDescriptor>();
            request->container = card;
            request->x = 0;
            request->y = 0;
            request->width = TILE_WIDTH;
            request->height = TILE_HEIGHT;
            std::weak_ptr<runtime::Sprite> weakCard = card;
            std::weak_ptr<NapGoldBlankItem> weakLabel = label;
            // The picture takes the label's place once it is there.
            request->onComplete = [weakCard, weakLabel](const std::string&, kit::ImageDescriptor&) {
                auto c = weakCard.lock();
                auto l = weakLabel.lock();
                // The parent check makes sure the label is still on this card before it is
                // removed. Until then, or when no picture comes, the label remains as the card's
                // face.
                if (c && l && l->parent() == c.get()) c->removeChild(l.get());
            };
            const std::string link = textFromAny(row, "link");
            if (!link.empty())
                kit::ImageLoader::getInstance().loadImagePath(
                    preloader_.urlGamePath.imagePath + link, request);
        }
        card->setMouseChildren(false);
        card->setButtonMode(true);
        // The card remembers its row's index and not the row, so callNotifySMS() looks it up and
        // checks the range at the time of the click.
        card->addEventListener(runtime::MouseEvent::CLICK,
                               [this, i](runtime::Event&) { callNotifySMS(i); });
        panel.addChild(card);
        cardArray_.push_back(card);
    }
}

void NapGoldSMS::clearScreenNapGoldSMS() {
    // Hidden but kept in cardArray_, so that setNapSMSInFor() can show them again without loading
    // the pictures anew.
    for (const auto& card : cardArray_)
        card->setVisible(false);
}

void NapGoldSMS::callNotifySMS(size_t index) {
    if (!listData_ || index >= listData_->size()) return;
    const auto& row = (*listData_)[index];
    // With nobody signed in the number is 0, which compose() refuses for a carrier and row that
    // match.
    const int64_t pub = preloader_.loginInfo ? preloader_.loginInfo->pub : 0;
    const Message message = compose(operatorName, row, pub);
    if (!message.refusal.empty()) {
        preloader_.showNotify(message.refusal);
        return;
    }
    const std::string number = textFromAny(row, "dauso");
    // On iOS the message goes through the phone extension, whose failure is shown as a notice;
    // elsewhere the shell opens the SMS program with number and text filled in.
    if (PreLoader::isIOS()) {
        try {
            VTolaPhoneProviderName::getInstance()->VtolaSendSMS(number, message.body);
        } catch (const std::exception& e) {
            runtime::log::warn(std::string("the message was not sent: ") + e.what());
            preloader_.showNotify(PreLoader::NOT_ON_DEVICE);
        }
        return;
    }
    preloader_.openSMSProgramWithContentAndNumber(number, message.body);
}

}  // namespace shell
