/*
 * Runs the visible side of the table: it builds controls on demand, passes their clicks to the
 * match through hooks, and places seats, buttons, felt and flying cards against the stage. A
 * control getter such as sapXep_btn creates its clip on the first call and adds it to the display
 * list, so a first call changes the stacking as well. initialise measures the slots and reads the
 * stored preferences before the layout steps that use them. Cards in flight are listed until
 * stopFlights or clearAllListCardMustRemoved takes them off.
 */
#include "games/maubinh/view/BinhTable.h"

#include <algorithm>
#include <cmath>

#include "games/maubinh/protocol/XapXamRequests.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/BoxCardBinh.h"
#include "games/maubinh/view/BoxCardsOwner.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/CompoLuatBinh.h"
#include "games/maubinh/view/CompoReviewMatch.h"
#include "games/maubinh/view/TableLayout.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "games/shared/table/OwnUser.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/User.h"

namespace binh {

namespace {
// Names the dimmed picture so that later calls can find it among the children.
constexpr const char* MASK = "maskOnArrange_mc";
}  // namespace

// A seat panel as the match state's player list sees it.
class BinhTable::PanelSeat : public ISeatPanel {
  public:
    // The panel is held weakly, so this adapter does not keep a removed panel alive. Once it is
    // gone the user id reads 0 and the setters do nothing.
    explicit PanelSeat(std::weak_ptr<host::SeatPanel> panel) : panel_(std::move(panel)) {}
    double getUserId() const override {
        auto p = panel_.lock();
        return p ? static_cast<double>(p->UserId) : 0;
    }
    void setNoPlayer(int playerNo) override {
        if (auto p = panel_.lock()) p->setNoPlayer(playerNo);
    }
    void setPositionSeat(int position) override {
        if (auto p = panel_.lock()) p->PositionSeat = position;
    }
    // Open to the table, which points a cached adapter at the current panel.
    std::weak_ptr<host::SeatPanel> panel_;
};

// The table lays its seats out in its own whole-pixel slots (seatPoint), not by a seat layout.
BinhTable::BinhTable(const host::GameServices& services)
    : games::SeatTable(services, games::SeatLayout{}, SLOTS),
      art_(services.screen, services.session) {
    setName("BinhTable");
    chiaBaiTest = std::make_shared<ChiaBaiTest>();
}

BinhTable::~BinhTable() {
    *alive_ = false;
    // Stopped in the destructor body, while the card list and the display list still exist.
    stopFlights();
}

// Does its work once; later calls return at the flag. The preferences must be read before the
// board style, the mode selector and the button layout, which take their values from modernBoard
// and BinhType.
void BinhTable::initialise() {
    if (initialised_) return;
    initialised_ = true;
    measureSlots();
    readPreferences();
    changeBoardStyle(modernBoard);
    chonKieuBinh_mc()->SetSelectedValue(BinhType);
    processUIChonKieuBinh();
    chiaBaiTest->setX(5);
    chiaBaiTest->setY(70);
    addChild(chiaBaiTest);
}

// The hook is looked up at the time of the click, so it may be set after the buttons are built;
// without one the click is dropped.
void BinhTable::report(Control control) {
    if (hooks_.control) hooks_.control(control);
}

// --- the screen ---

bool BinhTable::hasSession() const {
    return services().session.hasSession();
}

double BinhTable::appScaleSize() const {
    const double s = services().screen.appScaleSize();
    // A scale of zero or less would make the controls vanish or flip, so it counts as 1.
    return s > 0 ? s : 1;
}

double BinhTable::scaleX(double designX) const {
    return services().screen.getScaleHorizontal(designX);
}

double BinhTable::scaleY(double designY) const {
    return services().screen.getScaleVertical(designY);
}

double BinhTable::stageWidth() const {
    return services().screen.surfaceWidth();
}

double BinhTable::stageHeight() const {
    return services().screen.surfaceHeight();
}

void BinhTable::trace(const std::string& line) const {
    binh::trace(services().outbox, line);
}

// --- preferences ---

void BinhTable::readPreferences() {
    // A missing key is written with its default and leaves the member at its initial value, so the
    // next start finds all three keys.
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto v = store.get(BOARD_TYPE_KEY))
        modernBoard = runtime::wire::truthy(*v);
    else
        store.set(BOARD_TYPE_KEY, true);
    if (auto v = store.get(BO_BAI_KEY)) {
        const int id = runtime::wire::int32Wrapped(*v);
        // Anything but 2 falls back to 1: stored values 0, 3 and -5 all give 1.
        BoBaiID = id == 2 ? 2 : 1;
    } else {
        store.set(BO_BAI_KEY, 1);
    }
    if (auto v = store.get(BINH_TYPE_KEY))
        BinhType = runtime::wire::truthy(*v);
    else
        store.set(BINH_TYPE_KEY, true);
}

// Stores the choice before redrawing, so getInterfaceBoard, which reads the store and not the
// member, agrees with the screen.
void BinhTable::setInterfaceBoard(bool value) {
    auto store = runtime::SharedObject::getLocal(STORE);
    store.set(BOARD_TYPE_KEY, value);
    modernBoard = value;
    changeBoardStyle(modernBoard);
}

bool BinhTable::getInterfaceBoard() {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto v = store.get(BOARD_TYPE_KEY)) return runtime::wire::truthy(*v);
    store.set(BOARD_TYPE_KEY, true);
    return true;
}

void BinhTable::setGameConfig(const nlohmann::json& config) {
    // Anything that is not an object becomes an empty one, so configText finds no key instead of
    // meeting an array or a null.
    gameConfig_ = config.is_object() ? config : nlohmann::json::object();
}

// Each call replaces compoLuat with a new panel, so a reference taken from an earlier call then
// shows the new one.
const std::shared_ptr<CompoLuatBinh>& BinhTable::makeRulesPanel() {
    compoLuat = std::make_shared<CompoLuatBinh>(services().screen);
    compoLuat->luat_mc->solo.countPlayersOn(services().board);
    return compoLuat;
}

// A key with a value of another type counts as missing: a number 5 gives the empty string, not
// "5".
std::string BinhTable::configText(const std::string& key) const {
    if (auto it = gameConfig_.find(key); it != gameConfig_.end() && it->is_string())
        return it->get<std::string>();
    return "";
}

// --- seats ---

int BinhTable::seatCount() const {
    // Without a session the table assumes all its slots. The clamp keeps a host's count within the
    // slots that have coordinates.
    const int n = hasSession() ? services().board.maxPlayer() : SLOTS;
    return std::clamp(n, 0, SLOTS);
}

// Slots count from 1, and the casts cut the scaled coordinates to whole pixels. The arrays must be
// filled before the loop that places the position buttons, because slot reads them.
void BinhTable::measureSlots() {
    for (int k = 1; k <= SLOTS; ++k) {
        listPositionXUserInBoard[k] = static_cast<int>(scaleX(layout::SEAT[k].x));
        listPositionYUserInBoard[k] = static_cast<int>(scaleY(layout::SEAT[k].y));
    }
    appScale = appScaleSize();
    makePositionButtons();
    for (int p = 1; p <= SLOTS; ++p)
        placeAt(*positionButton(p), slot(p), false);
}

runtime::Point BinhTable::slot(int k) const {
    // A number outside 1..SLOTS gives the origin rather than an index outside the arrays.
    if (k < 1 || k > SLOTS) return {0, 0};
    return {static_cast<double>(listPositionXUserInBoard[k]),
            static_cast<double>(listPositionYUserInBoard[k])};
}

// Slot 2 is pulled left when the object would cross the right edge. With a stage 1000 wide and an
// object reaching 150 past its origin, x is at most 850. The bounds are taken in the object's own
// space, so its scale is applied by hand.
runtime::Point BinhTable::slotFor(const runtime::DisplayObject& object, int k) const {
    auto at = slot(k);
    if (k == 2) {
        const auto local = object.getBounds(&object);
        const double right = (local.x + local.width) * object.scaleX();
        at.x = std::min(at.x, std::floor(stageWidth() - right));
    }
    return at;
}

std::shared_ptr<UserSeat_mc> BinhTable::seatOf(const host::SeatPanel& panel) {
    return panel.getChildByName<UserSeat_mc>("UserSeat_mc");
}

// Keeps one adapter per position and points it at the present panel on each call, as the panel at
// a position may have changed. The table owns the adapter; the caller must not delete it.
ISeatPanel* BinhTable::getSeatPanel(int position) {
    auto panel = panelAt(position);
    if (!panel) return nullptr;
    auto& seat = panelSeats_[position];
    if (!seat) seat = std::make_unique<PanelSeat>(panel);
    seat->panel_ = panel;
    return seat.get();
}

std::shared_ptr<runtime::DisplayObject> BinhTable::positionFace(int state) const {
    // A new clip for each call, so faces stopped on different states do not disturb one another.
    auto clip = drawnClip("BinhPosition_btn");
    clip->gotoAndStop(state);
    return clip;
}

double BinhTable::myId() const {
    return games::ownUserId(services().session);
}

int BinhTable::localPosition() const {
    return hasSession() ? services().session.MyInfo().position() : -1;
}

// Several children can carry the same name and a lookup gives one at a time, so each name is
// searched until nothing is found.
void BinhTable::clearUserSeat() {
    for (int n = 1; n <= SLOTS; ++n)
        while (auto left = getChildByName(LEFT_SEAT_PREFIX + std::to_string(n)))
            removeChild(left);
}

// --- controls ---

std::shared_ptr<runtime::MovieClip> BinhTable::makeControl(
    std::shared_ptr<runtime::MovieClip>& holder, const char* layout, const char* name, bool scaled,
    bool visible) {
    // Fills the caller's member, which is how the getters know the control exists. A null name
    // keeps the one the clip came with. Adding it last puts the new control above what is already
    // on the table.
    holder = drawnClip(layout);
    if (name) holder->setName(name);
    if (scaled) {
        holder->setScaleX(appScaleSize());
        holder->setScaleY(appScaleSize());
    }
    holder->setVisible(visible);
    addChild(holder);
    return holder;
}

namespace {
void onClick(runtime::DisplayObject& object, std::function<void()> fn) {
    object.addEventListener(runtime::MouseEvent::CLICK,
                            [fn = std::move(fn)](runtime::Event&) { fn(); });
}
}  // namespace

const std::shared_ptr<runtime::MovieClip>& BinhTable::dealCards_btn() {
    if (!dealCards_) {
        makeControl(dealCards_, "BinhDealCards_btn", "dealCards_btn", true, false);
        // The click counts only while showDealButton has offered the deal, so one arriving after
        // the offer ended reports nothing.
        onClick(*dealCards_, [this] {
            if (dealAction_) report(Control::Deal);
        });
    }
    return dealCards_;
}

const std::shared_ptr<CompoChiaBai>& BinhTable::compoChiaBai() {
    if (!compoChiaBai_) {
        compoChiaBai_ = runtime::UIComponent::create<CompoChiaBai>();
        compoChiaBai_->setName("compoChiaBai");
        compoChiaBai_->setVisible(false);
        compoChiaBai_->Speed = 0.1;
        // The component takes no mouse input, nor do its children, so the deal animation does not
        // catch clicks meant for the table.
        compoChiaBai_->setMouseEnabled(false);
        compoChiaBai_->setMouseChildren(false);
        compoChiaBai_->screen = &services().screen;
        addChild(compoChiaBai_);
    }
    return compoChiaBai_;
}

bool BinhTable::dealShowing() const {
    // Looks at the member and not the getter, so asking does not create the component.
    return compoChiaBai_ && compoChiaBai_->visible();
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::mauBinh_btn() {
    if (!mauBinh_) {
        makeControl(mauBinh_, "BinhMauBinh_btn", "mauBinh_btn", true, false);
        mauBinh_->setX(853);
        mauBinh_->setY(350);
        onClick(*mauBinh_, [this] { report(Control::MauBinh); });
    } else if (mauBinh_->parent() == this) {
        // Every later call also raises the button to the top, so even a call that just sets its
        // position changes the stacking. The parent test matters because an index can be set only
        // for a child of this table.
        setChildIndex(mauBinh_.get(), numChildren() - 1);
    }
    return mauBinh_;
}

// The button draws each of its three states from a separate container, so the text is written into
// all of them; otherwise it would change back on hover or press. The field is expected as the
// third child, and a state with fewer children is passed over. An empty text leaves the label
// alone.
void BinhTable::setMauBinhText(const std::string& text) {
    if (text.empty()) return;
    auto button = mauBinh_btn()->getChildByName<runtime::SimpleButton>("btn");
    if (!button) return;
    for (const auto& state : {button->overState(), button->downState(), button->upState()}) {
        auto* box = dynamic_cast<runtime::DisplayObjectContainer*>(state.get());
        if (!box || box->numChildren() < 3) continue;
        if (auto field = std::dynamic_pointer_cast<runtime::TextField>(box->getChildAt(2)))
            field->setText(text);
    }
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::sapXep_btn() {
    if (!sapXep_) {
        makeControl(sapXep_, "BinhSapXep_btn", "sapXep_btn", true, false);
        onClick(*sapXep_, [this] { report(Control::SapXep); });
    }
    return sapXep_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::binhLung() {
    if (!binhLung_) {
        makeControl(binhLung_, "BinhLung_mc", "binhLung", true, false);
        binhLung_->setX(875);
        binhLung_->setY(595);
        binhLung_->setMouseEnabled(false);
        binhLung_->setMouseChildren(false);
    }
    return binhLung_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::unSelectChiBtnBo(int n) {
    // Numbers outside 1..3 take the nearest chi, which keeps the array lookups in range.
    n = std::clamp(n, 1, 3);
    auto& holder = unSelectChi_[n];
    if (!holder) {
        static constexpr const char* LAYOUTS[4] = {"", "BinhUnSelectChi1Btn", "BinhUnSelectChi2Btn",
                                                   "BinhUnSelectChi3Btn"};
        makeControl(holder, LAYOUTS[n], nullptr, false, false);
        holder->setName("");
        holder->setAlpha(0.5);
        // Chi 3 stands leftmost at the base and chi 1 two gaps to its right, the same places
        // chiBtn first gives its buttons.
        holder->setX(chiBtnCoordX + (3 - n) * khoangCachGiuaHaiNut);
        holder->setY(chiBtnCoordY);
    }
    return holder;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::chiBtn(int n) {
    n = std::clamp(n, 1, 3);
    auto& holder = chiBtn_[n];
    if (!holder) {
        static constexpr const char* LAYOUTS[4] = {"", "BinhChi1Btn", "BinhChi2Btn", "BinhChi3Btn"};
        static constexpr const char* NAMES[4] = {"", "chi1Btn", "chi2Btn", "chi3Btn"};
        makeControl(holder, LAYOUTS[n], NAMES[n], false, false);
        holder->setX(chiBtnCoordX + (3 - n) * khoangCachGiuaHaiNut);
        holder->setY(chiBtnCoordY);
        // The control is fixed when the button is made and captured by value, so the click does
        // not depend on n later.
        const Control c = n == 1 ? Control::Chi1 : n == 2 ? Control::Chi2 : Control::Chi3;
        onClick(*holder, [this, c] { report(c); });
    }
    return holder;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::doiBai_btn() {
    if (!doiBai_) {
        makeControl(doiBai_, "BinhDoiBai_btn", "doiBai_btn", true, false);
        doiBai_->setX(scaleX(885));
        doiBai_->setY(scaleY(550));
        onClick(*doiBai_, [this] { report(Control::DoiBai); });
    }
    return doiBai_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::binhXong_btn() {
    if (!binhXong_) {
        makeControl(binhXong_, "BinhXong_btn", "binhXong_btn", true, false);
        onClick(*binhXong_, [this] { report(Control::BinhXong); });
    }
    return binhXong_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::notice3Chi_mc() {
    if (!notice3Chi_) {
        makeControl(notice3Chi_, "BinhNotice3Chi_mc", "notice3Chi_mc", true, false);
        notice3Chi_->setX(scaleX(920));
        notice3Chi_->setY(scaleY(495));
        notice3Chi_->setMouseEnabled(false);
        notice3Chi_->setMouseChildren(false);
        // A row shows once the match writes it: a chi not compared yet, or no Ách, leaves no
        // empty box.
        for (int i = 1; i <= 4; ++i)
            if (auto row = notice3Chi_->getChildByName("chi" + std::to_string(i) + "_notice_mc"))
                row->setVisible(false);
    }
    return notice3Chi_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::ketQua_btn() {
    if (!ketQua_) {
        makeControl(ketQua_, "BinhKetQua_btn", "ketQua_btn", true, true);
        ketQua_->setX(scaleX(layout::RESULTS.x));
        ketQua_->setY(scaleY(layout::RESULTS.y));
        onClick(*ketQua_, [this] { report(Control::KetQua); });
    }
    return ketQua_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::ketQua3Chi_mc() {
    if (!ketQua3Chi_) {
        makeControl(ketQua3Chi_, "BinhKetQua3Chi_mc", "ketQua3Chi_mc", false, false);
        ketQua3Chi_->setMouseEnabled(false);
        ketQua3Chi_->setMouseChildren(false);
    }
    return ketQua3Chi_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::sound_mc() {
    // This clip is not added to the table: it is driven by frame and has no place on the screen.
    if (!sound_) sound_ = drawnClip("BinhSound_mc");
    return sound_;
}

const std::shared_ptr<BoardBG_mc>& BinhTable::boardBG_mc() {
    if (!boardBG_) {
        boardBG_ = std::make_shared<BoardBG_mc>(services().screen);
        boardBG_->setName("boardBG_mc");
        boardBG_->setX(0);
        boardBG_->setY(-10);
        boardBG_->setMouseEnabled(false);
        addChild(boardBG_);
    }
    return boardBG_;
}

const std::shared_ptr<ChonKieuBinh_mc>& BinhTable::chonKieuBinh_mc() {
    if (!chonKieuBinh_) {
        // The hook is checked when the choice is made, so hooks set after this selector is built
        // still apply.
        chonKieuBinh_ = std::make_shared<ChonKieuBinh_mc>([this] {
            if (hooks_.arrangingModeChosen) hooks_.arrangingModeChosen();
        });
        chonKieuBinh_->setX(193);
        chonKieuBinh_->setY(200);
        chonKieuBinh_->setVisible(false);
        addChild(chonKieuBinh_);
    }
    return chonKieuBinh_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::doiChi_btn() {
    if (!doiChi_) {
        makeControl(doiChi_, "BinhDoiChi_btn", "chonBan_mc", true, true);
        doiChi_->setX(scaleX(780));
        doiChi_->setY(scaleY(isIpad() ? 150 : 120));
        // Replaces the scale makeControl has just set, so on an iPad the button is 1.2 whatever
        // the screen's scale.
        if (isIpad()) {
            doiChi_->setScaleX(1.2);
            doiChi_->setScaleY(1.2);
        }
        onClick(*doiChi_, [this] { report(Control::DoiChi); });
    }
    return doiChi_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::mcTimerCountDown() {
    if (!countDown_) {
        makeControl(countDown_, "BinhTimerCountDownMC", "mcTimerCountDown", true, true);
        countDown_->setX(scaleX(layout::COUNTDOWN.x));
        countDown_->setY(scaleY(layout::COUNTDOWN.y));
        countDown_->setMouseEnabled(false);
        countDown_->setMouseChildren(false);
    }
    return countDown_;
}

const std::shared_ptr<CompoReviewMatch>& BinhTable::compoReviewMatch() {
    if (!review_) {
        review_ = runtime::UIComponent::create<CompoReviewMatch>();
        review_->setName("compoReviewMatch");
        review_->setVisible(false);
        // The dialog layer comes first, then the table's parent, then the table itself. The choice
        // is made once, at the first call, and the panel stays there.
        auto* screen = hooks_.dialogLayer ? hooks_.dialogLayer() : nullptr;
        if (!screen)
            screen = parent() ? parent() : static_cast<runtime::DisplayObjectContainer*>(this);
        screen->addChild(review_);
        setToCenterPoint(*review_);
    }
    return review_;
}

// --- the table ---

void BinhTable::changeBoardStyle(bool) {
    // Both styles show frame 0, so the argument has no name and the call only fits the felt to the
    // stage again.
    auto& bg = boardBG_mc();
    bg->gotoFrame(0);
    bg->setScaleX(appScaleSize());
    bg->setScaleY(appScaleSize());
    // Centres after scaling, since width depends on the scale. A felt larger than the stage gets a
    // negative offset: 1000 minus 1200 gives -100, so both sides overhang equally.
    bg->setX(static_cast<int>(stageWidth() - bg->width()) >> 1);
    bg->setY(static_cast<int>(stageHeight() - bg->height()) >> 1);
    setChildIndex(bg.get(), 0);
}

void BinhTable::showMaskOnArrange(const std::shared_ptr<runtime::DisplayObject>& target) {
    // The target is raised at the end by child index, which is possible only for a direct child of
    // the table.
    if (!target || target->parent() != this) return;
    // The felt dims under the own hand; the seats stay above it, so that who sits where and
    // with how much can still be read. The felt and the mask over it are one ready picture,
    // shown in the felt's stead: a whole frame copies it instead of blending a stage-sized
    // translucent layer. It is made at every deal, so it follows the felt.
    auto& felt = boardBG_mc();
    while (auto old = getChildByName(MASK))
        removeChild(old);
    auto clip = drawnClip("BinhSoChiMaskMC");
    // drawnClip may return an empty clip when its layout is missing, and dividing by its zero size
    // would give an infinite scale.
    if (clip->width() > 0 && clip->height() > 0) {
        clip->setScaleX(stageWidth() / clip->width());
        clip->setScaleY(stageHeight() / clip->height());
    }
    // Rounded up so that a stage of 1023.5 still gets its last column. The picture is opaque
    // because it takes the felt's place and nothing shows through it.
    auto pixels = std::make_shared<runtime::BitmapData>(static_cast<int>(std::ceil(stageWidth())),
                                                        static_cast<int>(std::ceil(stageHeight())),
                                                        false, 0xFF000000);
    // The felt is drawn first and the translucent clip over it, each with its own matrix so that
    // it lands where it stood on the table.
    runtime::drawInto(*pixels, *felt, felt->matrix());
    runtime::drawInto(*pixels, *clip, clip->matrix());
    auto mask = std::make_shared<runtime::Bitmap>(pixels);
    mask->setName(MASK);
    // The picture goes in at the bottom, then the felt moves below it. The hidden felt keeps index
    // 0 and the picture stays beneath the seats.
    addChildAt(mask, 0);
    setChildIndex(felt.get(), 0);
    felt->setVisible(false);
    // These buttons are raised above the seats first and the target last, so the hand ends on top
    // of them. The getters also create a button that does not exist yet.
    for (auto* control : {binhXong_btn().get(), sapXep_btn().get(), doiBai_btn().get(),
                          mauBinh_btn().get(), doiChi_btn().get()})
        setChildIndex(control, numChildren() - 1);
    setChildIndex(target.get(), numChildren() - 1);
}

// The picture is only hidden here; the next showMaskOnArrange removes it before making another.
// The felt's member is read directly so that hiding does not create one.
void BinhTable::hideMaskOnArrange() {
    if (auto mask = getChildByName(MASK)) mask->setVisible(false);
    if (boardBG_) boardBG_->setVisible(true);
}

void BinhTable::showControlButtons(bool visible) {
    for (int n = 1; n <= 3; ++n)
        chiBtn(n)->setVisible(visible);
    sapXep_btn()->setVisible(visible);
}

void BinhTable::setToCenterPoint(runtime::DisplayObject& object) {
    object.setX(stageWidth() / 2 - object.width() / 2);
    object.setY(stageHeight() / 2 - object.height() / 2);
}

bool BinhTable::isMobile() {
    const auto maker = runtime::DeviceInfo::current().manufacturer;
    return maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos;
}

// Takes the fourth word of the system string: "iPhone OS 9.3 iPad4,1" splits into four words and
// the last contains iPad. The loop runs one step past the end to close the last word, and two
// spaces in a row produce an empty word that counts too.
bool BinhTable::isIpad() {
    if (!isMobile()) return false;
    const auto os = runtime::DeviceInfo::current().os;
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= os.size(); ++i)
        if (i == os.size() || os[i] == ' ') {
            parts.push_back(os.substr(start, i - start));
            start = i + 1;
        }
    return parts.size() > 3 && parts[3].find("iPad") != std::string::npos;
}

void BinhTable::playSoundButtonClick() {
    // Off mobile devices the click makes no sound.
    if (!isMobile()) return;
    services().sounds.playSoundClick();
}

void BinhTable::playSound(int frame) {
    // Going to frame 1 first makes the second move a real change of frame even when the same sound
    // is asked for twice in a row.
    sound_mc()->gotoAndStop(1);
    sound_mc()->gotoAndStop(frame);
    soundsPlayed.push_back(frame);
}

// --- controls the match drives ---

void BinhTable::showDealButton(bool offered) {
    auto& button = dealCards_btn();
    // Set before the early return, so withdrawing the offer also disarms the click handler.
    dealAction_ = offered;
    if (!offered) {
        button->setVisible(false);
        return;
    }
    // Adding the button again brings it above whatever was added since the last deal.
    addChild(button);
    button->setVisible(true);
    button->setScaleX(appScaleSize());
    button->setScaleY(appScaleSize());
    // Computed after the scale is set, because width and height include it.
    button->setX(static_cast<int>((stageWidth() - button->width()) / 2));
    button->setY(static_cast<int>((stageHeight() - button->height()) / 2));
}

void BinhTable::hideCountDown() {
    // Tested first because the getter would otherwise build a visible countdown just to hide it.
    if (!hasCountDown()) return;
    mcTimerCountDown()->setVisible(false);
    if (auto text = mcTimerCountDown()->getChildByName<runtime::TextField>("lbTimer"))
        text->setText("");
}

// Places the buttons for the arranging mode in BinhType: fixed places for the one-row hand, a
// column at the right edge for the other. In both, doiBai and binhXong share one spot, so the
// match should show one of them at a time.
void BinhTable::processUIChonKieuBinh() {
    if (!BinhType) {
        // Between the board and the right seat, the results button where the classic way has
        // it: the one-row hand holds the bottom edge.
        doiBai_btn()->setX(layout::MODERN_SUBMIT.x);
        doiBai_btn()->setY(layout::MODERN_SUBMIT.y);
        binhXong_btn()->setX(layout::MODERN_SUBMIT.x);
        binhXong_btn()->setY(layout::MODERN_SUBMIT.y);
        chonKieuBinh_mc()->setX(935.3);
        chonKieuBinh_mc()->setY(605);
        ketQua_btn()->setX(scaleX(layout::RESULTS.x));
        ketQua_btn()->setY(scaleY(layout::RESULTS.y));
        mauBinh_btn()->setX(layout::MODERN_INSTANT_WIN.x);
        mauBinh_btn()->setY(layout::MODERN_INSTANT_WIN.y);
        sapXep_btn()->setX(layout::MODERN_SORT.x);
        sapXep_btn()->setY(layout::MODERN_SORT.y);
        return;
    }
    // Without a stage the column is not laid out and the buttons stay where they are, so this has
    // to run again once the table is on the stage.
    if (!stage()) return;
    auto& sort = sapXep_btn();
    auto& submit = binhXong_btn();
    auto& instant = mauBinh_btn();
    // A column at the right edge under the right seat's panel, above the host's corner button.
    const auto right = [this](runtime::DisplayObject& b) { return stageWidth() - b.width(); };
    // By the art's height: a clip's bounds count its hidden states too.
    const double step = scaleY(layout::BUTTON_HEIGHT + layout::COLUMN_GAP);
    // Row 0 holds the instant win, row 1 the submit button or its counterpart, and row 2 the sort
    // button.
    const double top = scaleY(layout::COLUMN_TOP);
    instant->setX(right(*instant));
    instant->setY(top);
    for (auto* b : {submit.get(), doiBai_btn().get()}) {
        b->setX(right(*b));
        b->setY(top + step);
    }
    sort->setX(right(*sort));
    sort->setY(top + 2 * step);
}

// Follows the hand after each change: sort and upAll show while cards remain in the row, and a chi
// button shows when the selected cards would still fit that chi.
void BinhTable::setStatusChiButtons(const BoxCardsOwner* row, const BoxCardBinh* board) {
    if (!row || !board) return;
    const bool cardsLeft = !row->Cards.empty();
    sapXep_btn()->setVisible(cardsLeft);
    if (auto upAll = board->Box->getChildByName("upAll_btn")) upAll->setVisible(cardsLeft);
    const auto selected = row->getListSelectedCard().size();
    if (selected == 0) {
        for (int n = 1; n <= 3; ++n)
            chiBtn(n)->setVisible(false);
    } else {
        // Exclusive limits for chi of 3, 5 and 5 cards. With one card in chi 1, two selected give
        // 3 < 4 and the button shows; three give 4 and it hides.
        const int room[4] = {0, 4, 6, 6};
        for (int n = 1; n <= 3; ++n)
            chiBtn(n)->setVisible(board->chi(n).getLen() + static_cast<int>(selected) < room[n]);
    }
    updatePositionChiBtn(row);
}

// Lets the chi buttons follow the leftmost selected card, with -1 standing for no selection. With
// a gap of 100 the limit is 140: a card at 90 puts the base 90 right of chiBtnCoordX, while a card
// at 300 stops it at 165. Without a selection the base is 50 to the right.
void BinhTable::updatePositionChiBtn(const BoxCardsOwner* row) {
    double smallest = -1;
    if (row)
        for (const auto& card : row->getListSelectedCardMc())
            if (smallest < 0 || card->x() < smallest) smallest = card->x();
    double base = chiBtnCoordX + 50;
    if (smallest > khoangCachGiuaHaiNut * 2 - 60)
        base = chiBtnCoordX + 240 - 75;
    else if (smallest >= 0)
        base = chiBtnCoordX + smallest;
    // Chi 3 takes the base itself and the other two follow at one gap each, so the row reads 3, 2,
    // 1 from the left.
    for (int n = 3; n >= 1; --n) {
        chiBtn(n)->setX(base + (3 - n) * khoangCachGiuaHaiNut);
        chiBtn(n)->setY(chiBtnCoordY);
    }
}

void BinhTable::showBinhLung() {
    auto& clip = binhLung();
    setChildIndex(clip.get(), numChildren() - 1);
    clip->setVisible(true);
    // Returns to the first frame before the height is measured for the position, then plays from
    // the second. A repeated call therefore starts the animation over.
    clip->gotoAndStop(1);
    // Overrides the place given when the clip was made: it sits five pixels above the doiChi
    // button, wherever that is now.
    clip->setX(doiChi_btn()->x());
    clip->setY(doiChi_btn()->y() - clip->height() - 5);
    clip->gotoAndPlay(2);
}

// --- the own hand ---

BinhTable::OwnHands BinhTable::makeOwnHands(UserSeat_mc& seat, double space,
                                            const OwnerHooks& hooks, BoardHooks boardHooks) {
    // Builds both forms of the own hand over the seat's two holders, drawing on one card pool. The
    // holders are emptied first, so children from an earlier hand do not stay under the new cards.
    OwnHands hands;
    while (seat.OwnerCards_mc->numChildren() > 0)
        seat.OwnerCards_mc->removeChildAt(0);
    hands.classic =
        std::make_unique<BoxCardsOwner>(seat.OwnerCards_mc, space, &cardPool, BoBaiID, hooks);
    hands.classic->WCARD = 175;
    hands.classic->HCARD = 230;
    while (seat.HorizontalOwnerCards_mc->numChildren() > 0)
        seat.HorizontalOwnerCards_mc->removeChildAt(0);
    hands.row = std::make_unique<BoxCardsOwner>(seat.HorizontalOwnerCards_mc, space, &cardPool,
                                                BoBaiID, hooks);
    hands.row->WCARD = 105;
    hands.row->HCARD = 140;
    // The default hook below keeps this bare pointer. Returning hands does not move the row object
    // itself, but the hook may be called only while that row lives.
    auto* row = hands.row.get();
    // A hook supplied by the caller is kept. The default goes through global coordinates, so
    // scaling or nesting between the row's box and the table is accounted for.
    if (!boardHooks.toTable)
        boardHooks.toTable = [this, row](runtime::Point p) {
            return globalToLocal(row->Box->localToGlobal(p));
        };
    if (!boardHooks.trace) boardHooks.trace = [this](const std::string& line) { trace(line); };
    // The board must be attached before CreateBoxCardBinh is called on the row.
    hands.row->boxCardBinh =
        std::make_shared<BoxCardBinh>(*hands.row, cardPool, std::move(boardHooks));
    hands.row->CreateBoxCardBinh();
    return hands;
}

void BinhTable::slideHandToBoard(runtime::DisplayObject& box, std::function<void()> done) {
    // The tween can outlast the table, so its callback holds a weak reference and skips done once
    // the table is gone.
    std::weak_ptr<bool> alive = alive_;
    runtime::TweenOptions options;
    options.onComplete = [alive, done = std::move(done)] {
        if (!alive.expired() && done) done();
    };
    runtime::Tween::to(box, 0.2, {{"x", 50}, {"y", -315}, {"scaleX", 0.9}, {"scaleY", 0.9}},
                       options);
}

// --- cards in flight ---

void BinhTable::flyCards(std::vector<CardFlight> flights, std::function<void()> landed) {
    // A new flight replaces the timeline of the one before, so call it again only when the earlier
    // landed callback is no longer needed.
    flight_ = std::make_unique<runtime::Timeline>(runtime::Timeline::Options{0, std::move(landed)});
    for (auto& f : flights) {
        addChild(f.card);
        // Landing does not remove a card. It stays on the table, listed here, until
        // clearAllListCardMustRemoved runs.
        listCardMustRemoved.push_back(f.card);
        flight_->add(*f.card, 0.2, {{"x", f.to.x}, {"y", f.to.y}});
    }
    flight_->play();
}

// A card may have been taken off or moved to another container meanwhile, so it is removed from
// whichever parent holds it now.
void BinhTable::clearAllListCardMustRemoved() {
    for (auto& card : listCardMustRemoved)
        if (card && card->parent()) card->parent()->removeChild(card);
    listCardMustRemoved.clear();
}

void BinhTable::stopFlights() {
    // The timeline goes first, so nothing is still moving the cards when they are taken off.
    flight_.reset();
    clearAllListCardMustRemoved();
}

}  // namespace binh
