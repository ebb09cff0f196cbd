/*
 * Lays out the dice table on a 1280 x 720 design grid and shows what the match asks for. The
 * constructor only keeps its setup; buildTable then makes the fixed parts in back-to-front order,
 * and the accessors make the other pieces when first asked. Methods that hide or reset mostly test
 * the stored pointer instead of calling the accessor, so that they create nothing. Taps go out
 * through callbacks looked up at the moment of the tap. The dealer clip list is the one piece that
 * moves on and off the table during a match.
 */
#include "games/taixiu/view/TaiXiuTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "games/taixiu/view/ResourceName.h"
#include "kit/format/Format.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"

namespace taixiu {

namespace {

// Playback restarts from frame 1 on each call, even when the clip is already showing.
void showClip(runtime::MovieClip& clip) {
    clip.setVisible(true);
    clip.gotoAndPlay(1);
}

// Hiding alone would leave the clip's playhead running, so it is stopped too.
void hideClip(runtime::MovieClip& clip) {
    clip.setVisible(false);
    clip.stop();
}

// Where the betting and shaking banners stand: in the strip above the board, right of the
// countdown.
constexpr double BANNER_X = 700, BANNER_Y = 8;
// The width the host's bottom-bar button takes in the bottom-right corner.
constexpr double HOST_CORNER_WIDTH = 80;

// Removes the child from whatever parent it has at the moment; a child without one is left as it
// is.
void detach(runtime::DisplayObject& child) {
    if (auto* parent = child.parent()) parent->removeChild(&child);
}

}  // namespace

TaiXiuTable::TaiXiuTable(const host::IScreen& screen, Setup setup)
    : screen_(screen), setup_(std::move(setup)) {
    // The check reads the member because the parameter has been moved from. The chips, the dice
    // box and the sounds all draw from this one source.
    if (!setup_.random) throw std::invalid_argument("the dice table needs a random source");
    setName("TaiXiuTable");
}

TaiXiuTable::~TaiXiuTable() = default;

// Surface width over design width: 2560 gives 2. A surface with no width yet gives 1, so positions
// and sizes do not collapse to zero.
double TaiXiuTable::getAppScaleX() const {
    return screen_.surfaceWidth() > 0 ? screen_.surfaceWidth() / 1280 : 1;
}

double TaiXiuTable::getAppScaleY() const {
    return screen_.surfaceHeight() > 0 ? screen_.surfaceHeight() / 720 : 1;
}

// Builds the back layer, which holds the picture and the two gold boxes. The boxes are children of
// the scaled board, so their positions are plain design units and must not be scaled again.
// Without a picture the boxes are still made.
void TaiXiuTable::makeBoard() {
    board_mc = std::make_shared<runtime::Sprite>();
    board_mc->setName("Board_mc");
    if (auto picture = ResourceName::picture(screen_, ResourceName::BACK_GROUND_BAN_CHOI_NEW,
                                             ResourceName::ATLAS_BOARD))
        board_mc->addChild(std::make_shared<runtime::Bitmap>(picture, true));
    board_mc->setScaleX(getAppScaleX());
    board_mc->setScaleY(getAppScaleY());
    board_mc->setMouseEnabled(false);
    board_mc->setMouseChildren(false);
    auto box = [&](const char* name, double x, double y) {
        auto clip = runtime::ClipLibrary::create("TXGoldBox_mc");
        clip->setName(name);
        clip->setX(x);
        clip->setY(y);
        board_mc->addChild(clip);
        // Null when the clip has no such field; showGold and showStake test for that.
        return clip->getChildByName<runtime::TextField>("coinTxt");
    };
    // Right of the single numbers: the board's chat box takes the lower left corner.
    goldText = box("goldUser", 900, 548);
    stakeText = box("goldCuocUser", 900, 588);
    // Index 0 puts the board behind whatever the table already holds.
    addChildAt(board_mc, 0);
}

// betGroup doubles as the mark that the table is built, so a second call changes nothing. The
// order of the calls sets what covers what, since later children are drawn above earlier ones.
void TaiXiuTable::buildTable() {
    if (built()) return;
    makeBoard();
    const double sx = getAppScaleX(), sy = getAppScaleY();
    betGroup = std::make_shared<BetGroup>(
        sx, sy,
        [this](int face) {
            // The chip handler needs the bet group and is made after it, so the two refer to each
            // other through this late lookup. Until the handler exists, a request for a chip gets
            // null.
            return phinhAnimation ? phinhAnimation->createPhinhByX(face) : nullptr;
        },
        setup_.random);
    addChild(betGroup);
    // The online count, the history button (shown) and, above the board, the chat, the effect
    // and the chips.
    txtOnline();
    // The accessor makes the button hidden, so it has to be shown here.
    lichSuCuoc_btn().setVisible(true);
    if (auto* chat = compoShortChat()) chat->Show();
    hieuUngThangThua = std::make_shared<HieuUngThangThua>();
    addChild(hieuUngThangThua);
    hieuUngThangThua->setScaleX(screen_.appScaleSize());
    hieuUngThangThua->setScaleY(screen_.appScaleSize());
    // The background song starts inside this constructor if it can be loaded, so building the
    // table also starts the music.
    soundHandler = std::make_unique<SoundHandler>(setup_.sounds, setup_.moduleDir, setup_.random);
    // The drawn information overlay: art only, it takes no pointer.
    auto info = runtime::ClipLibrary::create("TextInfoHandler");
    info->setName("TextInfoHandler");
    info->setMouseEnabled(false);
    info->setMouseChildren(false);
    addChild(info);
    phinhAnimation = std::make_unique<PhinhAnimationHandler>(screen_, *this, *betGroup, sx, sy);
    showStake(0);
}

void TaiXiuTable::showGold(const std::string& currency, double coin) {
    if (goldText) goldText->setText(currency + ": " + kit::Format::MobileCoinFormat(coin));
}

// Does nothing before makeBoard has run, which is why buildTable sets the first zero only at its
// end.
void TaiXiuTable::showStake(double value) {
    if (stakeText) stakeText->setText("Cược: " + kit::Format::MobileCoinFormat(value));
}

// A negative count is shown as 0. The call makes the online button if it is not there yet.
void TaiXiuTable::showOnline(int count) {
    if (auto text = txtOnline().getChildByName<runtime::TextField>("lblTotalUserOnline"))
        text->setText(std::to_string(std::max(0, count)) + " người chơi");
}

// The last index is the front. A child that is not on this table, such as the dealer list after
// removal, is ignored.
void TaiXiuTable::raise(runtime::DisplayObject& child) {
    if (child.parent() == this) setChildIndex(&child, numChildren() - 1);
}

// --- the pieces of a match, each made on first use ---

std::shared_ptr<runtime::MovieClip> TaiXiuTable::placedClip(const char* clip, const char* name,
                                                            double x, double y) const {
    // The clip is returned without being added to the table; that is left to the caller. At scale
    // 2 the design point (595.4, 11) becomes (1190.8, 22).
    auto made = runtime::ClipLibrary::create(clip);
    made->setName(name);
    made->setMouseChildren(false);
    made->setX(getStageScaleX(x));
    made->setY(getStageScaleY(y));
    made->setScaleX(getAppScaleX());
    made->setScaleY(getAppScaleY());
    return made;
}

std::shared_ptr<runtime::MovieClip> TaiXiuTable::artClip(const char* clip, const char* name,
                                                         double x, double y) const {
    auto made = placedClip(clip, name, x, y);
    made->setMouseEnabled(false);
    made->setVisible(false);
    return made;
}

runtime::MovieClip& TaiXiuTable::timeBetMc() {
    if (!timeBetMc_) {
        timeBetMc_ = artClip("TimerBetText", "timeBetMc", 595.4, 11);
        // The horizontal scale is used both ways, so the digits keep their proportions on a
        // surface of another shape.
        timeBetMc_->setScaleY(getAppScaleX());
        NumberStyleController::showNumberOf(*timeBetMc_, 30);
        // Hidden again after the digits are set, so the countdown starts out of sight whatever
        // setting them did to the clip.
        timeBetMc_->setVisible(false);
        addChild(timeBetMc_);
    }
    return *timeBetMc_;
}

// Restores the position only; scale, digits and visibility stay as they are.
void TaiXiuTable::alignTimeBetMC() {
    auto& t = timeBetMc();
    t.setX(getStageScaleX(595.4));
    t.setY(getStageScaleY(11));
}

runtime::MovieClip& TaiXiuTable::hayDatCuocMC() {
    if (!hayDatCuocMC_) {
        // Beside the countdown, above the board: over the board it would hide the Tam cells.
        hayDatCuocMC_ = artClip("HayDatCuocMc", "hayDatCuocMC", BANNER_X, BANNER_Y);
        // artClip has hidden it already; this also stops it until showBanner plays it.
        hideClip(*hayDatCuocMC_);
        addChild(hayDatCuocMC_);
    }
    return *hayDatCuocMC_;
}

runtime::MovieClip& TaiXiuTable::textLacXucXac_mc() {
    if (!textLacXucXac_mc_) {
        textLacXucXac_mc_ = artClip("TextLacXucXac_mc", "textLacXucXac_mc", BANNER_X, BANNER_Y);
        addChild(textLacXucXac_mc_);
    }
    return *textLacXucXac_mc_;
}

// A black sheet at 0.3 opacity, drawn at design size and scaled to cover the surface: at scale 2
// it measures 2560 x 1440. It joins the front when made, so pieces added or raised later stand
// above it.
runtime::Shape& TaiXiuTable::maskBoard() {
    if (!maskBoard_) {
        maskBoard_ = std::make_shared<runtime::Shape>();
        maskBoard_->setName("maskBoard");
        maskBoard_->graphics().beginFill(0x000000, 0.3);
        maskBoard_->graphics().drawRect(0, 0, 1280, 720);
        maskBoard_->graphics().endFill();
        maskBoard_->setScaleX(getAppScaleX());
        maskBoard_->setScaleY(getAppScaleY());
        maskBoard_->setVisible(false);
        addChild(maskBoard_);
    }
    return *maskBoard_;
}

// Unlike the other pieces, the list is not added to the table here; addGirlListOnTop does that.
// Only the clip is made once: position and scale are set again on each call, so a change of
// surface size is picked up.
runtime::MovieClip& TaiXiuTable::girlShakeDice() {
    if (!girlShakeDice_) {
        girlShakeDice_ = runtime::ClipLibrary::create("ListGirlShakeDice");
        girlShakeDice_->setName("girlShakeDice");
        girlShakeDice_->gotoAndStop(1);
        if (auto first = girlShakeDice_->getChildByName<runtime::MovieClip>("Girl1")) first->gotoAndStop(1);
        girlShakeDice_->setVisible(false);
        girlShakeDice_->setMouseEnabled(false);
        girlShakeDice_->setMouseChildren(false);
    }
    girlShakeDice_->setX(getStageScaleX(650.15));
    girlShakeDice_->setY(getStageScaleY(447.35));
    girlShakeDice_->setScaleX(getAppScaleX());
    girlShakeDice_->setScaleY(getAppScaleY());
    return *girlShakeDice_;
}

GirlShakeDiceOptimize& TaiXiuTable::girlShakeDiceOptimize() {
    if (!girlShakeDiceOptimize_) {
        girlShakeDiceOptimize_ = std::make_shared<GirlShakeDiceOptimize>(screen_);
        girlShakeDiceOptimize_->setX(getStageScaleX(480));
        // Up from 200 so that the dealer's feet stand inside the screen.
        girlShakeDiceOptimize_->setY(getStageScaleY(180));
        girlShakeDiceOptimize_->setScaleX(getAppScaleX());
        girlShakeDiceOptimize_->setScaleY(getAppScaleY());
        girlShakeDiceOptimize_->setVisible(false);
        addChild(girlShakeDiceOptimize_);
        // Stopped once it is on the table, so that it waits at rest until a shake is started.
        girlShakeDiceOptimize_->stopShakeDice();
    }
    return *girlShakeDiceOptimize_;
}

BoxShakeDice& TaiXiuTable::boxShakeDice() {
    if (!boxShakeDice_) {
        boxShakeDice_ = std::make_shared<BoxShakeDice>(screen_, setup_.random, setup_.diceStepMs);
        boxShakeDice_->setX(getStageScaleX(511.15));
        boxShakeDice_->setY(getStageScaleY(163.85));
        boxShakeDice_->setScaleX(getAppScaleX());
        boxShakeDice_->setScaleY(getAppScaleY());
        boxShakeDice_->setVisible(false);
        addChild(boxShakeDice_);
    }
    // Each call brings back full opacity, undoing an earlier fade. Code that fades the box must
    // not call this accessor while the fade runs.
    boxShakeDice_->setAlpha(1);
    return *boxShakeDice_;
}

// The starting point is set without the table's scales; showResultDice hands those to showResult
// on each throw.
ResultDicesMc& TaiXiuTable::resultDicesMc() {
    if (!resultDicesMc_) {
        resultDicesMc_ = std::make_shared<ResultDicesMc>();
        resultDicesMc_->setX(518);
        resultDicesMc_->setY(650);
        resultDicesMc_->setVisible(false);
        addChild(resultDicesMc_);
    }
    return *resultDicesMc_;
}

// The tap is given as a pointer to a member, not as a copy of the callback. onHistoryTap and
// onOnlineTap can therefore be set or replaced after the button is made, and an empty one makes
// the tap do nothing.
std::shared_ptr<runtime::MovieClip> TaiXiuTable::buttonClip(const char* clip, const char* name,
                                                            double x, double y,
                                                            std::function<void()> TaiXiuTable::*tap) {
    auto button = placedClip(clip, name, x, y);
    button->addEventListener<runtime::MouseEvent>(runtime::MouseEvent::CLICK,
                                                  [this, tap](runtime::MouseEvent&) {
                                                      if (this->*tap) (this->*tap)();
                                                  });
    addChild(button);
    return button;
}

runtime::MovieClip& TaiXiuTable::lichSuCuoc_btn() {
    if (!lichSuCuoc_btn_) {
        lichSuCuoc_btn_ =
            buttonClip("mcHistoryButton", "lichSuCuoc_btn", 1080, 655, &TaiXiuTable::onHistoryTap);
        lichSuCuoc_btn_->setVisible(false);
    }
    return *lichSuCuoc_btn_;
}

runtime::MovieClip& TaiXiuTable::txtOnline() {
    if (!txtOnline_)
        txtOnline_ = buttonClip("mcTotalUserOnline", "txtOnline", 833, 678, &TaiXiuTable::onOnlineTap);
    return *txtOnline_;
}

// Null when the setup has no factory or the factory returns none; in the second case the next call
// asks again. Callers have to test the result.
host::ShortChat* TaiXiuTable::compoShortChat() {
    if (!compoShortChat_ && setup_.makeShortChat) {
        compoShortChat_ = setup_.makeShortChat();
        if (!compoShortChat_) return nullptr;
        compoShortChat_->setName("compoShortChat");
        compoShortChat_->setScaleX(screen_.appScaleSize());
        compoShortChat_->setScaleY(screen_.appScaleSize());
        compoShortChat_->setX(screen_.getScaleHorizontal(115));
        // The height is read after the scale is set, so the box stands on the surface's lower
        // edge: 200 high on a surface of 720, it starts at 520.
        compoShortChat_->setY(screen_.surfaceHeight() - compoShortChat_->height());
        compoShortChat_->setVisible(false);
        addChild(compoShortChat_);
    }
    return compoShortChat_.get();
}

// Makes the panel, scales it and hands it to the host once; later calls return the same one. The
// vertical scale is a parameter because the two panels differ in it.
template <class Panel>
Panel& TaiXiuTable::hostPanel(std::shared_ptr<Panel>& panel, double scaleY) {
    if (!panel) {
        panel = std::make_shared<Panel>();
        panel->setScaleX(getAppScaleX());
        panel->setScaleY(scaleY);
        if (setup_.addDialog) setup_.addDialog(panel);
    }
    return *panel;
}

CompoHistoryBet& TaiXiuTable::compoHistoryBet() {
    return hostPanel(compoHistoryBet_, getAppScaleY());
}

// The horizontal scale serves for both directions, so the list is not stretched; showUserList then
// places it by its real size.
CompoListUserInBoard& TaiXiuTable::compoListUserInBoard() {
    return hostPanel(compoListUserInBoard_, getAppScaleX());
}

// The hooks are handed over when the popup is made, so popupHooks must be filled in before the
// first call.
PopupCuoc& TaiXiuTable::popupCuoc() {
    if (!popupCuoc_) {
        popupCuoc_ = std::make_shared<PopupCuoc>(screen_, popupHooks);
        popupCuoc_->setScaleX(getAppScaleX());
        popupCuoc_->setScaleY(getAppScaleY());
        // Its own height is its whole drawing, the background included: the drawn clip's
        // children alone end above the background's foot.
        const double height = popupCuoc_->getBounds(popupCuoc_.get()).height;
        // The foot ends 17 design units below the screen's lower edge: a height of 300 gives 437,
        // and 437 + 300 is 737.
        popupCuoc_->setY(screen_.getScaleVertical(720 - height + 17));
        if (setup_.addDialog) setup_.addDialog(popupCuoc_);
        popupCuoc_->setVisible(false);
    }
    return *popupCuoc_;
}

// The popup goes to the left edge first because the overlap is measured there; its place from an
// earlier bet must not count. If no cell is found for the id, it stays at the left.
void TaiXiuTable::placePopupClearOf(int cuocId) {
    auto& popup = popupCuoc();
    popup.setX(0);
    auto* group = betGroup ? betGroup->getBetCompoByCuocId(cuocId) : nullptr;
    auto cell = group ? group->cell(cuocId) : nullptr;
    if (!cell) return;
    // At the left edge the popup hides the cells there: over one of them it opens at the right
    // edge, so that the cell bet on stays in sight.
    const auto at = popup.getBounds(nullptr);
    // There it leaves the host's button in the bottom-right corner clear.
    if (at.intersects(cell->getBounds(nullptr)))
        popup.setX(screen_.getScaleHorizontal(1280 - HOST_CORNER_WIDTH) - at.width);
}

// --- what the match asks of them ---

void TaiXiuTable::showBanner() {
    // The accessor makes the banner when needed; raising it keeps it above pieces added since.
    auto& banner = hayDatCuocMC();
    showClip(banner);
    raise(banner);
}

void TaiXiuTable::hideBanner() {
    if (hayDatCuocMC_) hideClip(*hayDatCuocMC_);
}

void TaiXiuTable::hideShakeMessage() {
    if (textLacXucXac_mc_) hideClip(*textLacXucXac_mc_);
}

void TaiXiuTable::addGirlListOnTop() {
    // This call comes first because it fills the girlShakeDice_ pointer that addChild takes.
    auto& list = girlShakeDice();
    addChild(girlShakeDice_);
    list.setVisible(false);
}

void TaiXiuTable::removeGirlList() {
    if (girlShakeDice_) detach(*girlShakeDice_);
}

// Plays the dealer clip that belongs to the list's current frame: frame 3 plays "Girl3", and a
// frame outside 1 to 5 falls back to "Girl1". With 120 frames, play starts at 75, the callback
// runs at 119 and the clip stops at 120.
void TaiXiuTable::playGirlClip(std::function<void()> atNextToLast) {
    auto& list = girlShakeDice();
    const int frame = list.currentFrame();
    auto clip = list.getChildByName<runtime::MovieClip>(
        "Girl" + std::to_string(frame >= 1 && frame <= 5 ? frame : 1));
    if (!clip) {
        // The callback runs before this method returns, so a caller must have its own state ready
        // before the call.
        if (atNextToLast) atNextToLast();
        return;
    }
    const int total = clip->totalFrames();
    // The script is stored in the clip itself; a strong pointer in it would keep the clip alive
    // for good.
    std::weak_ptr<runtime::MovieClip> weak = clip;
    // Clears the script of the previous match, so that its callback cannot run along with the new
    // one.
    clip->addFrameScript(total - 1, nullptr);
    clip->addFrameScript(total - 1, std::move(atNextToLast));
    clip->addFrameScript(total, [weak] {
        if (auto c = weak.lock()) c->stop();
    });
    clip->setVisible(true);
    clip->gotoAndPlay(std::min(75, total));
}

void TaiXiuTable::stopGirlList() {
    auto& list = girlShakeDice();
    list.setVisible(false);
    // Only the children present at the list's current frame are reached; those that are not movie
    // clips are passed over.
    for (int i = 0; i < list.numChildren(); ++i)
        if (auto c = std::dynamic_pointer_cast<runtime::MovieClip>(list.getChildAt(i))) c->stop();
}

// The box is shown and raised before the dealer list is taken off, so it takes the list's place
// without a gap.
void TaiXiuTable::showDiceBox() {
    auto& box = boxShakeDice();
    box.setVisible(true);
    raise(box);
    removeGirlList();
}

void TaiXiuTable::showResultDice(const DiceFaces& faces) {
    auto& dice = resultDicesMc();
    dice.setVisible(true);
    raise(dice);
    dice.showResult(faces, getAppScaleX(), getAppScaleY());
}

// The effect's position is its top left corner, so half its size is taken off the centre: 200 wide
// around 640, it starts at 540. Before buildTable there is no effect and nothing happens.
void TaiXiuTable::startEffect() {
    if (!hieuUngThangThua) return;
    auto& effect = *hieuUngThangThua;
    effect.setX(screen_.getScaleHorizontal(640) - effect.width() / 2);
    effect.setY(screen_.getScaleVertical(360) - effect.height() / 2);
    effect.start();
}

void TaiXiuTable::arrangePopup() {
    // Handing the popup to the host again is what brings it forward. A hidden popup, or one not
    // made yet, is left alone.
    if (popupCuoc_ && popupCuoc_->visible() && setup_.addDialog) setup_.addDialog(popupCuoc_);
}

void TaiXiuTable::showUserList(std::vector<UserInRoom>& rows) {
    auto& list = compoListUserInBoard();
    list.show(rows);
    // Measured after the rows are filled in, so that the centring uses the size of the list as
    // shown.
    const double w = list.width(), h = list.height();
    list.setX(std::floor((screen_.surfaceWidth() - w) / 2));
    list.setY(std::floor((screen_.surfaceHeight() - h) / 2));
    // A list taller than the surface would start above it: 800 on 720 gives -40. It is set to 0 so
    // that its top stays in sight.
    if (screen_.surfaceHeight() < h) list.setY(0);
}

// Tests the stored pointers, so a piece that was not used is not made just to be hidden. The
// dealer is both hidden and stopped, as hiding does not end its shake.
void TaiXiuTable::clearShake() {
    if (maskBoard_) maskBoard_->setVisible(false);
    if (girlShakeDiceOptimize_) {
        girlShakeDiceOptimize_->setVisible(false);
        girlShakeDiceOptimize_->stopShakeDice();
    }
    if (girlShakeDice_) {
        if (girlShakeDice_->numChildren() > 0)
            if (auto first = std::dynamic_pointer_cast<runtime::MovieClip>(girlShakeDice_->getChildAt(0)))
                first->gotoAndStop(1);
        girlShakeDice_->setVisible(false);
        if (boxShakeDice_) {
            boxShakeDice_->setVisible(false);
            boxShakeDice_->stopShakeDices();
        }
        if (resultDicesMc_) resultDicesMc_->setVisible(false);
        // Off the table until addGirlListOnTop adds it again; the clip itself is kept for the next
        // match.
        detach(*girlShakeDice_);
    }
}

}  // namespace taixiu
