#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/maubinh/rules/PlayerTable.h"
#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/Cards.h"
#include "games/shared/table/StoredPreference.h"
#include "host/api/GameServices.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "sorv/entities/User.h"

namespace runtime {
class Timeline;
}
namespace host {
class SeatPanel;
}  // namespace host

namespace binh {

class BoxCardBinh;
class BoxCardsOwner;
class ChiaBaiTest;
class ChonKieuBinh_mc;
class CompoChiaBai;
class CompoLuatBinh;
class CompoReviewMatch;
class UserSeat_mc;
struct BoardHooks;
struct OwnerHooks;

// The Mậu binh table: the seat slots, the empty-seat buttons, the seat panels and their
// widgets, the controls and clips (each made on first use, named, in its place and state, on
// top of what was made before), the sound set, the arranging mask, the card flights and the
// display preferences. The match tells it what to show; the presses on its controls, its empty
// seats and its chooser of the arranging way go up through its hooks. It reads the host's
// services it lays the seats out with: the screen, the local user and the board's seats.
class BinhTable : public kit::VTSprite, public IPlayerTable {
  public:
    static constexpr const char* STORE = games::INTERFACE_STYLE;
    static constexpr const char* BOARD_TYPE_KEY = games::BOARD_TYPE_KEY;
    static constexpr const char* BO_BAI_KEY = games::BO_BAI_KEY;
    static constexpr const char* BINH_TYPE_KEY = "BinhType";
    static constexpr const char* PANEL_PREFIX = "compoUserInfoPlay_";
    static constexpr const char* LEFT_SEAT_PREFIX = "userSeatOut_";
    // The table has four seats whatever the host's seat count says.
    static constexpr int SLOTS = 4;

    // The controls whose press the table reports.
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

    // What the table reports upward; a hook left empty tells nobody.
    struct Hooks {
        std::function<void(Control)> control;
        // A press on the empty-seat button of a position.
        std::function<void(int position)> seatPressed;
        // The player picked the other way of arranging.
        std::function<void()> arrangingModeChosen;
        // Where the review dialog goes (the host's game screen); none: the table's parent.
        std::function<runtime::DisplayObjectContainer*()> dialogLayer;
    };
    // The player number a user has in the match, 0 for none.
    using PlayerNoOf = std::function<int(double userId)>;

    explicit BinhTable(const host::GameServices& services);
    ~BinhTable() override;
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    const host::GameServices& services() const { return services_; }
    const BinhArt& art() const { return art_; }

    // The slots, the empty-seat buttons, the preferences, the background and the chooser; once.
    void initialise();
    bool initialised() const { return initialised_; }

    // --- the screen ---
    bool hasSession() const;
    double appScaleSize() const;
    double scaleX(double designX) const;
    double scaleY(double designY) const;
    double stageWidth() const;
    double stageHeight() const;
    // A line for the developer's log.
    void trace(const std::string& line) const;

    // --- preferences (store "InterfaceStyle"; a store failure keeps the defaults) ---
    int BoBaiID = 1;
    bool modernBoard = true;
    bool BinhType = true;
    bool isTimeOut = false;
    bool isCardModern() const { return BoBaiID == 2; }
    void readPreferences();
    void setInterfaceBoard(bool value);
    bool getInterfaceBoard();

    // --- configuration ---
    const nlohmann::json& gameConfig() const { return gameConfig_; }
    void setGameConfig(const nlohmann::json& config);
    // The text of a key of the configuration, "" when it has none.
    std::string configText(const std::string& key) const;
    // A new rules panel for the board settings.
    const std::shared_ptr<CompoLuatBinh>& makeRulesPanel();

    // --- seats ---
    std::array<int, SLOTS + 1> listPositionXUserInBoard{};
    std::array<int, SLOTS + 1> listPositionYUserInBoard{};
    double chiBtnCoordX = 345, chiBtnCoordY = 486, khoangCachGiuaHaiNut = 120;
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

    // --- the seat passes ---
    // The room's players in their seats, turned so that the local user sits at the bottom.
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect,
                        const PlayerNoOf& playerNoOf);
    // A seat taken since the last pass.
    void addUserSit(double userId, const PlayerNoOf& playerNoOf);
    // A user left the position; widgetStays: his seat widget stays where his panel stood (the
    // hand he played shows until the next pass).
    void userLeaveGame(double userId, int32_t position, bool widgetStays);
    void setLockBoard(bool isLocked);
    void updateBoardOwner(double previousOwnerId, double newOwnerId);
    // That user's panel shows his coins and level again.
    void updateCompoUserInfoPlay(double userId);
    // Every seat panel off the table, each clock stopped.
    void removePanels();
    // The last layout pass's objects, in slot order.
    std::vector<std::shared_ptr<runtime::DisplayObject>> listDisplayObjects;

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
    // The start button, centred on top for the local user, or hidden; a press on it starts
    // the match only while it is offered.
    void showDealButton(bool offered);
    bool dealActionAttached() const { return dealAction_; }
    // The countdown hidden and emptied.
    void hideCountDown();
    // The buttons of the arranging way chosen, where that way puts them.
    void processUIChonKieuBinh();
    // The chi buttons of the modern board for the raised cards of the row: each shows while its
    // box has room for them, next to the raised cards.
    void setStatusChiButtons(const BoxCardsOwner* row, const BoxCardBinh* board);
    void updatePositionChiBtn(const BoxCardsOwner* row);
    // The refusal of the classic hand, over the chi swap button.
    void showBinhLung();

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

    // --- the own hand ---
    // The own hands in the seat's containers: the classic one and the one-row one with its
    // arranging board.
    struct OwnHands {
        std::unique_ptr<BoxCardsOwner> classic;
        std::unique_ptr<BoxCardsOwner> row;
    };
    OwnHands makeOwnHands(UserSeat_mc& seat, double space, const OwnerHooks& hooks,
                          BoardHooks boardHooks);
    // The classic hand's box slides to the modern board, shrinking, then done.
    void slideHandToBoard(runtime::DisplayObject& box, std::function<void()> done);

    // --- cards in flight ---
    struct CardFlight {
        std::shared_ptr<Card_mc> card;
        runtime::Point to;
    };
    // Cards fly over the table to their places; then landed runs (and clears them away). A new
    // flight replaces one under way, whose cards wait for the next clearing.
    void flyCards(std::vector<CardFlight> flights, std::function<void()> landed);
    // The cards of the last flight off the table.
    void clearAllListCardMustRemoved();
    // The flight under way stopped, its cards gone.
    void stopFlights();
    std::vector<std::shared_ptr<Card_mc>> listCardMustRemoved;

    CardPool cardPool;
    std::shared_ptr<CompoLuatBinh> compoLuat;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest;

  protected:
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
    void report(Control control);
    std::shared_ptr<host::SeatPanel> makePanel(int position);
    void fillPanel(host::SeatPanel& panel, const sorv::UserPtr& user, const PlayerNoOf& playerNoOf);
    void setOwnerIcons(host::SeatPanel& panel);
    void ArrangePositionElements(host::SeatPanel& panel, int slot);
    int stateForFreeSeat() const;

    host::GameServices services_;
    BinhArt art_;
    Hooks hooks_;
    bool initialised_ = false;
    bool dealAction_ = false;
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
    std::unique_ptr<runtime::Timeline> flight_;
};

}  // namespace binh
