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
#include "games/shared/table/SeatTable.h"
#include "games/shared/table/StoredPreference.h"
#include "host/api/GameServices.h"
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

// The Mậu binh table: the seats (the shared seat table) in their slots with their widgets, the
// controls and clips (each made on first use, named, in its place and state, on top of what was
// made before), the sound set, the arranging mask, the card flights and the display
// preferences. The match tells it what to show; the presses on its controls and its chooser of
// the arranging way go up through its hooks. Its seats differ from the shared ones: the
// empty-seat buttons are its drawn clip on the frame of their state; the slots are whole
// pixels, the right one moved in to keep a panel on the stage; the local user's panel, not the
// others', opens up in full; the owner may not stand himself up; panels keep their place among
// the table's pieces; and a player who leaves during a match leaves his seat widget behind.
class BinhTable : public games::SeatTable, public IPlayerTable {
  public:
    static constexpr const char* STORE = games::INTERFACE_STYLE;
    static constexpr const char* BOARD_TYPE_KEY = games::BOARD_TYPE_KEY;
    static constexpr const char* BO_BAI_KEY = games::BO_BAI_KEY;
    static constexpr const char* BINH_TYPE_KEY = "BinhType";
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
    // Where the seat panels read their users' player numbers (the match's).
    void setPlayerNoOf(PlayerNoOf playerNoOf) { playerNoOf_ = std::move(playerNoOf); }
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
    // The positions the table lays out: the host's seat count, at most four (none before the
    // host has said).
    int seatCount() const override;
    runtime::Point slot(int k) const;
    // The slot's point for that object: on the right, moved in so that the whole object stays
    // on the stage (our seat panel is wider than the slot leaves room for).
    runtime::Point slotFor(const runtime::DisplayObject& object, int k) const;
    static std::shared_ptr<UserSeat_mc> seatOf(const host::SeatPanel& panel);
    using games::SeatTable::setPositionState;
    int localPosition() const;
    // The local user's id (NaN without a session).
    double myId() const;
    void clearUserSeat();
    // --- the match state's view of the seats ---
    int getMaxPlayer() const override { return seatCount(); }
    ISeatPanel* getSeatPanel(int position) override;

    // --- the seat passes ---
    // The room's players in their seats, turned so that the local user sits at the bottom.
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect);
    // A seat taken since the last pass.
    void addUserSit(double userId);
    // A user left the position; widgetStays: his seat widget stays where his panel stood (the
    // hand he played shows until the next pass).
    void userLeaveGame(double userId, int32_t position, bool widgetStays);
    void setLockBoard(bool isLocked);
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
    // The slots in screen pixels and the empty-seat buttons of positions 1 to 4, hidden, there.
    void measureSlots();

    // --- the shared seat table's parts ---
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    int playerNoOf(double userId, bool availableOnly) const override;
    std::shared_ptr<runtime::DisplayObject> positionFace(int state) const override;
    runtime::Point seatPoint(int index) const override { return slot(index); }
    void alignSeatView(host::SeatPanel& panel, int index) override;
    // The owner may stand up anybody but himself; anybody else only himself.
    void setOwnerHooks(host::SeatPanel& panel) override;
    bool expandsPanel(const host::SeatPanel& panel) const override;
    bool raisesLaidOutPanel() const override { return false; }
    std::shared_ptr<runtime::MovieClip> makeControl(std::shared_ptr<runtime::MovieClip>& holder,
                                                    const char* layout, const char* name,
                                                    bool scaled, bool visible);

    nlohmann::json gameConfig_ = nlohmann::json::object();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    class PanelSeat;
    void report(Control control);
    // A new panel for the position, its coin at 0 and its clock stopped.
    std::shared_ptr<host::SeatPanel> newPanel(int position);

    BinhArt art_;
    Hooks hooks_;
    PlayerNoOf playerNoOf_;
    bool initialised_ = false;
    bool dealAction_ = false;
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
