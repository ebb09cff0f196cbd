/*
 * Shows a match's outcome: the dealer shaking the dice, the three dice, the player's gain or loss,
 * and the countdown digits. The dealer is driven by a frame handler that copies one sheet cell at
 * a time into a small raster. The win and loss effect has to be given an amount with
 * setCoinWinLose before start plays it, and reset clears it again. That amount is drawn once into
 * a bitmap that stands in for the text field while the clip plays.
 */
#include "games/taixiu/view/ResultDisplay.h"

#include <algorithm>
#include <cmath>

#include "games/taixiu/view/ResourceName.h"
#include "kit/format/Format.h"
#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/Renderer.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace taixiu {

namespace {

std::shared_ptr<runtime::Bitmap> pictureAt(const host::IScreen& screen, const char* name, double x,
                                           double y) {
    auto b = std::make_shared<runtime::Bitmap>(
        ResourceName::picture(screen, name, ResourceName::ATLAS_TAIXIU), true);
    b->setName(name);
    b->setX(x);
    b->setY(y);
    return b;
}

// The size of one sheet cell, and so of the layer's raster too.
constexpr int CELL_W = 340, CELL_H = 220;

}  // namespace

GirlShakeDiceOptimize::GirlShakeDiceOptimize(const host::IScreen& screen)
    : body(pictureAt(screen, ResourceName::MINH_CO_GAI, -10, 200)),
      layer(std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(CELL_W, CELL_H, true, 0), true)),
      head(pictureAt(screen, ResourceName::DAUCOGAI, 40, 5)),
      legs(pictureAt(screen, ResourceName::DUI, 53, 420)),
      sheet_(ResourceName::picture(screen, ResourceName::SHEET, ResourceName::ATLAS_TAIXIU)) {
    setName("girlShakeDiceOptimize");
    // The layer only ever holds one cell: a raster of the cell's size stands for the larger one.
    layer->setX(-11);
    layer->setY(200);
    addChild(body);
    addChild(layer);
    addChild(head);
    addChild(legs);
    setMouseChildren(false);
}

// The frame handler captures a bare this, so it must be removed before the object goes.
GirlShakeDiceOptimize::~GirlShakeDiceOptimize() {
    stopShakeDice();
}

// started_ is never cleared here, so a dealer stopped on purpose doesn't start again when she
// returns to the stage.
void GirlShakeDiceOptimize::stageChanged(bool onStage) {
    // The dealer starts by herself the first time she is shown.
    if (onStage && !started_) {
        started_ = true;
        startShakeDice();
    }
}

void GirlShakeDiceOptimize::startShakeDice() {
    auto& loop = runtime::Loop::current();
    // The time is stamped before the check, so a call while she is already shaking renews preTime
    // without adding a second handler.
    cells_.preTime = loop.now();
    if (frameHandler_) return;
    frameHandler_ = loop.addFrameHandler([this](double) { frame(); });
}

void GirlShakeDiceOptimize::stopShakeDice() {
    if (!frameHandler_) return;
    // The destructor also comes here, possibly when no loop is left, hence the lookup that may
    // return null. A frameHandler_ of 0 means none is registered.
    if (auto* loop = runtime::Loop::currentOrNull()) loop->removeFrameHandler(frameHandler_);
    frameHandler_ = 0;
}

void GirlShakeDiceOptimize::frame() {
    cells_.frame(runtime::Loop::current().now(), [this](int cell) {
        // The still body shows only until the first cell is drawn; from then on the layer takes
        // its place.
        body->setVisible(false);
        drawCanvasFromIndexNew(cell);
    });
}

void GirlShakeDiceOptimize::drawCanvasFromIndexNew(int index) {
    auto& raster = *layer->bitmapData();
    // The old cell is cleared first, since copied pixels with transparency could let it show
    // through. Without a sheet the layer just stays empty.
    raster.fillRect(raster.rect(), 0);
    if (sheet_) {
        // Cells count from 1, six to a row: index 8 gives column 1, row 1, so the copy starts at
        // (340, 220).
        const int col = (index - 1) % 6, row = (index - 1) / 6;
        raster.copyPixels(*sheet_, {double(CELL_W * col), double(CELL_H * row), CELL_W, CELL_H}, {0, 0});
    }
    raster.markChanged();
}

ResultDicesMc::ResultDicesMc() {
    setName("resultDicesMc");
    for (int k = 0; k < 3; ++k) {
        dice[k] = runtime::ClipLibrary::create("DiceFace_mc");
        dice[k]->setName("dice" + std::to_string(k + 1));
        dice[k]->setX(80 * k);
        dice[k]->setY(18);
        addChild(dice[k]);
    }
    setMouseChildren(false);
}

// The dice fly from the table's middle at half size to their resting place at full size in half a
// second: unscaled, from (600, 373) to (530, 630). The start values are set first because the
// tween runs from the current ones.
void ResultDicesMc::showResult(const std::array<int, 3>& faces, double sx, double sy) {
    // A face outside 1 to 6 leaves that die on the frame it already had.
    for (int k = 0; k < 3; ++k)
        if (faces[k] >= 1 && faces[k] <= 6) dice[k]->gotoAndStop(faces[k]);
    setX(600 * sx);
    setY(373 * sy);
    setScaleX(0.5 * sx);
    setScaleY(0.5 * sy);
    toTargetX = 530 * sx;
    toTargetY = 630 * sy;
    runtime::TweenOptions o;
    o.ease = runtime::ease::quadOut;
    // A result shown while the last flight is still running takes over from it, so two tweens
    // don't pull at the same position.
    o.overwrite = true;
    runtime::Tween::to(*this, 0.5, {{"x", toTargetX}, {"y", toTargetY}, {"scaleX", sx}, {"scaleY", sy}}, o);
}

HieuUngThangThua::HieuUngThangThua()
    : congTien(runtime::ClipLibrary::create("HieuUng_congtien")),
      truTien(runtime::ClipLibrary::create("HieuUng_trutien")) {
    setName("hieuUngThangThua");
    congTien->setName("HieuUng_congtien");
    truTien->setName("HieuUng_trutien");
    addChild(congTien);
    addChild(truTien);
    // Each clip's picture of its amount lies in its layout, beside the text it replaces.
    for (auto* pair : {&bitmapWin, &bitmapLose}) {
        auto& clip = pair == &bitmapWin ? *congTien : *truTien;
        *pair = std::make_shared<runtime::Bitmap>(nullptr, true);
        (*pair)->setName(pair == &bitmapWin ? "bitmapWin" : "bitmapLose");
        // A clip without this layout still gets its bitmap object, just unattached, so later code
        // can use both bitmaps without null checks.
        if (auto layout = clip.getChildByName<runtime::DisplayObjectContainer>("contentLayout"))
            layout->addChild(*pair);
    }
    setMouseEnabled(false);
    setMouseChildren(false);
    reset();
}

namespace {

std::shared_ptr<runtime::TextField> contentOf(runtime::MovieClip& clip) {
    auto layout = clip.getChildByName<runtime::DisplayObjectContainer>("contentLayout");
    return layout ? layout->getChildByName<runtime::TextField>("content") : nullptr;
}

// Disposes of the pixels before dropping them; an empty holder is fine.
void release(runtime::Bitmap& holder) {
    if (const auto& old = holder.bitmapData()) old->dispose();
    holder.setBitmapData(nullptr);
}

// The amount drawn once into a picture the clip carries, the text itself hidden: what the text
// covers of its layout (it has no filters to grow that by), the text alone drawn into it.
void generateBitmap(runtime::TextField& text, runtime::Bitmap& holder) {
    // Releasing first means that even the early return below leaves no earlier amount in the
    // holder.
    release(holder);
    auto* layout = text.parent();
    if (!layout) return;
    const auto r = text.getBounds(layout);
    // Rounded up so that no edge is cut off, 120.3 becoming 121, and at least 1 so that an empty
    // text still gives a valid raster.
    const int width = std::max(1, static_cast<int>(std::ceil(r.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(r.height)));
    auto picture = std::make_shared<runtime::BitmapData>(width, height, true, 0);
    // Shifting by the bounds' corner brings the text to the raster's origin: one whose bounds
    // start at x 40 is drawn from x 0.
    runtime::drawInto(*picture, text, text.matrix().then(runtime::Matrix::translation(-r.x, -r.y)), true);
    holder.setBitmapData(picture);
    holder.setX(text.x());
    holder.setY(text.y());
    text.setVisible(false);
}

void raise(runtime::DisplayObject& self) {
    if (auto* p = self.parent()) p->setChildIndex(&self, p->numChildren() - 1);
}

}  // namespace

void HieuUngThangThua::setCoinWinLose(double amount) {
    // An amount that isn't a number is ignored, and the earlier choice stands.
    if (!(amount == amount)) return;
    amount_ = amount;
    // Zero counts as a gain, so it uses the winning clip and gets the "+".
    const bool gain = amount >= 0;
    congTien->setVisible(gain);
    truTien->setVisible(!gain);
    auto& clip = gain ? *congTien : *truTien;
    const auto whole = runtime::wire::clampedInt64(amount);
    if (auto text = contentOf(clip)) {
        // The previous generateBitmap hid the field, so it is shown again before being measured
        // and drawn.
        text->setVisible(true);
        text->setText((gain ? "+" : "") + kit::Format::Coin(whole));
        generateBitmap(*text, gain ? *bitmapWin : *bitmapLose);
    }
    chosen_ = &clip;
    raise(*this);
}

// Reads the text field, which keeps its text even while the bitmap stands in for it.
std::string HieuUngThangThua::shownText() const {
    if (!chosen_) return "";
    auto text = contentOf(*chosen_);
    return text ? text->text() : "";
}

// Empties both clips, not just the chosen one. With chosen_ null, start does nothing until
// setCoinWinLose picks a clip again.
void HieuUngThangThua::reset() {
    for (auto* clip : {congTien.get(), truTien.get()}) {
        clip->gotoAndStop(60);
        if (auto text = contentOf(*clip)) {
            text->setText("");
            text->setVisible(true);
        }
    }
    release(*bitmapWin);
    release(*bitmapLose);
    amount_ = 0;
    chosen_ = nullptr;
    setVisible(false);
    raise(*this);
}

void HieuUngThangThua::start() {
    if (!chosen_) return;
    setVisible(true);
    chosen_->gotoAndPlay(1);
}

// A digit without a frame is hidden instead of keeping its old one, and a display lacking either
// digit clip is tolerated.
void NumberStyleController::showNumberOf(runtime::MovieClip& display, int value) {
    display.setVisible(true);
    const auto d = Countdown::digitsOf(value);
    auto tens = display.getChildByName<runtime::MovieClip>("hangchuc");
    auto units = display.getChildByName<runtime::MovieClip>("hangdonvi");
    if (tens) {
        tens->setVisible(d.tensFrame.has_value());
        if (d.tensFrame) tens->gotoAndStop(*d.tensFrame);
    }
    if (units) {
        units->setVisible(d.unitsFrame.has_value());
        if (d.unitsFrame) units->gotoAndStop(*d.unitsFrame);
    }
}

// Hides the digits but not the display itself; the next showNumberOf brings back those it needs.
void NumberStyleController::hideAllNumberOf(runtime::MovieClip& display) {
    for (const char* name : {"hangchuc", "hangdonvi"})
        if (auto digit = display.getChildByName(name)) digit->setVisible(false);
}

}  // namespace taixiu
