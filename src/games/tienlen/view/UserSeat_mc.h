#pragma once

#include <array>
#include <functional>
#include <memory>

#include "games/shared/table/SeatView.h"
#include "games/tienlen/view/TablePicture.h"
#include "kit/sprites/VTSpriteSheetMovie.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"

namespace tlmn {

class BoxCards;
class CardPool;

// The game's part of a seat (the shared seat view, with its jackpot win): its card containers,
// where its plays land after a reconnect, and its result pictures (finishing badges, banners,
// the not-in-round mark, the inherited-lead text).
class UserSeat_mc : public games::SeatView {
  public:
    // Effect codes.
    static constexpr int THANG_3DOITHONG_3BICH = 1;
    static constexpr int THANG_4DOITHONG_3BICH = 2;
    static constexpr int SANH_RONG = 3;
    static constexpr int TU_QUY_2 = 4;
    static constexpr int TU_QUY_3 = 5;
    static constexpr int NAM_DOI_THONG = 6;
    static constexpr int SAU_DOI = 7;
    static constexpr int THANG_TRANG_3_BICH = 8;
    static constexpr int THUA_TRANG = 9;
    static constexpr int THANG_TRANG = 10;
    static constexpr int THANG_TRANG_13_LA = 11;
    static constexpr int DEN = 12;
    static constexpr int THANG_3_BICH = 13;
    static constexpr int TOI_NHAT = 21;
    static constexpr int TOI_NHI = 22;
    static constexpr int TOI_BA = 23;
    static constexpr int TOI_BON = 24;
    static constexpr double JACKPOT_SHOW_MS = 5000;

    explicit UserSeat_mc(TablePictures pictures);
    ~UserSeat_mc() override;

    // The banner of a finish kind (0: none).
    static int effectOfFinishKind(int kind);

    std::shared_ptr<kit::VTSprite> boxCards_mc;
    std::shared_ptr<kit::VTSprite> ownerCards_mc;
    runtime::Point cardDownPoint;
    std::shared_ptr<kit::VTSpriteSheetMovie> hieuUngThangThua_mc;
    std::shared_ptr<runtime::Sprite> effectHuongSoai;
    bool isFinish = false;
    // Asked to vibrate the device (milliseconds) when the local player has to pay for all.
    std::function<void(int ms)> vibrateDevice;

    void init();
    // Back as at the start of a match: no badge, banner, mark, text or jackpot win.
    void reset() override;
    void initBoxCards(double step, int boBaiID, int playerNo, CardPool* pool);
    BoxCards* getBoxCards() const { return row_.get(); }
    void alignUI(int seatIndex) override;
    void alignUI(int seatIndex, bool animate, bool isViewer, int roomType);
    void arangeNumCardWhenChangeIndex(int seatIndex);
    void playEffectUserFinish(int place, int kind, int seatIndex, bool isMe, bool showPlace,
                              bool vibrate);
    void playWinOrLoseEffect(int code, int seatIndex, bool isMe = false, bool vibrate = false);
    void showEffectNotInRound(int seatIndex);
    const std::shared_ptr<runtime::Sprite>& effectNotInRound();
    bool checkInRound() const;
    void showTextHuongSoai(int seatIndex, bool isMe);
    void showNumRemainCard(int, int, bool) {}
    const std::shared_ptr<runtime::Sprite>& numCardRemain();
    void dispose() override;

    // What the seat shows, for the table's checks.
    int bannerCode() const { return bannerCode_; }
    // The badge of a place 1 to 4 is on the seat.
    bool badgeShown(int place) const;
    int vibrations() const { return vibrations_; }

  protected:
    // A jackpot win clears the seat's other effects (its badges stay) and moves its coin.
    void jackpotStarted(runtime::MovieClip& clip) override;

  private:
    // The effects of a match off the seat; its badges too unless kept.
    void clearEffects(bool keepBadges);
    std::shared_ptr<kit::VTSpriteSheetMovie> badge(int place);
    void placeRow(int seatIndex);

    std::unique_ptr<BoxCards> row_;
    // Holds the hand at its scale on the local seat.
    std::shared_ptr<kit::VTSprite> handFrame_;
    std::array<std::shared_ptr<kit::VTSpriteSheetMovie>, 4> badges_{};
    std::shared_ptr<runtime::Sprite> effectNotInRound_;
    std::shared_ptr<runtime::Sprite> numCardRemain_;
    int bannerCode_ = 0;
    int vibrations_ = 0;
    TablePictures pictures_;
};

}  // namespace tlmn
