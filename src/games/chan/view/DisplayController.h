#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/chan/view/BoxCardsOwner.h"
#include "games/chan/view/ChanServices.h"
#include "games/chan/view/PendingSteps.h"
#include "games/shared/table/SeatTable.h"

namespace runtime {
class MovieClip;
class SimpleButton;
class TextField;
}  // namespace runtime

namespace games {
class TurnPrompt;
}

namespace danhchan {

class ActionButtonsController;
class BocNoc;
class BoxCardXemNoc;
class BoxCardXuongCuoc;
class CardHaveTimer;
class ChanArt;
class CompoBangXuongCuoc;
class CompoMatchResultDC;
struct CuocEntry;
class HU_CuocCoGa;
class IconNuoiGa;
class ShowThongBaoKhiVaoGa;
class SoundController;
class ThongTinVanDau;
class UserSeat_mc;

// The debug deal tool: every value it gives is empty.
class ChiaBaiTest : public runtime::Sprite {
  public:
    ChiaBaiTest() {
        setName("chiaBaiTest");
        setVisible(false);
    }
    std::vector<int> getText() const { return {}; }
    std::string getCardNoc() const { return ""; }
    int getCardTest() const { return 0; }
};

// The Chắn table's display: the background, the four seats turned about the local player (the
// shared seat table) with their rows, the effect layer the cards fly on, the rows a player who
// left keeps on the table ("Userseat_" and the position), and every widget, each made on first
// use. It finds seats by position and user; the match, which knows the player numbers, tells
// it what to show and which cards fly where, and it reports the presses and the seats' changes
// through its hooks.
class DisplayController : public games::SeatTable, public ChanServices {
  public:
    static constexpr int SEATS = 4;
    static constexpr const char* USERSEAT_PREFIX = "Userseat_";

    // What the table reports upward, and the one fact about a match the shared seats need (a
    // user's player number); wired by the module.
    struct Hooks {
        std::function<int(double userId, bool availableOnly)> playerNoOf;
        // The local user is no player (any more).
        std::function<void()> localIsViewer;
        // The seats were laid out again.
        std::function<void()> seatsRelaid;
        // A panel is about to go, its user having stood up or left; and after a user left.
        std::function<void(host::SeatPanel&)> panelLeaving;
        std::function<void(double userId)> userLeft;
        // The deal button, the previous-result button and the declaration board's send.
        std::function<void()> dealPressed;
        std::function<void()> recentResultPressed;
        std::function<void(const std::vector<CuocEntry>&)> cuocSent;
    };

    explicit DisplayController(const host::GameServices& services);
    ~DisplayController() override;

    Hooks hooks;

    // --- the table's services to its rows ---
    PendingSteps& pending() override { return pending_; }
    void RemoveMovieEffect(runtime::DisplayObject& clip) override;
    const ChanArt& art() const override { return *art_; }

    // Four seats whatever the host's count says.
    int seatCount() const override { return SEATS; }

    // The table's pieces (effect layer, empty seats, deal tool, notices); once, at start-up.
    void buildTable();
    bool built() const { return effectLayer_ != nullptr; }

    // --- the shared seats, driven by the match ---
    using SeatTable::ArrangePositionElements;
    using SeatTable::changeOwner;
    using SeatTable::refreshPanel;
    using SeatTable::refreshSeatButtons;
    using SeatTable::relaySeats;
    using SeatTable::seatUser;
    using SeatTable::startPosition;
    using SeatTable::unseatUser;
    // The rows left behind at each empty seat follow its button; those of a taken seat go.
    void moveRowsLeftBehind();
    // The rows of a player leaving during the match stay on the table where the panel was
    // ("Userseat_" and the position), with the player's number and seat index.
    void keepRowsOnTable(host::SeatPanel& panel);
    // The seats placed again from the local position (the own panel at the bottom) after the
    // card style changed, each seat's rows and the hand laid again.
    void relayForStyle(int myPosition, BoxCardsOwner* hand);
    // The own hand in the local player's seat view, reporting through hooks.
    std::unique_ptr<BoxCardsOwner> makeOwnHand(int playerNo, HandHooks hooks, int boBaiID,
                                               UserSeat_mc& seat);

    // --- the effect layer ---
    const std::shared_ptr<runtime::Sprite>& effectLayer() const { return effectLayer_; }
    void AddEffectMovie(const std::shared_ptr<runtime::DisplayObject>& clip, double x, double y,
                        bool visible = true);
    void clearEffectLayer();

    // --- the cards flying between the seats (the match says which, from where, to where) ---
    // A card of the table in flight, its highlight off (scaled to the table with scaled); none
    // for an id without a card.
    std::shared_ptr<CardHaveTimer> flightCard(int id, bool scaled = false) const;
    // Where a flight ends, unturned, to lie over the row card it becomes, at that card's size
    // (the rows are drawn smaller than the cards in flight): its x, y and scales in the effect
    // layer.
    std::vector<std::pair<std::string, double>> landingOn(
        const CardHaveTimer& flight, const runtime::DisplayObject& rowCard) const;
    // A card flying into the seat's lane (0.3 s), the lane shown at its end.
    void flyToLane(const std::shared_ptr<CardHaveTimer>& card, runtime::Point from,
                   const std::shared_ptr<UserSeat_mc>& seat, runtime::Point origin);
    // A drawn card flying from the pile to its place in the seat's lane (0.2 s).
    void flyFromPile(int card, const std::shared_ptr<UserSeat_mc>& seat, runtime::Point origin,
                     const std::shared_ptr<CardHaveTimer>& entry);
    // The taker's cards fly onto the taken card (0.3 s), then all into the row (0.2 s).
    void flyIntoEatenRow(std::vector<std::shared_ptr<CardHaveTimer>> hand,
                         std::shared_ptr<CardHaveTimer> taken,
                         const std::shared_ptr<UserSeat_mc>& seat, runtime::Point origin,
                         bool chiu);

    // --- the deal ---
    // The deal clip plays; done when it reaches its end (not when it was dropped meanwhile).
    void playDeal(std::function<void()> done);
    // The dealer's pick of a pile group: the drag card flies onto it and the group lifts, then
    // chosen (at once when the clip lacks the parts).
    void chooseGroup(int group, std::function<void()> chosen);
    // The cái card shown on the chosen group; false when the clip has no such group.
    bool showCaiCard(int group, int card);
    // Each group flies (0.8 s) to its point in the clip's units; arrived when the first of them
    // lands.
    void moveGroups(const std::vector<std::pair<int, runtime::Point>>& flights,
                    std::function<void()> arrived);

    // --- lookups ---
    std::shared_ptr<runtime::SimpleButton> getPosition(int p) const { return positionButton(p); }
    std::shared_ptr<host::SeatPanel> getCompoUserInfoPlayByPosition(int p) const {
        return panelAt(p);
    }
    std::shared_ptr<UserSeat_mc> getUserseatByPosition(int p) const;
    static std::shared_ptr<UserSeat_mc> getUserSeatFromCompoUserInfoPlay(
        const host::SeatPanel& panel);
    std::shared_ptr<UserSeat_mc> addUserSeatForCompouserInfoPlay(host::SeatPanel& panel);

    // --- widgets ---
    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    // The deal button, scaled and centred on the stage on top of the table (where the last
    // winner's hand lay: that hand is hidden, as it shows in the result popup).
    void showDealButton();
    // Every access hides it and brings it to the front: a caller shows a notice by setting
    // its text and then its opacity to 1.
    const std::shared_ptr<runtime::TextField>& TextNotice();
    // The notice line with that text (hidden when empty).
    void showNoticeText(const std::string& text);
    // The line that tells the player what happened to his turn without him, just above the
    // notice line and raised; made on first use.
    games::TurnPrompt& turnPrompt();
    void clearTurnPrompt();
    void showGameBackgroud();
    // The rules strip's text (the strip and its button made on first use).
    void showThongTinVanDau(const std::string& text);
    void onToggleThongTinVanDau();
    const std::shared_ptr<ThongTinVanDau>& thongTinVanDau() const { return strip_; }
    const std::shared_ptr<runtime::SimpleButton>& ruleButton() const { return ruleButton_; }
    const std::shared_ptr<ChiaBaiTest>& chiaBaiTest() const { return chiaBaiTest_; }
    // The action buttons (raised on every access), the draw pile, the pile viewer (raised), the
    // deal clip (centred by its own size), the chicken icon; each made on first use.
    const std::shared_ptr<ActionButtonsController>& actionButtonsBaiXoe();
    const std::shared_ptr<BocNoc>& BocNoc_mc();
    // The pile at its place in the middle, or centred on the stage.
    void placePile(bool centred);
    BoxCardXemNoc& boxNocCard();
    const std::shared_ptr<runtime::MovieClip>& huChiaBai_mc();
    std::shared_ptr<runtime::MovieClip> huChiaBaiIfAny() const { return dealClip_; }
    void removeChildHUChiaBai();
    const std::shared_ptr<IconNuoiGa>& getGaNuoi();
    bool hasChickenIcon() const { return gaNuoi_ != nullptr; }
    void removeChickenIcon();
    // The pot as text on the icon, the grown chicken from the room's bet times grownTimes.
    void showThongTinBanNuoiGa(const std::string& text, double grownFrom);
    ShowThongBaoKhiVaoGa& showThongBaoKhiVaoGa() { return *notices_; }
    // The notices brought to the front.
    void raiseNotices();
    // The banner of a won match, made on first use: with a list of names it shows the winner,
    // the names and the notice, centred at the top under the rules button.
    void showEffectUCuocCoGa(const std::string& name,
                             const std::optional<std::vector<std::string>>& cuoc,
                             const std::string& notice = "");
    void clearEffectUCuocCoGa();
    const std::shared_ptr<HU_CuocCoGa>& cuocBanner() const { return banner_; }
    SoundController& soundController() { return *sound_; }

    // --- the win and the end of the match ---
    // The winner's declaration board, made on first use (a send reaches hooks.cuocSent) and
    // raised on every use; removed whole, so the next declaration starts empty.
    CompoBangXuongCuoc& compoBangXuongCuoc();
    bool hasCompoBangXuongCuoc() const { return board_ != nullptr; }
    void removeCompoBangXuongCuoc();
    // The board gone and every seat's waiting picture hidden.
    void clearDataXuongCuoc();
    // The winner's hand on the table (faces 40 x 140, on top of the table) and its copy for
    // the result popup, each made on first use.
    BoxCardXuongCuoc& boxCardU();
    BoxCardXuongCuoc& boxCardUForMR();
    bool hasBoxCardUForMR() const { return handForResult_ != nullptr; }
    // The winner's hand on the table between the side seats and under the top one, shown on
    // top.
    void layWinnerHand(bool show);
    // The result popup, made on first use on the host's dialogs, and dropped at each end.
    const std::shared_ptr<CompoMatchResultDC>& compoMatchResult();
    CompoMatchResultDC* compoMatchResultIfAny() const { return result_.get(); }
    void clearCompoMatchResult();
    // The popup built and shown at its place, the banner gone.
    void showShortBoxResult();
    // The winner's fan copy into the popup, hidden until the previous result is opened.
    void keepWinnerFanInResult();
    // The previous result opened again over the table, or closed when it shows.
    void toggleRecentResult();
    // The previous-result button at the top of the table, and hidden when there is one.
    const std::shared_ptr<runtime::SimpleButton>& btKetQuaVanTruoc();
    void hideKetQuaVanTruoc();

    // The design grid to the screen.
    double sx(double x) const;
    double sy(double y) const;
    double scale() const;

  protected:
    std::shared_ptr<runtime::DisplayObject> makeSeatView() override;
    void alignSeatView(host::SeatPanel& panel, int index) override;
    int playerNoOf(double userId, bool availableOnly) const override;
    void localIsViewer() override;
    void seatsRelaid() override;
    void panelLeaving(host::SeatPanel& panel) override;
    void userLeft(double userId) override;

    std::shared_ptr<const ChanArt> art_;
    PendingSteps pending_;
    std::unique_ptr<SoundController> sound_;
    std::shared_ptr<ShowThongBaoKhiVaoGa> notices_;
    std::shared_ptr<ActionButtonsController> actions_;
    std::shared_ptr<BocNoc> bocNoc_;
    std::unique_ptr<BoxCardXemNoc> viewer_;
    std::shared_ptr<runtime::MovieClip> dealClip_;
    std::shared_ptr<IconNuoiGa> gaNuoi_;
    std::shared_ptr<HU_CuocCoGa> banner_;
    std::shared_ptr<CompoBangXuongCuoc> board_;
    std::unique_ptr<BoxCardXuongCuoc> handOnTable_, handForResult_;
    std::shared_ptr<CompoMatchResultDC> result_;
    std::shared_ptr<runtime::SimpleButton> ketQua_;
    std::shared_ptr<runtime::Sprite> effectLayer_;
    std::shared_ptr<runtime::Sprite> background_;
    std::shared_ptr<runtime::SimpleButton> dealCards_;
    std::shared_ptr<runtime::TextField> textNotice_;
    std::shared_ptr<games::TurnPrompt> turnPrompt_;
    std::shared_ptr<ThongTinVanDau> strip_;
    std::shared_ptr<runtime::SimpleButton> ruleButton_;
    std::shared_ptr<ChiaBaiTest> chiaBaiTest_;
};

}  // namespace danhchan
