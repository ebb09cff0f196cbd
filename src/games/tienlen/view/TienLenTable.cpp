/*
 * Builds the table's controls on first use, keeps them, and shows or moves them as the match asks.
 * initialise measures the scales, then calls the getters once in stacking order; from then on a
 * getter returns the kept object. The seat code walks the shared seat table's panels by position
 * and reaches each panel's UserSeat_mc through seatOf. initBoxCards joins both halves: it gives
 * the seated panels card rows from one card pool and builds the local hand, whose reports return
 * through hooks to the unselect button and the match.
 */
#include "games/tienlen/view/TienLenTable.h"

#include <algorithm>

#include "games/shared/protocol/BuildKind.h"
#include "games/shared/table/DrawnButton.h"
#include "games/shared/table/StartButton.h"
#include "games/shared/table/StoredPreference.h"
#include "games/tienlen/protocol/TLMNConstants.h"
#include "games/tienlen/protocol/TLMNRequests.h"
#include "games/tienlen/view/BanChoiMobile.h"
#include "games/tienlen/view/BoxCardsOwner.h"
#include "games/tienlen/view/CardPool.h"
#include "games/tienlen/view/CompoChiaBai.h"
#include "games/tienlen/view/ResourceName.h"
#include "games/tienlen/view/TableLayout.h"
#include "games/tienlen/view/UserSeat_mc.h"
#include "host/api/SeatPanel.h"
#include "kit/disposable/AssetsManager.h"
#include "kit/events/DealCardEvent.h"
#include "kit/widgets/SSButton.h"
#include "runtime/core/Loop.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"

namespace tlmn {

namespace {
using games::drawnButton;

// The position number follows the prefix, as in boxCardToShowAfterFinish_3.
// removeBoxCardAfterFinish finds the cards by this name alone, so whatever adds them to the table
// must name them the same way.
constexpr const char* REMAIN_PREFIX = "boxCardToShowAfterFinish_";

// The seats: the classic table only moves them in from the sides; the own panel stands left
// of the bottom point.
games::SeatLayout seatLayout() {
    games::SeatLayout layout;
    layout.modern = {{tlmn::layout::SEAT[0], tlmn::layout::SEAT[1], tlmn::layout::SEAT[2],
                      tlmn::layout::SEAT[3], tlmn::layout::SEAT[4]}};
    // Starts as a copy of the modern points; of these, index 1 alone gets another x.
    layout.classic = layout.modern;
    layout.classic[1].x = tlmn::layout::OWN_PANEL_X;
    layout.ownPanelX = tlmn::layout::OWN_PANEL_X;
    return layout;
}

// A clip of the clip library by its name; an empty one of that name where the library has none.
std::shared_ptr<runtime::MovieClip> libraryClip(const char* name) {
    auto clip = runtime::ClipLibrary::createOrEmpty(name);
    clip->setName(name);
    return clip;
}
}  // namespace

// The card pool is declared before tableCards_ in the class, and so is built first and destroyed
// last. tableCards_ takes a reference to it, so swapping the two declarations would hand over a
// pool that does not exist yet.
TienLenTable::TienLenTable(const host::GameServices& services)
    : games::SeatTable(services, seatLayout()),
      pictures_(services.screen, services.session),
      cardPool_(std::make_unique<CardPool>()),
      tableCards_(*this, *cardPool_, services.screen),
      jackpot_(*this, [](host::SeatPanel& panel, double coin) {
          // Without the seat view the win shows nothing.
          auto seat = seatOf(panel);
          if (!seat) return;
          seat->showEffectWinJackpot(coin, panel.IndexStartFromMe);
          panel.showEffectCoin(coin);
      }) {}

TienLenTable::~TienLenTable() {
    *alive_ = false;
}

nlohmann::json TienLenTable::preference(const char* key, const nlohmann::json& fallback) {
    return games::storedPreference(STORE, key, fallback);
}

void TienLenTable::initialise() {
    // A second call ends here, so the seat buttons and the tester panel are not added twice.
    if (initialised_) return;
    initialised_ = true;
    // The scales come first: the getters below multiply their design coordinates by them once,
    // when they build, and do not place the control again on later calls.
    measure();
    Board_mc();
    makePositionButtons();
    // Made in this order, so that they lie in it (the later over the earlier).
    pass_btn();
    play_btn();
    layLuot_btn();
    cancel_btn();
    hieuUngLayLuot_mc();
    sort_btn();
    ketQua_btn()->setVisible(false);
    // Outside debug builds the pointer stays null, which onClickDealCards reads as "no chosen
    // cards".
    if (games::kDebugBuild) {
        chiaBaiTest_ = std::make_shared<ChiaBaiTest>();
        chiaBaiTest_->setX(10 * appScalePositionX);
        chiaBaiTest_->setY(90 * appScalePositionY);
        addChild(chiaBaiTest_);
    }
}

void TienLenTable::clearSeats() {
    ketQua_btn()->setVisible(false);
    // Positions count from 1 to POSITIONS; a position without a panel is passed over.
    for (int p = 1; p <= POSITIONS; ++p)
        if (auto panel = panelAt(p)) removeChild(panel);
    cardPool_->clearUI();
}

bool TienLenTable::isMobile() {
    const auto maker = runtime::DeviceInfo::current().manufacturer;
    return maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos;
}

void TienLenTable::vibrate(int) {
    // A desktop has no vibration; phones would ask their extension here.
}

std::string TienLenTable::configText(const std::string& key) const {
    // An entry that is present but not a string counts as missing too, so a number under "{Win}"
    // still yields "{Win}".
    if (auto it = gameConfig_.find(key); it != gameConfig_.end() && it->is_string())
        return it->get<std::string>();
    return key;
}

// --- controls ---

std::shared_ptr<runtime::SimpleButton> TienLenTable::makeButton(const char* name, const char* up,
                                                                const char* down, const char* text,
                                                                double x, double y) {
    std::shared_ptr<runtime::SimpleButton> button;
    auto upPic = pictures_(up);
    auto downPic = pictures_(down);
    // The up picture decides the kind of button. Without it the button is drawn with its text;
    // with it but without the down picture, the up picture serves for both states.
    if (upPic)
        button = std::make_shared<kit::SSButton>(upPic, runtime::Point{0, 0},
                                                 downPic ? downPic : upPic, runtime::Point{0, 0});
    else
        button = drawnButton(text, std::string(name) == "Play_btn" ? 0xE65100 : 0x1565C0);
    button->setName(name);
    button->setX(x * appScalePositionX);
    button->setY(y * appScalePositionY);
    button->setScaleX(appScale);
    button->setScaleY(appScale);
    // Buttons start hidden, and whoever needs one shows it; sort_btn does so at once.
    button->setVisible(false);
    // The listener belongs to the button, so a strong pointer in it would keep the button alive
    // through itself.
    std::weak_ptr<runtime::SimpleButton> weak = button;
    button->addEventListener(runtime::MouseEvent::MOUSE_OVER, [this, weak](runtime::Event&) {
        // Adding a child again moves it to the front, so the button under the pointer lies over
        // its neighbours. The parent check keeps a button that was taken off the table from being
        // put back by a late event.
        if (auto b = weak.lock(); b && b->parent() == this) addChild(b);
    });
    addChild(button);
    return button;
}

const std::shared_ptr<runtime::SimpleButton>& TienLenTable::play_btn() {
    // The first call both makes the button and adds it on top of what the table holds then. That
    // makes the order of first calls the stacking order, for this getter and the similar ones
    // below.
    if (!play_)
        play_ = makeButton("Play_btn", ResourceName::BTN_DANH, ResourceName::BTN_DANH_OVER, "Đánh",
                           1040, layout::PLAY_Y);
    return play_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenTable::pass_btn() {
    if (!pass_)
        pass_ = makeButton("Pass_btn", ResourceName::BTN_BOQUA, ResourceName::BTN_BOQUA_OVER,
                           "Bỏ qua", layout::PASS.x, layout::PASS.y);
    return pass_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenTable::cancel_btn() {
    if (!cancel_)
        cancel_ = makeButton("Cancel_btn", ResourceName::BO_CHON_BTN, ResourceName::BO_CHON_BTN,
                             "Bỏ chọn", layout::CANCEL.x, layout::CANCEL.y);
    return cancel_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenTable::layLuot_btn() {
    if (!layLuot_)
        layLuot_ =
            makeButton("LayLuot_btn", ResourceName::BTN_LAYLUOT, ResourceName::BTN_LAYLUOT_OVER,
                       "Lấy lượt", layout::TAKE_TURN.x, layout::TAKE_TURN.y);
    return layLuot_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenTable::sort_btn() {
    if (!sort_) {
        sort_ = makeButton("Sort_btn", "btn_xep", "btn_xep_over", "Xếp bài", layout::SORT.x,
                           layout::SORT.y);
        // Unlike the other buttons from makeButton, this one is visible from the moment it is
        // made.
        sort_->setVisible(true);
    }
    return sort_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenTable::ketQua_btn() {
    if (!ketQua_) {
        ketQua_ = drawnButton("Kết quả", 0x2E7D32);
        ketQua_->setName("KetQua_btn");
        // Takes its place and size from the host's screen directly, where makeButton uses the
        // table's own scales.
        const auto& screen = services().screen;
        ketQua_->setX(screen.getScaleHorizontal(layout::RESULT.x));
        ketQua_->setY(screen.getScaleVertical(layout::RESULT.y));
        const double s = screen.appScaleSize();
        ketQua_->setScaleX(s);
        ketQua_->setScaleY(s);
        ketQua_->setVisible(false);
        addChild(ketQua_);
    }
    return ketQua_;
}
const std::shared_ptr<runtime::SimpleButton>& TienLenTable::dealCards_btn() {
    if (!dealCards_) {
        dealCards_ = games::startButton(appScale);
        dealCards_->setX(layout::START.x * appScalePositionX);
        dealCards_->setY(layout::START.y * appScalePositionY);
        dealCards_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            // The enabled state is tested at the press, so a click that reaches a disabled button
            // starts nothing.
            if (dealCards_->enabled()) onClickDealCards();
        });
        addChild(dealCards_);
    }
    return dealCards_;
}
const std::shared_ptr<runtime::MovieClip>& TienLenTable::hieuUngLayLuot_mc() {
    if (!hieuUngLayLuot_) {
        hieuUngLayLuot_ = libraryClip("HieuUngLayLuot_mc");
        hieuUngLayLuot_->setX(layout::TAKE_TURN_GLOW.x * appScalePositionX);
        hieuUngLayLuot_->setY(layout::TAKE_TURN_GLOW.y * appScalePositionY);
        // initialise adds the glow after the take-turn button, so it lies over it; without mouse
        // input it cannot catch the presses meant for the button.
        hieuUngLayLuot_->setMouseEnabled(false);
        hieuUngLayLuot_->setMouseChildren(false);
        hieuUngLayLuot_->setVisible(false);
        hieuUngLayLuot_->stop();
        addChild(hieuUngLayLuot_);
    }
    return hieuUngLayLuot_;
}
const std::shared_ptr<CompoChiaBai>& TienLenTable::compoChiaBai() {
    if (!compoChiaBai_) {
        compoChiaBai_ = std::make_shared<CompoChiaBai>();
        compoChiaBai_->setScaleX(appScale);
        compoChiaBai_->setScaleY(appScale);
        compoChiaBai_->Speed = 0.3;
        // The deal's card point is given in design coordinates and scaled here, as the position of
        // the other controls is.
        compoChiaBai_->ListCardsX = 582 * appScalePositionX;
        compoChiaBai_->ListCardsY = 290 * appScalePositionY;
        compoChiaBai_->setVisible(false);
        addChild(compoChiaBai_);
    }
    return compoChiaBai_;
}
bool TienLenTable::dealShowing() const {
    return compoChiaBai_ && compoChiaBai_->visible();
}
const std::shared_ptr<BanChoiMobile>& TienLenTable::Board_mc() {
    if (!board_) {
        board_ = std::make_shared<BanChoiMobile>(services().screen);
        board_->setX(105 * appScalePositionX);
        board_->setY(70 * appScalePositionY);
        board_->setScaleX(appScale);
        board_->setScaleY(appScale);
        board_->setMouseEnabled(false);
        // Index 0 puts the board beneath the children already there, so it may be made after them
        // without covering them.
        addChildAt(board_, 0);
    }
    return board_;
}
const std::shared_ptr<runtime::MovieClip>& TienLenTable::soundMC() {
    if (!sound_) {
        sound_ = libraryClip("TLMNSounds_mc");
        // Replaces the library name that libraryClip has just set. The clip is not added to the
        // table here; it is kept for its frames alone.
        sound_->setName("soundMC");
        sound_->stop();
    }
    return sound_;
}

void TienLenTable::PlaySound(int n) {
    // Returns to the silent first frame even when the sound has to wait. It also means that the
    // same sound asked for twice in a row leaves its frame and enters it again.
    soundMC()->gotoAndStop(1);
    const double delay = n == TLMNConstants::TOI_LUOT   ? 800
                         : n == TLMNConstants::CONGTIEN ? 1200
                                                        : 0;
    if (delay <= 0) {
        // Zero and negative numbers stop at the silent frame and are not recorded in soundsPlayed.
        if (n > 0) PlaySoundDelay(n);
        return;
    }
    // The timeout may fire after the table is gone. The weak pointer expires together with the
    // table's member, and the callback then returns without touching this.
    std::weak_ptr<bool> alive = alive_;
    const uint32_t id = runtime::Loop::current().setTimeout(
        [this, alive, n] {
            if (!alive.expired()) PlaySoundDelay(n);
        },
        delay);
    // The id is handed to the asset manager when there is one; without it the timeout stays
    // guarded by the life flag.
    if (assetManager) assetManager->addTimeoutID(id);
}

void TienLenTable::PlaySoundDelay(int n) {
    // Frames count from 1 and the first is silent, so sound n sits on frame n + 1: sound 3 is on
    // frame 4.
    soundMC()->gotoAndStop(n + 1);
    // Recorded when the frame is shown, not when PlaySound is called. A turn sound asked for at 0
    // ms is listed at 800 ms, behind an immediate sound asked for at 100 ms.
    soundsPlayed.push_back(n);
}

void TienLenTable::onClickDealCards() {
    // Without the tester panel the list is empty, and the request carries no chosen cards.
    const Cards deal = chiaBaiTest_ ? chiaBaiTest_->getText() : Cards{};
    kit::DealCardEvent event(kit::DealCardEvent::REQUEST_START, TLMNRequests::startOptions(deal));
    services().events.dispatchEvent(event);
}

// --- the seats ---

std::shared_ptr<UserSeat_mc> TienLenTable::seatOf(const host::SeatPanel& panel) {
    // Looked up by name and type among the panel's children. The result may be null, so each
    // caller here tests it first.
    return panel.getChildByName<UserSeat_mc>("UserSeat_mc");
}

int TienLenTable::maxPlayer() const {
    // The board is not asked before there is a session; until then the table counts its full four
    // positions.
    return services().session.hasSession() ? services().board.maxPlayer() : POSITIONS;
}
bool TienLenTable::hasPanel(int position) const {
    return panelAt(position) != nullptr;
}
double TienLenTable::panelUserId(int position) const {
    auto panel = panelAt(position);
    // NaN equals no number, itself included, so an empty position can never match a user id in a
    // comparison.
    return panel ? panel->UserId : runtime::wire::NaN;
}
void TienLenTable::setNoPlayer(int position, int playerNo) {
    if (auto panel = panelAt(position)) panel->setNoPlayer(playerNo);
}
void TienLenTable::setPositionSeat(int position, int seat) {
    if (auto panel = panelAt(position)) panel->PositionSeat = seat;
}

std::shared_ptr<runtime::DisplayObject> TienLenTable::makeSeatView() {
    auto seat = std::make_shared<UserSeat_mc>(pictures_);
    // init creates the sprites for the row and the hand, so it has to run before anything aligns
    // the seat or gives it cards.
    seat->init();
    seat->vibrateDevice = &TienLenTable::vibrate;
    return seat;
}

int TienLenTable::playerNoOf(double userId, bool) const {
    // The first entry with the id wins. 0 means that the user does not play in this match, the
    // same value that initBoxCards reads as an empty or watching seat.
    for (const auto& [id, playerNo] : playerNumbers_)
        if (id == userId) return playerNo;
    return 0;
}

void TienLenTable::localIsViewer() {
    if (hooks.localIsViewer) hooks.localIsViewer();
}

void TienLenTable::userLeft(double userId) {
    if (hooks.userLeft) hooks.userLeft(userId);
}

// A seat without a card row yet has nothing to move; initBoxCards aligns it when it makes the row.
void TienLenTable::alignSeatView(host::SeatPanel& panel, int index) {
    if (auto seat = seatOf(panel); seat && seat->getBoxCards())
        seat->arangeNumCardWhenChangeIndex(index);
}

void TienLenTable::removeBoxCardAfterFinish() {
    for (int p = 1; p <= POSITIONS; ++p)
        removeBoxCardAfterFinish(p);
}

void TienLenTable::removeBoxCardAfterFinish(int position) {
    if (auto box = getChildByName(REMAIN_PREFIX + std::to_string(position))) removeChild(box);
}

void TienLenTable::panelLeaving(host::SeatPanel& panel) {
    // Reads the position from the panel itself, so the panel must still carry the one it is
    // leaving.
    removeBoxCardAfterFinish(panel.PositionSeat);
}

// --- the card rows ---

void TienLenTable::initBoxCards(int myPlayerNo, int roomType, HandHooks hooks,
                                std::unique_ptr<BoxCardsOwner>& hand) {
    // Player number 0 means that the local user watches. Panels with number 0 are skipped below,
    // so in this form no panel can match myPlayerNo and no hand is made.
    const bool viewerForm = myPlayerNo == 0;
    if (viewerForm) hand.reset();
    for (int p = 1; p <= POSITIONS; ++p) {
        auto panel = panelAt(p);
        if (!panel || panel->NoPlayer() == 0) continue;
        auto seat = seatOf(*panel);
        if (!seat) continue;
        // Makes the seat's row anew for every seated player, the local one too; the getBoxCards
        // call further down relies on it.
        seat->initBoxCards(27 * appScalePositionX, BoBaiID, panel->NoPlayer(), cardPool_.get());
        if (panel->NoPlayer() == myPlayerNo) {
            // The old hand drops its cards while it still exists, before the new one takes its
            // place.
            if (hand) hand->RemoveAll();
            // A copy, because the table replaces selectionChanged with its own wrapper; the
            // caller's function is captured as report and still gets called.
            HandHooks own = hooks;
            // The first raised card's left edge, from the hand's frame to the table's units.
            std::weak_ptr<kit::VTSprite> box = seat->ownerCards_mc;
            own.selectionChanged = [this, box, report = hooks.selectionChanged](bool hasSelection,
                                                                                double x) {
                double at = x;
                if (auto b = box.lock(); b && b->parent())
                    at = globalToLocal(b->parent()->localToGlobal({x, 0})).x / appScalePositionX;
                if (report) report(hasSelection, at);
            };
            own.showUnselect = [this](bool visible) { cancel_btn()->setVisible(visible); };
            own.pointerArea = [this]() -> runtime::EventDispatcher* {
                // Asked again at each call, since the table may not be on the stage yet; then the
                // table itself serves as the pointer area.
                if (auto* st = stage()) return st;
                return this;
            };
            hand = std::make_unique<BoxCardsOwner>(seat->ownerCards_mc, layout::HAND_STEP,
                                                   panel->NoPlayer(), cardPool_.get(), BoBaiID,
                                                   std::move(own));
            hand->MPlayerNo = panel->NoPlayer();
            hand->WCARD = 152 * appScale;
            hand->HCARD = 200 * appScale;
            seat->ownerCards_mc->setX(BoxCardsOwner::HOME_X);
            // The panel is already on the table; adding it again lifts the local player's seat,
            // and the hand in it, over the other seats.
            addChild(panel);
        } else if (viewerForm) {
            // One call for each card back, three in all.
            for (int i = 0; i < 3; ++i)
                seat->getBoxCards()->initCardForOtherUser();
        }
        seat->alignUI(panel->IndexStartFromMe, false, viewerForm, roomType);
    }
}

}  // namespace tlmn
