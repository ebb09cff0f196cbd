#include "games/maubinh/view/BinhTable.h"

#include <algorithm>
#include <cmath>

#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/ChonKieuBinh_mc.h"
#include "games/maubinh/view/CompoChiaBai.h"
#include "games/maubinh/view/CompoLuatBinh.h"
#include "games/maubinh/view/CompoReviewMatch.h"
#include "games/maubinh/view/UserSeat_mc.h"
#include "host/api/IGameHost.h"
#include "host/api/PositionState.h"
#include "host/api/SeatPanel.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/platform/Device.h"
#include "runtime/storage/LocalStorage.h"
#include "runtime/text/TextField.h"
#include "sorv/entities/User.h"

namespace binh {

namespace {
// Seat slots in the 1280 x 720 design: 1 bottom, 2 right, 3 top, 4 left.
constexpr double SLOT_X[5] = {0, 541, 1062, 540, 61};
constexpr double SLOT_Y[5] = {0, 525, 269, 5, 269};
constexpr const char* MASK = "maskOnArrange_mc";
}  // namespace

// A seat panel as the match state's player list sees it.
class BinhTable::PanelSeat : public ISeatPanel {
  public:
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
    std::weak_ptr<host::SeatPanel> panel_;
};

BinhTable::BinhTable(const host::GameServices& services) : services_(services) {
    chiaBaiTest = std::make_shared<ChiaBaiTest>();
}

BinhTable::~BinhTable() {
    *alive_ = false;
}

// --- the host ---

host::IGameHost* BinhTable::host() const {
    return host::IGameHost::getInstance();
}

host::IGameHost* BinhTable::session() const {
    auto* h = host();
    return h && h->hasSession() ? h : nullptr;
}

double BinhTable::appScaleSize() const {
    auto* h = host();
    const double s = h ? h->appScaleSize() : 1;
    return s > 0 ? s : 1;
}

double BinhTable::scaleX(double designX) const {
    auto* h = host();
    return h ? h->getScaleHorizontal(designX) : designX;
}

double BinhTable::scaleY(double designY) const {
    auto* h = host();
    return h ? h->getScaleVertical(designY) : designY;
}

double BinhTable::stageWidth() const {
    if (auto* h = host()) return h->surfaceWidth();
    if (auto* s = stage()) return s->stageWidth();
    return 1280;
}

double BinhTable::stageHeight() const {
    if (auto* h = host()) return h->surfaceHeight();
    if (auto* s = stage()) return s->stageHeight();
    return 720;
}

// --- preferences ---

void BinhTable::readPreferences() {
    auto store = runtime::SharedObject::getLocal(STORE);
    if (auto v = store.get(BOARD_TYPE_KEY))
        modernBoard = runtime::wire::truthy(*v);
    else
        store.set(BOARD_TYPE_KEY, true);
    if (auto v = store.get(BO_BAI_KEY)) {
        const int id = runtime::wire::int32Wrapped(*v);
        BoBaiID = id == 2 ? 2 : 1;
    } else {
        store.set(BO_BAI_KEY, 1);
    }
    if (auto v = store.get(BINH_TYPE_KEY))
        BinhType = runtime::wire::truthy(*v);
    else
        store.set(BINH_TYPE_KEY, true);
}

std::string BinhTable::configText(const std::string& key) const {
    if (auto it = gameConfig_.find(key); it != gameConfig_.end() && it->is_string())
        return it->get<std::string>();
    return "";
}

// --- seats ---

int BinhTable::seatCount() const {
    auto* s = session();
    const int n = s ? s->maxPlayer() : SLOTS;
    return std::clamp(n, 0, SLOTS);
}

void BinhTable::measureSlots() {
    for (int k = 1; k <= SLOTS; ++k) {
        listPositionXUserInBoard[k] = static_cast<int>(scaleX(SLOT_X[k]));
        listPositionYUserInBoard[k] = static_cast<int>(scaleY(SLOT_Y[k]));
    }
}

runtime::Point BinhTable::slot(int k) const {
    if (k < 1 || k > SLOTS) return {0, 0};
    return {static_cast<double>(listPositionXUserInBoard[k]),
            static_cast<double>(listPositionYUserInBoard[k])};
}

runtime::Point BinhTable::slotFor(const runtime::DisplayObject& object, int k) const {
    auto at = slot(k);
    if (k == 2) {
        const auto local = object.getBounds(&object);
        const double right = (local.x + local.width) * object.scaleX();
        at.x = std::min(at.x, std::floor(stageWidth() - right));
    }
    return at;
}

std::shared_ptr<host::SeatPanel> BinhTable::panelAt(int position) const {
    return getChildByName<host::SeatPanel>(PANEL_PREFIX + std::to_string(position));
}

std::shared_ptr<UserSeat_mc> BinhTable::seatOf(const host::SeatPanel& panel) {
    return panel.getChildByName<UserSeat_mc>("UserSeat_mc");
}

std::shared_ptr<host::SeatPanel> BinhTable::getCompoUserInfoPlayByUserId(double userId) const {
    for (int p = 1; p <= SLOTS; ++p)
        if (auto panel = panelAt(p); panel && panel->UserId == userId) return panel;
    return nullptr;
}

ISeatPanel* BinhTable::getSeatPanel(int position) {
    auto panel = panelAt(position);
    if (!panel) return nullptr;
    auto& seat = panelSeats_[position];
    if (!seat) seat = std::make_unique<PanelSeat>(panel);
    seat->panel_ = panel;
    return seat.get();
}

std::shared_ptr<runtime::MovieClip> BinhTable::positionButton(int position) const {
    return position >= 1 && position <= SLOTS ? positionButtons_[position] : nullptr;
}

int BinhTable::positionState(int position) const {
    return position >= 1 && position <= SLOTS ? positionStates_[position] : 0;
}

void BinhTable::setPositionState(int position, int state) {
    auto button = positionButton(position);
    if (!button) return;
    positionStates_[position] = state;
    button->gotoAndStop(state);
}

void BinhTable::makePositionButtons() {
    const double s = appScaleSize();
    for (int p = 1; p <= SLOTS; ++p) {
        auto button = drawnClip("BinhPosition_btn");
        button->setName("position_" + std::to_string(p));
        button->setX(listPositionXUserInBoard[p]);
        button->setY(listPositionYUserInBoard[p]);
        button->setScaleX(s);
        button->setScaleY(s);
        button->setVisible(false);
        positionButtons_[p] = button;
        setPositionState(p, host::PositionState::SIT);
        button->addEventListener(runtime::MouseEvent::CLICK,
                                 [this, p](runtime::Event&) { onPositionClick(p); });
        addChild(button);
    }
}

bool BinhTable::localIsPlayer() const {
    auto* s = session();
    return s && s->MyInfo().isPlayer();
}

bool BinhTable::localIsOwner() const {
    auto* s = session();
    return s && s->MyInfo().isRoomOwner();
}

double BinhTable::myId() const {
    auto* s = session();
    if (!s) return runtime::wire::NaN;
    const auto me = s->Me();
    return me ? me->getId() : s->myUserId();
}

int BinhTable::localPosition() const {
    auto* s = session();
    return s ? s->MyInfo().position() : -1;
}

void BinhTable::clearUserSeat() {
    for (int n = 1; n <= SLOTS; ++n)
        while (auto left = getChildByName(LEFT_SEAT_PREFIX + std::to_string(n)))
            removeChild(left);
}

// --- controls ---

std::shared_ptr<runtime::MovieClip> BinhTable::makeControl(
    std::shared_ptr<runtime::MovieClip>& holder, const char* layout, const char* name, bool scaled,
    bool visible) {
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
        onClick(*dealCards_, [this] { controlClicked(Control::Deal); });
    }
    return dealCards_;
}

const std::shared_ptr<CompoChiaBai>& BinhTable::compoChiaBai() {
    if (!compoChiaBai_) {
        compoChiaBai_ = runtime::UIComponent::create<CompoChiaBai>();
        compoChiaBai_->setName("compoChiaBai");
        compoChiaBai_->setVisible(false);
        compoChiaBai_->Speed = 0.1;
        compoChiaBai_->setMouseEnabled(false);
        compoChiaBai_->setMouseChildren(false);
        addChild(compoChiaBai_);
    }
    return compoChiaBai_;
}

bool BinhTable::dealShowing() const {
    return compoChiaBai_ && compoChiaBai_->visible();
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::mauBinh_btn() {
    if (!mauBinh_) {
        makeControl(mauBinh_, "BinhMauBinh_btn", "mauBinh_btn", true, false);
        mauBinh_->setX(853);
        mauBinh_->setY(350);
        onClick(*mauBinh_, [this] { controlClicked(Control::MauBinh); });
    } else if (mauBinh_->parent() == this) {
        setChildIndex(mauBinh_.get(), numChildren() - 1);
    }
    return mauBinh_;
}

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
        onClick(*sapXep_, [this] { controlClicked(Control::SapXep); });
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
    n = std::clamp(n, 1, 3);
    auto& holder = unSelectChi_[n];
    if (!holder) {
        static constexpr const char* LAYOUTS[4] = {"", "BinhUnSelectChi1Btn", "BinhUnSelectChi2Btn",
                                                   "BinhUnSelectChi3Btn"};
        makeControl(holder, LAYOUTS[n], nullptr, false, false);
        holder->setName("");
        holder->setAlpha(0.5);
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
        const Control c = n == 1 ? Control::Chi1 : n == 2 ? Control::Chi2 : Control::Chi3;
        onClick(*holder, [this, c] { controlClicked(c); });
    }
    return holder;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::doiBai_btn() {
    if (!doiBai_) {
        makeControl(doiBai_, "BinhDoiBai_btn", "doiBai_btn", true, false);
        doiBai_->setX(scaleX(885));
        doiBai_->setY(scaleY(550));
        onClick(*doiBai_, [this] { controlClicked(Control::DoiBai); });
    }
    return doiBai_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::binhXong_btn() {
    if (!binhXong_) {
        makeControl(binhXong_, "BinhXong_btn", "binhXong_btn", true, false);
        onClick(*binhXong_, [this] { controlClicked(Control::BinhXong); });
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
    }
    return notice3Chi_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::ketQua_btn() {
    if (!ketQua_) {
        makeControl(ketQua_, "BinhKetQua_btn", "ketQua_btn", true, true);
        ketQua_->setX(scaleX(0));
        ketQua_->setY(scaleY(80));
        onClick(*ketQua_, [this] { controlClicked(Control::KetQua); });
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
        chonKieuBinh_ = std::make_shared<ChonKieuBinh_mc>([this] { onArrangingModeChosen(); });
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
        if (isIpad()) {
            doiChi_->setScaleX(1.2);
            doiChi_->setScaleY(1.2);
        }
        onClick(*doiChi_, [this] { controlClicked(Control::DoiChi); });
    }
    return doiChi_;
}

const std::shared_ptr<runtime::MovieClip>& BinhTable::mcTimerCountDown() {
    if (!countDown_) {
        makeControl(countDown_, "BinhTimerCountDownMC", "mcTimerCountDown", true, true);
        countDown_->setX(scaleX(1080));
        countDown_->setY(scaleY(105));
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
        auto* screen = parent() ? parent() : static_cast<runtime::DisplayObjectContainer*>(this);
        screen->addChild(review_);
        setToCenterPoint(*review_);
    }
    return review_;
}

// --- the table ---

void BinhTable::changeBoardStyle(bool) {
    auto& bg = boardBG_mc();
    bg->gotoFrame(0);
    bg->setScaleX(appScaleSize());
    bg->setScaleY(appScaleSize());
    bg->setX(static_cast<int>(stageWidth() - bg->width()) >> 1);
    bg->setY(static_cast<int>(stageHeight() - bg->height()) >> 1);
    setChildIndex(bg.get(), 0);
}

void BinhTable::showMaskOnArrange(const std::shared_ptr<runtime::DisplayObject>& target) {
    if (!target || target->parent() != this) return;
    auto mask = getChildByName(MASK);
    if (!mask) {
        auto clip = drawnClip("BinhSoChiMaskMC");
        clip->setName(MASK);
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
        if (clip->width() > 0 && clip->height() > 0) {
            clip->setScaleX(stageWidth() / clip->width());
            clip->setScaleY(stageHeight() / clip->height());
        }
        addChildAt(clip, getChildIndex(target.get()));
    } else {
        mask->setVisible(true);
        const int below = getChildIndex(target.get());
        setChildIndex(mask.get(),
                      std::max(0, getChildIndex(mask.get()) < below ? below - 1 : below));
    }
    for (auto* control : {binhXong_btn().get(), sapXep_btn().get(), doiBai_btn().get(),
                          mauBinh_btn().get(), doiChi_btn().get()})
        setChildIndex(control, numChildren() - 1);
    setChildIndex(target.get(), numChildren() - 1);
}

void BinhTable::hideMaskOnArrange() {
    if (auto mask = getChildByName(MASK)) mask->setVisible(false);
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
    if (!isMobile()) return;
    if (auto* h = host()) h->playSoundClick();
}

void BinhTable::playSound(int frame) {
    sound_mc()->gotoAndStop(1);
    sound_mc()->gotoAndStop(frame);
    soundsPlayed.push_back(frame);
}

}  // namespace binh
