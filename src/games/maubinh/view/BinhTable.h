#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/maubinh/rules/PlayerTable.h"
#include "games/maubinh/view/Cards.h"
#include "host/api/GameServices.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "sorv/entities/User.h"

namespace host {
class IGameHost;
class SeatPanel;
}  // namespace host

namespace binh {

class BoardBG_mc;
class ChiaBaiTest;
class ChonKieuBinh_mc;
class CompoChiaBai;
class CompoLuatBinh;
class CompoReviewMatch;
class UserSeat_mc;

// The Mậu binh table as the match controller sees it: the seat slots, the empty-seat buttons,
// the seat panels and their widgets, the controls and clips (each made on first use, named, in
// its place and state, on top of what was made before), the sound set, the arranging mask and
// the display preferences. The main object (BinhXapXam) adds the game contract and the
// controller.
class BinhTable : public kit::VTSprite, public IPlayerTable {
  public:
    static constexpr const char* STORE = "InterfaceStyle";
    static constexpr const char* BOARD_TYPE_KEY = "BoardType";
    static constexpr const char* BO_BAI_KEY = "BoBaiID";
    static constexpr const char* BINH_TYPE_KEY = "BinhType";
    static constexpr const char* PANEL_PREFIX = "compoUserInfoPlay_";
    static constexpr const char* LEFT_SEAT_PREFIX = "userSeatOut_";
    // The table has four seats whatever the host's seat count says.
    static constexpr int SLOTS = 4;

    // The controls whose press the table reports (controlClicked).
    enum class Control {
        MauBinh,
        SapXep,
        Chi1,
        Chi2,
        Chi3,
        DoiBai,
        BinhXong,
        KetQua,
        DoiChi,
        Deal
    };

    explicit BinhTable(const host::GameServices& services);
    const host::GameServices& services() const { return services_; }
    ~BinhTable() override;

    // --- the host ---
    host::IGameHost* host() const;
    // The host once it has its session; null before.
    host::IGameHost* session() const;
    double appScaleSize() const;
    double scaleX(double designX) const;
    double scaleY(double designY) const;
    double stageWidth() const;
    double stageHeight() const;

    // --- preferences (store "InterfaceStyle"; a store failure keeps the defaults) ---
    int BoBaiID = 1;
    bool modernBoard = true;
    bool BinhType = true;
    bool isTimeOut = false;
    bool isCardModern() const { return BoBaiID == 2; }
    void readPreferences();

    // --- configuration ---
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    // The text of a key of the configuration, "" when it has none.
    std::string configText(const std::string& key) const;

    // --- seats ---
    std::array<int, SLOTS + 1> listPositionXUserInBoard{};
    std::array<int, SLOTS + 1> listPositionYUserInBoard{};
    double chiBtnCoordX = 345, chiBtnCoordY = 388, khoangCachGiuaHaiNut = 120;
    // The positions the table lays out: the host's seat count, at most four.
    int seatCount() const;
    runtime::Point slot(int k) const;
    // The slot's point for that object: on the right, moved in so that the whole object stays
    // on the stage (our seat panel is wider than the slot leaves room for).
    runtime::Point slotFor(const runtime::DisplayObject& object, int k) const;
    std::shared_ptr<host::SeatPanel> panelAt(int position) const;
    static std::shared_ptr<UserSeat_mc> seatOf(const host::SeatPanel& panel);
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByUserId(double userId) const;
    std::shared_ptr<runtime::MovieClip> positionButton(int position) const;
    int positionState(int position) const;
    void setPositionState(int position, int state);
    bool localIsPlayer() const;
    bool localIsOwner() const;
    int localPosition() const;
    // The local user's id (NaN without a session).
    double myId() const;
    void clearUserSeat();
    // --- the match state's view of the seats ---
    int getMaxPlayer() const override { return seatCount(); }
    ISeatPanel* getSeatPanel(int position) override;

    // --- controls, made on first use ---
    const std::shared_ptr<runtime::MovieClip>& dealCards_btn();
    const std::shared_ptr<CompoChiaBai>& compoChiaBai();
    const std::shared_ptr<runtime::MovieClip>& mauBinh_btn();
    const std::shared_ptr<runtime::MovieClip>& sapXep_btn();
    const std::shared_ptr<runtime::MovieClip>& binhLung();
    const std::shared_ptr<runtime::MovieClip>& unSelectChiBtnBo(int n);
    const std::shared_ptr<runtime::MovieClip>& chiBtn(int n);
    const std::shared_ptr<runtime::MovieClip>& doiBai_btn();
    const std::shared_ptr<runtime::MovieClip>& binhXong_btn();
    const std::shared_ptr<runtime::MovieClip>& notice3Chi_mc();
    const std::shared_ptr<runtime::MovieClip>& ketQua_btn();
    const std::shared_ptr<runtime::MovieClip>& ketQua3Chi_mc();
    const std::shared_ptr<runtime::MovieClip>& sound_mc();
    const std::shared_ptr<BoardBG_mc>& boardBG_mc();
    const std::shared_ptr<ChonKieuBinh_mc>& chonKieuBinh_mc();
    const std::shared_ptr<runtime::MovieClip>& doiChi_btn();
    const std::shared_ptr<runtime::MovieClip>& mcTimerCountDown();
    // The review of the last match, on the host's game screen.
    const std::shared_ptr<CompoReviewMatch>& compoReviewMatch();
    // Whether a control has been made (hiding one that was never shown makes nothing).
    bool hasControl(const std::string& name) const { return getChildByName(name) != nullptr; }
    bool hasCountDown() const { return countDown_ != nullptr; }
    bool dealShowing() const;
    // The instant-win button's label: the third child of each of its states.
    void setMauBinhText(const std::string& text);

    // --- the table ---
    void changeBoardStyle(bool modern);
    void showMaskOnArrange(const std::shared_ptr<runtime::DisplayObject>& target);
    void hideMaskOnArrange();
    void showControlButtons(bool visible);
    void setToCenterPoint(runtime::DisplayObject& object);
    // A phone's button click; silent on a desktop.
    void playSoundButtonClick();
    static bool isMobile();
    static bool isIpad();
    // The sound set's frame (the frames are the module's sounds).
    void playSound(int frame);
    std::vector<int> soundsPlayed;

    CardPool cardPool;
    std::shared_ptr<CompoLuatBinh> compoLuat;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest;

    // --- the main object's steps that the controller drives ---
    virtual void initBoxCards(bool viewerOnly) = 0;
    virtual void processChonKieuBinh() = 0;
    virtual void setDisplayDealerButton(double userId) = 0;
    virtual void updateCompoUserInfoPlay(double userId) = 0;
    virtual void onClickDealCards() = 0;
    virtual std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPlayerNo(int playerNo) const = 0;
    virtual void setStatusChiButtons() = 0;
    // The seat layout pass for these players, without the move effect.
    virtual void layoutSeats(const std::vector<sorv::UserPtr>& players) = 0;

  protected:
    virtual void controlClicked(Control control) = 0;
    virtual void onPositionClick(int position) = 0;
    virtual void onArrangingModeChosen() = 0;
    // The empty-seat buttons of positions 1 to 4, hidden, at their slots.
    void makePositionButtons();
    void measureSlots();
    std::shared_ptr<runtime::MovieClip> makeControl(std::shared_ptr<runtime::MovieClip>& holder,
                                                    const char* layout, const char* name,
                                                    bool scaled, bool visible);

    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    class PanelSeat;
    std::array<std::shared_ptr<runtime::MovieClip>, SLOTS + 1> positionButtons_{};
    std::array<int, SLOTS + 1> positionStates_{};
    std::shared_ptr<runtime::MovieClip> dealCards_, mauBinh_, sapXep_, binhLung_, doiBai_,
        binhXong_, notice3Chi_, ketQua_, ketQua3Chi_, sound_, doiChi_, countDown_;
    std::array<std::shared_ptr<runtime::MovieClip>, 4> chiBtn_{}, unSelectChi_{};
    std::shared_ptr<CompoChiaBai> compoChiaBai_;
    std::shared_ptr<BoardBG_mc> boardBG_;
    std::shared_ptr<ChonKieuBinh_mc> chonKieuBinh_;
    std::shared_ptr<CompoReviewMatch> review_;
    std::map<int, std::unique_ptr<PanelSeat>> panelSeats_;
    host::GameServices services_;
};

}  // namespace binh
