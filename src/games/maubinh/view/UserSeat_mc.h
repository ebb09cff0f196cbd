#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/maubinh/view/BinhClips.h"
#include "games/maubinh/view/Cards.h"
#include "games/shared/table/SeatView.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class TextField;
}

namespace binh {

// Three chi rows: front (3 cards), middle and back (5 each).
class BoBaiSapXep : public runtime::Sprite {
  public:
    static constexpr const char* ALIGN_LEFT = "LEFT";
    static constexpr const char* ALIGN_RIGH = "RIGHT";

    BoBaiSapXep();
    std::shared_ptr<runtime::Sprite> chi1, chi2, chi3;
    std::string align = ALIGN_LEFT;
    // LEFT: the front row at x 0; otherwise its right edge meets the middle row's.
    void setAlign(const std::string& value);
};

// The three chi face up for the reveal; a chi row may be dimmed once by a mask.
class BoBaiXoChi : public BoBaiSapXep {
  public:
    static constexpr const char* MASK = "mc_SoChiMask";
    void addMask(const std::shared_ptr<runtime::Sprite>& row);
};

// The module's part of a seat panel, behind the panel's body: the face-down fan of another
// player's hand, the own hand's containers, the arranged hand face down and face up in three
// chi rows, the chi labels and the marks of the match. The jackpot win is the shared seat
// view's, which hides the marks of the match when it shows.
class UserSeat_mc : public games::SeatView {
  public:
    explicit UserSeat_mc(BinhArt art);

    std::shared_ptr<BoBaiSapXep> boBaiSapXep;
    std::shared_ptr<BoBaiXoChi> boBaiXoChi;
    std::shared_ptr<runtime::Sprite> baiXoe_mc;
    std::shared_ptr<runtime::Sprite> OwnerCards_mc;
    std::shared_ptr<runtime::Sprite> HorizontalOwnerCards_mc;
    std::shared_ptr<TypeCard_mc> TypeCard1_mc, TypeCard2_mc, TypeCard3_mc;
    std::shared_ptr<SapHam_mc> sapHam_mc;
    std::shared_ptr<MauBinhType_mc> mauBinh_mc;
    std::shared_ptr<runtime::MovieClip> thoat_mc;
    std::shared_ptr<runtime::MovieClip> playingNotice_mc;

    bool isInitialized = false;
    int NoPlayer = 0;
    std::unique_ptr<BoxCards> boxCards;
    std::unique_ptr<BoxCards> boxCardsChi1, boxCardsChi2, boxCardsChi3;
    const Cards chi1Up{53, 53, 53};
    const Cards chi2Up{53, 53, 53, 53, 53};

    void init();
    void reset() override;
    void initBoxCards(double space, int cardStyle, int playerNo, CardPool* pool);
    BoxCards* getBoxCards() const { return boxCards.get(); }
    void initBoxCardsForChi(double space, int cardStyle, int playerNo, int localPlayerNo, int slot,
                            CardPool* pool);
    void initBoxCardsViewerForChi(double space, int cardStyle, int playerNo, int slot,
                                  CardPool* pool);
    void refreshBoxCardsForChi(int slot);
    void alignUI(int slot) override;
    // The three chi face up for the reveal: the first 3, the next 5 and the last 5 cards, each
    // row sorted high to low and hidden until its step; the sorted rows.
    std::array<Cards, 3> showChiFaceUp(const Cards& cards, CardPool& pool, int cardStyle);
    // The sập hầm mark empty; the status mark, the notice and the chi labels hidden.
    void hideMarks();
    // The notice's text field.
    std::shared_ptr<runtime::TextField> noticeText() const;
    // The notice shown with that text, fitted to its box (smaller, or on two lines).
    void showNotice(const std::string& text);
    static constexpr double NOTICE_SIZE = 26;
    // The mậu binh mark over the chi rows of the slot.
    void placeMauBinhMark(int slot);

  protected:
    void jackpotStarted(runtime::MovieClip&) override;

  private:
    BinhArt art_;
};

}  // namespace binh
