/*
 * Draws the review panel once and refills it for each match. configUI builds the frame, the close
 * buttons, the hidden rows and the check box; Show makes the panel visible and has LoadData write
 * ResultData into those same rows. ResultData must therefore be set before Show. LoadData finds a
 * row's parts by child name, so the names given in configUI and those looked up there must agree.
 */
#include "games/maubinh/view/CompoReviewMatch.h"

#include "games/maubinh/protocol/BinhWire.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/shared/table/CardNames.h"
#include "games/shared/table/CardPool.h"
#include "host/api/CardsManager.h"
#include "kit/format/Format.h"
#include "kit/widgets/CheckBox.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace binh {

namespace {
// Mouse input is off so that a click on the label reaches what lies beneath it, such as the close
// button.
std::shared_ptr<runtime::TextField> text(const char* name, double x, double w) {
    auto t = std::make_shared<runtime::TextField>();
    t->setName(name);
    t->setX(x);
    t->setY(30);
    t->setWidth(w);
    t->setHeight(36);
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setDefaultTextFormat(runtime::TextFormat{.font = "Arial", .size = 22, .color = 0xFFFFFF});
    return t;
}

std::shared_ptr<runtime::Sprite> closeButton(const char* name, double x, double y) {
    auto b = std::make_shared<runtime::Sprite>();
    b->setName(name);
    b->graphics().beginFill(0xB71C1C);
    b->graphics().drawRoundRect(0, 0, 44, 44, 12, 12);
    b->graphics().endFill();
    auto t = text("x", 0, 44);
    t->setY(6);
    t->setText("X");
    b->addChild(t);
    b->setX(x);
    b->setY(y);
    b->setButtonMode(true);
    return b;
}
}  // namespace

std::shared_ptr<runtime::MovieClip> reviewCard(int id) {
    // Null also comes back when the clip library lacks the layout, so callers must test the result
    // even for a valid id.
    if (id < 0 || id > LAST_CARD_ID || !runtime::ClipLibrary::has("BinhReviewCard_mc"))
        return nullptr;
    auto clip =
        std::make_shared<runtime::MovieClip>(runtime::ClipLibrary::layout("BinhReviewCard_mc"));
    // The frames are card styles, so the clip must not play through them; the caller picks one
    // with gotoAndStop.
    clip->stop();
    // The face's look lies beneath the card's picture, whatever frame shows.
    clip->addChild(host::CardsManager::getSSCardById(XapXamRule::getSSCardId(id)));
    return clip;
}

void CompoReviewMatch::configUI() {
    setName("compoReviewMatch");
    graphics().beginFill(0x14233A, 0.97);
    graphics().lineStyle(3, 0xE8B04A);
    graphics().drawRoundRect(0, 0, componentWidth(), componentHeight(), 24, 24);
    graphics().endFill();
    for (const char* name : {"btnClose", "btnClose2"}) {
        auto b =
            closeButton(name, name == std::string("btnClose") ? componentWidth() - 54 : 10, 10);
        b->addEventListener(runtime::MouseEvent::CLICK,
                            [this](runtime::Event&) { setVisible(false); });
        addChild(b);
    }
    // Rows count from 1, so rows_[0] stays empty. They stand at y 60, 140, 220 and 300, above the
    // check box at 385.
    for (int i = 1; i <= ROWS; ++i) {
        auto r = std::make_shared<runtime::Sprite>();
        r->setName("User_" + std::to_string(i));
        r->setX(20);
        r->setY(60 + (i - 1) * 80);
        r->addChild(text("Nickname_txt", 0, 180));
        r->addChild(text("Coin_txt", 180, 140));
        r->addChild(text("SoChi_txt", 320, 60));
        auto box = std::make_shared<runtime::Sprite>();
        box->setName("BoxCard_mc");
        box->setX(390);
        box->setScaleX(0.5);
        box->setScaleY(0.5);
        r->addChild(box);
        auto status = drawnClip("BinhReviewStatus_mc");
        status->setName("status_mc");
        status->setX(560);
        status->setY(30);
        r->addChild(status);
        r->setVisible(false);
        rows_[i] = r;
        addChild(r);
    }
    checkBox_ = std::make_shared<kit::CheckBox>("checkStyle");
    checkBox_->setLabel("Không hiển thị ván sau");
    checkBox_->setX(10);
    checkBox_->setY(385);
    // The click is raised again as a bubbling event of the panel, so a parent can listen without
    // knowing the check box.
    checkBox_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        runtime::Event e(SELECT_CHECK_BOX, true);
        dispatchEvent(e);
    });
    addChild(checkBox_);
}

bool CompoReviewMatch::selectCheckBox() const {
    return checkBox_ && checkBox_->selected();
}

void CompoReviewMatch::setSelectCheckBox(bool value) {
    // Before configUI has run there is no check box, and the value is dropped.
    if (checkBox_) checkBox_->setSelected(value);
}

std::shared_ptr<runtime::Sprite> CompoReviewMatch::row(int i) const {
    return i >= 1 && i <= ROWS ? rows_[i] : nullptr;
}

void CompoReviewMatch::Show() {
    setVisible(true);
    LoadData();
}

void CompoReviewMatch::LoadData() {
    // Every row is hidden first, so that a match with fewer players leaves no row of an earlier
    // one showing. Results past the fourth are ignored.
    for (int i = 1; i <= ROWS; ++i)
        rows_[i]->setVisible(false);
    for (size_t i = 0; i < ResultData.size() && i < static_cast<size_t>(ROWS); ++i) {
        const auto& data = ResultData[i];
        auto& r = rows_[i + 1];
        r->setVisible(true);
        r->getChildByName<runtime::TextField>("Nickname_txt")->setText(data.nick);
        r->getChildByName<runtime::TextField>("Coin_txt")
            ->setText(kit::Format::Coin(runtime::wire::clampedInt64(data.coin)));
        r->getChildByName<runtime::TextField>("SoChi_txt")->setText(std::to_string(data.chi));
        // Overwritten by each row in turn, so after the call it holds the style of the last row
        // filled.
        BoBaiID = data.boBaiId;
        auto box = r->getChildByName<runtime::Sprite>("BoxCard_mc");
        // The row's box is used again for each match; without this the new cards would pile up on
        // the old ones.
        while (box->numChildren() > 0)
            box->removeChildAt(0);
        int line = 0, place = 0;
        for (int id : data.cards) {
            auto card = reviewCard(id);
            // A skipped id takes no place, so the cards after it close up and the line breaks move
            // with them.
            if (!card) continue;
            card->setName(games::cardName(id));
            card->gotoAndStop(BoBaiID);
            card->setScaleX(CARD_WIDTH / games::Card_mc::NATURAL_WIDTH);
            card->setScaleY(CARD_HEIGHT / games::Card_mc::NATURAL_HEIGHT);
            // Places are in the box's own units, and the box is at half scale, so the step of 15
            // shows as 7.5 on the panel.
            card->setX(15.0 * place);
            card->setY(25.0 * line);
            box->addChild(card);
            ++place;
            if ((line == 0 && place == 3) || (line > 0 && place == 5)) {
                ++line;
                place = 0;
            }
        }
        auto status = r->getChildByName<runtime::MovieClip>("status_mc");
        status->setVisible(data.status != "B");
        status->gotoAndStop(data.status == "T" ? 1 : 2);
    }
}

}  // namespace binh
