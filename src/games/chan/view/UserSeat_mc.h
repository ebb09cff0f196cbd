#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/shared/table/SeatView.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "runtime/ui/UIComponent.h"

namespace runtime {
class MovieClip;
}

namespace danhchan {

class BoxCard;
class ChanServices;

// The fan of face-down cards that stands for another player's hand.
class CompoBaiXoeDC : public runtime::UIComponent {
  public:
    static constexpr const char* DIR_TOP = "top";
    static constexpr const char* DIR_LEFT = "left";
    static constexpr const char* DIR_RIGHT = "right";
    static constexpr const char* DIR_BOTTOM = "bottom";

    CompoBaiXoeDC();
    ~CompoBaiXoeDC() override;

    int nCard = 0;
    // One back every 50 ms until nCard show; nothing for 0 or less.
    void startCard();
    // m backs fewer (every back for 0), the others spread again.
    void removeCard(int m);
    // Stops a reveal under way and takes every back away.
    void clear();
    void setDirection(const std::string& direction);
    int backCount() const;
    std::shared_ptr<runtime::MovieClip> fanArt;

  protected:
    void configUI() override;

  private:
    void spreadBacks();
    runtime::Timer timer_{50};
};

// A seat's cards on the table and its effects: the eaten row, the discard lane, the fan of
// backs, the bao effect and its scroll, the ù effect and the picture of a winner declaring.
// It lies at the origin of its seat panel (or on the table, as the rows of a player who left)
// and places its parts by the seat's index from the local player. Chắn shows no jackpot win on
// a seat: the shared base's clip is never started here.
class UserSeat_mc : public games::SeatView {
  public:
    UserSeat_mc();
    ~UserSeat_mc() override;

    int indexStartFromMe = 2;
    int playerNo = 0;
    std::unique_ptr<BoxCard> boxCardWin;
    std::unique_ptr<BoxCard> boxCuaChi;
    std::shared_ptr<CompoBaiXoeDC> boxCardXoe;
    std::shared_ptr<runtime::MovieClip> effectU;
    std::shared_ptr<runtime::Sprite> effectDangXuongCuoc;
    std::shared_ptr<runtime::MovieClip> EffectBaoMc;
    std::shared_ptr<runtime::MovieClip> MessageKindBaoMc;

    void init(ChanServices& services);
    // Two new empty rows for the seat index, the own hand brought to the front, placed.
    void initBoxCards(int seatIndex);
    // Places the parts for the seat index: the parent panel's with fromPanel (nothing outside
    // a panel), else its own.
    void alignUI(bool fromPanel);
    // Places the parts for that seat index, kept as its own.
    void alignUI(int seatIndex) override;
    // The discard lane and the effects; with all also the fan and the eaten row.
    void reset(bool all);
    void reset() override { reset(true); }
    void resetAll() { reset(true); }
    void showEffectBao(int kind);
    void ShowEffectU();
    void ShowEffectDangChoXuongCuoc();
    void ClearEffectDangXuongCuoc();
    // The text of a bao kind ("" for any kind without one).
    static std::string baoText(int kind);
    // The bao scroll is up.
    bool baoMessageShown() const;

  private:
    void place(int index);
    void front(runtime::DisplayObject& part);
    // A clip of the art, named, hidden and deaf to the pointer, on top of the seat.
    std::shared_ptr<runtime::MovieClip> addQuietClip(const std::string& art,
                                                     const std::string& name);
    std::shared_ptr<runtime::MovieClip> baoEffect();
    std::shared_ptr<runtime::MovieClip> baoMessage();

    ChanServices* services_ = nullptr;
    std::unique_ptr<runtime::Timer> baoTimer_;
};

}  // namespace danhchan
