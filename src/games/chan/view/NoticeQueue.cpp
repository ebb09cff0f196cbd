/*
 * Shows the table's short timed notices, the pot icon and the banner of a won match. A new notice
 * joins the end of a list, fades in and gets a timer; when the timer fires, the notice leaves the
 * list, slides away and the rest close up. The list order decides the places on screen, while a
 * notice sliding out is still a child but no longer in the list. Timers and tweens run through a
 * PendingSteps held by reference, which must outlive the queue. The icon and the banner only
 * display what they are given.
 */
#include "games/chan/view/NoticeQueue.h"

#include <algorithm>
#include <cmath>

#include "games/chan/view/ChanArt.h"
#include "games/chan/view/PendingSteps.h"
#include "kit/format/Format.h"
#include "runtime/display/MovieClip.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace danhchan {

ThongBaoVaoGa::ThongBaoVaoGa(const ChanArt& art, const std::string& text, bool messageU)
    : txtThongBao(std::make_shared<runtime::TextField>()),
      bg_mc(std::make_shared<runtime::Sprite>()),
      isMessageU(messageU) {
    setMouseEnabled(false);
    setMouseChildren(false);
    txtThongBao->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 14, .color = 0xFFFF00, .bold = true});
    txtThongBao->setText(text);
    txtThongBao->setAutoSize(runtime::TextFieldAutoSize::Left);
    // The background is sized from the text, so the text and its autosize must be set first. The
    // extra 10 leaves 5 above and below: a text 20 high gets pieces 30 high and sits at y 5.
    const double w = txtThongBao->width(), h = txtThongBao->height() + 10;
    auto piece = [&](const char* name, double x, double width) {
        auto p = std::make_shared<runtime::Sprite>();
        art.draw(name, *p);
        // A width of 0 means the piece keeps its own width. A piece that drew nothing is not
        // resized.
        if (p->width() > 0 && width > 0) p->setWidth(width);
        if (p->height() > 0) p->setHeight(h);
        p->setX(x);
        bg_mc->addChild(p);
    };
    piece(DanhChanGameResource::BG_tLeft_IMAGE, 0, 0);
    piece(DanhChanGameResource::BG_tMid, 0, w);
    // The right end overlaps the middle slightly, by 1 at a width of 220, so that no seam shows
    // between them.
    piece(DanhChanGameResource::BG_tRight_IMAGE, w - w / 220, 0);
    addChild(bg_mc);
    txtThongBao->setY(5);
    addChild(txtThongBao);
}

ShowThongBaoKhiVaoGa::ShowThongBaoKhiVaoGa(const ChanArt& art, PendingSteps& pending)
    : art_(art), pending_(pending) {
    setName("showThongBaoKhiVaoGa");
    setMouseEnabled(false);
    setMouseChildren(false);
}

// The flag is turned round here: notU false stores isMessageU true, which is what removeMessageU
// looks for.
void ShowThongBaoKhiVaoGa::showThongBao(const std::string& text, bool notU) {
    setVisible(true);
    auto item = std::make_shared<ThongBaoVaoGa>(art_, text, !notU);
    item->setAlpha(0);
    addChild(item);
    // The notices outlive a match's end; leaving the table clears them (clear()).
    pending_.hold(runtime::Tween::to(*item, 0.5, {{"alpha", 1.0}}), PendingSteps::Scope::Table);
    // Held weakly, so the timer does not keep alive a notice that was taken off before its time.
    std::weak_ptr<ThongBaoVaoGa> weak = item;
    pending_.after(
        LIFE_MS,
        [this, weak] {
            if (auto i = weak.lock()) remove(i);
        },
        PendingSteps::Scope::Table);
    items_.push_back(item);
    layout(true);
    // Called last, when the new notice is in the list and has its place, so the owner can measure
    // the whole queue.
    if (onShown) onShown();
}

// Each place is the index times the height of the notice just above, which stacks them without
// gaps when the heights are equal: at 30 each they stand at 0, 30 and 60.
void ShowThongBaoKhiVaoGa::layout(bool atOnce) {
    for (size_t i = 0; i < items_.size(); ++i) {
        const double y = i == 0 ? 0 : static_cast<double>(i) * items_[i - 1]->height();
        if (atOnce)
            items_[i]->setY(y);
        else
            pending_.hold(runtime::Tween::to(*items_[i], 0.2, {{"y", y}}),
                          PendingSteps::Scope::Table);
    }
}

// A notice not in the list was already taken off by clear or removeMessageU while its timer still
// ran, so there is nothing to do.
void ShowThongBaoKhiVaoGa::remove(const std::shared_ptr<ThongBaoVaoGa>& item) {
    const auto at = std::find(items_.begin(), items_.end(), item);
    if (at == items_.end()) return;
    // Leaves the list before it slides out, so that layout closes the gap at the same time. It
    // stays a child until the tween ends; from y 0 with height 30 it goes to -40.
    items_.erase(at);
    std::weak_ptr<ThongBaoVaoGa> weak = item;
    runtime::TweenOptions options;
    options.onComplete = [this, weak] {
        if (auto i = weak.lock(); i && i->parent() == this) removeChild(i);
    };
    pending_.hold(runtime::Tween::to(*item, 0.2,
                                     {{"y", item->y() - item->height() - 10}, {"alpha", 0.0}},
                                     std::move(options)),
                  PendingSteps::Scope::Table);
    layout(false);
}

// Emptying the list is not enough, because a notice that is sliding out is a child without being
// in it; the loop over the remaining children takes those off. The queue stays hidden until the
// next showThongBao.
void ShowThongBaoKhiVaoGa::clear() {
    for (auto& item : items_)
        if (item->parent() == this) removeChild(item);
    items_.clear();
    while (numChildren() > 0) removeChildAt(0);
    setVisible(false);
}

// These notices go without a fade and the others keep their order, moving up at once.
void ShowThongBaoKhiVaoGa::removeMessageU() {
    std::vector<std::shared_ptr<ThongBaoVaoGa>> kept;
    for (auto& item : items_) {
        if (item->isMessageU) {
            if (item->parent() == this) removeChild(item);
        } else {
            kept.push_back(item);
        }
    }
    items_ = std::move(kept);
    layout(true);
}

IconNuoiGa::IconNuoiGa()
    : mcGaNuoi(ChanArt::clip("IconNuoiGa_mc")), txtTienNuoiGa(std::make_shared<runtime::TextField>()) {
    setName("IconNuoiGa");
    mcGaNuoi->setName("mcGaNuoi");
    mcGaNuoi->gotoAndStop(1);
    addChild(mcGaNuoi);
    txtTienNuoiGa->setName("txtTienNuoiGa");
    txtTienNuoiGa->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 20, .color = 0xFFEB3B, .bold = true});
    txtTienNuoiGa->setSelectable(false);
    txtTienNuoiGa->setX(62);
    txtTienNuoiGa->setY(16);
    addChild(txtTienNuoiGa);
}

// The text is wrapped as a JSON value because looseNumber reads that form. With grownFrom 500, an
// amount of 500 shows frame 2 and 499 shows frame 1.
void IconNuoiGa::show(const std::string& text, double grownFrom) {
    const std::string shown = text.empty() ? "0" : text;
    const nlohmann::json v = shown;
    const double amount = runtime::wire::looseNumber(&v);
    const bool grown = amount != 0 && grownFrom > 0 && amount >= grownFrom;
    mcGaNuoi->gotoAndStop(grown ? 2 : 1);
    txtTienNuoiGa->setText(kit::Format::Coin(shown));
    txtTienNuoiGa->setAutoSize(runtime::TextFieldAutoSize::Left);
}

HU_CuocCoGa::HU_CuocCoGa(const ChanArt& art) : bg(std::make_shared<runtime::Sprite>()) {
    setName("HU_CuocCoGa");
    setMouseEnabled(false);
    setMouseChildren(false);
    art.draw(DanhChanGameResource::BG_HUCUOCCOGA_IMAGE, *bg);
    addChild(bg);
    // Makes one text line of the banner; the fixed width with word wrap breaks a long list into
    // further lines instead of letting it run off the background.
    auto field = [this](const char* name, double y, double size, uint32_t color) {
        auto t = std::make_shared<runtime::TextField>();
        t->setName(name);
        t->setDefaultTextFormat(runtime::TextFormat{.font = "Arial",
                                                    .size = size,
                                                    .color = color,
                                                    .bold = true,
                                                    .align = runtime::TextFormatAlign::Center});
        t->setMultiline(true);
        t->setWordWrap(true);
        t->setWidth(TEXT_WIDTH);
        t->setSelectable(false);
        t->setX(17);
        t->setY(y);
        addChild(t);
        return t;
    };
    txtName = field("txtName", 47, 26, 0x000000);
    txtCuoc = field("txtCuoc", 81, 20, 0xFF0000);
    txtCuocSai = field("txtCuocSai", 156, 20, 0x0000FF);
}

// Replaces all three texts, so nothing of an earlier win remains. Each name is followed by a
// space: "A" and "B" give "A B ", and an empty list gives an empty text.
void HU_CuocCoGa::setTexts(const std::string& name, const std::vector<std::string>& cuoc,
                           const std::string& notice) {
    txtName->setText(name + " xướng cước:");
    std::string names;
    for (const auto& c : cuoc) names += c + " ";
    txtCuoc->setText(names);
    txtCuocSai->setText(notice);
}

}  // namespace danhchan
