#pragma once

#include <memory>
#include <string>

#include "games/phom/view/TableParts.h"
#include "games/shared/table/SeatView.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/Geometry.h"

namespace runtime {
class MovieClip;
class Sprite;
}  // namespace runtime
namespace host {
class SeatPanel;
}

namespace u {

class BoxCards;
class BoxCardsOwner;
class BoxCardsPhom;
class HieuUngDongHoa_mc;
class HieuUngThangThua_mc;
class HieuUngUThong_mc;

// What the game adds to a seat panel: the card rows (the own hand on the local player's seat,
// a face-down hand elsewhere, the discard row, the meld area), the hand's count, the points,
// the star, the chốt anchor, the result pictures and places, the jackpot win. Laid out by the
// panel's seat index (1 bottom, 2 right, 3 top, 4 left) in the panel's units; a seat view left
// on the table by a leaver ("CardOut_" + position) keeps its index in indexStartFromMe. It
// shows what the table hands it (its parts: the match state, read only, the local player's
// number, the card pool and the pictures) and asks nothing else.
class UserSeat_mc : public games::SeatView {
  public:
    // Result kinds: also the frames of the result pictures.
    static constexpr int U = 0;
    static constexpr int U_TRON = 1;
    static constexpr int U_THONG = 2;
    static constexpr int U_KHAN = 3;
    static constexpr int DEN = 4;
    static constexpr int DONG_HOA = 5;
    static constexpr int DONG_HOA_TRANG = 6;
    static constexpr int MOM = 7;
    static constexpr int U_THONG_KEP = 8;

    explicit UserSeat_mc(std::shared_ptr<const SeatParts> parts = nullptr);
    ~UserSeat_mc() override;

    int indexStartFromMe = 2;
    runtime::Point posChot;
    std::shared_ptr<HieuUngThangThua_mc> hieuUngThangThua_mc;
    std::shared_ptr<HieuUngUThong_mc> hieuUngUthong_mc;
    std::shared_ptr<HieuUngDongHoa_mc> hieuUngDongHoa_mc;

    void init();
    void reset() override;
    void initBoxCards(double discardSpace, double handSpace, int cardStyle, bool isOwner,
                      bool isViewer, int seatIndex, int playerNo);
    BoxCards* getBoxCards() const { return boxCards_.get(); }
    BoxCards* getBoxCardsDown() const { return boxCardsDown_.get(); }
    BoxCardsPhom* getBoxCardsPhom() const { return boxCardsPhom_.get(); }
    BoxCardsOwner* getBoxCardOwner() const { return boxCardOwner_.get(); }
    // Drops the own hand (a seat view kept by a leaver, or reset).
    void dropOwnHand();

    const std::shared_ptr<kit::VTSprite>& ownerCards_mc();
    const std::shared_ptr<kit::VTSprite>& boxCards_mc();
    const std::shared_ptr<kit::VTSprite>& boxCardsDown_mc();
    const std::shared_ptr<kit::VTSprite>& boxCardsPhom_mc();
    const std::shared_ptr<runtime::MovieClip>& NumberMovie();
    const std::shared_ptr<runtime::MovieClip>& star_mc();
    const std::shared_ptr<runtime::MovieClip>& diem_mc();
    bool numberMovieMade() const { return numberMovie_ != nullptr; }

    // Laid out by its panel's seat index (nothing without a panel).
    void alignUI();
    void alignUI(int seatIndex) override;
    void alignUIForCardOut(int seatIndex);
    void alignBoxCardForHaPhom();
    void changeCardDirection();
    void SetAllEffectPosition(int seatIndex);
    void playWinOrLoseEffect(int kind, int seatIndex, bool isMe = false);
    void playUThongEffect(int kind, int seatIndex, bool isMe = false);
    void playDongHoaOrDongHoaTrangEffect(int kind, int seatIndex, bool isMe = false,
                                         bool flag = false);
    void showWinnerOrder(int place, bool isMe = false);
    void hideAllAffectWinnerOrder();
    void showDiem(int seatIndex, int points);
    void showStar();
    // The result pictures hidden (a seat view left by a leaver).
    void hideResultEffects();

    // The panel holding the seat view; null for a left-behind one.
    host::SeatPanel* panel() const;
    // The bottom discard row's lift for the screen's shape, in design units.
    static double lift(double fullWidth, double fullHeight);

  private:
    void placeTopDiem();
    const std::shared_ptr<kit::VTSprite>& container(std::shared_ptr<kit::VTSprite>& slot,
                                                    const char* name, bool hand);
    void placeWinnerMarks(int seatIndex);
    double panelW() const;
    double panelH() const;
    bool localPlays() const;
    const U9LaBoardModel* board() const { return parts_ ? parts_->board : nullptr; }
    const U9LaMovies* movies() const { return parts_ ? parts_->movies : nullptr; }
    void addEffect(const std::shared_ptr<runtime::Sprite>& clip, int seatIndex);
    void raiseInPanel();

    std::shared_ptr<kit::VTSprite> ownBox_, handBox_, downBox_, meldBox_;
    std::shared_ptr<const SeatParts> parts_;
    std::shared_ptr<runtime::MovieClip> numberMovie_, star_, diem_;
    std::unique_ptr<BoxCards> boxCards_;
    std::unique_ptr<BoxCards> boxCardsDown_;
    std::unique_ptr<BoxCardsPhom> boxCardsPhom_;
    std::unique_ptr<BoxCardsOwner> boxCardOwner_;
};

}  // namespace u
