#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/shared/table/DealEntries.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class Tween;
}  // namespace runtime

namespace xito {

// The Xì tố deal: card backs fly one at a time from the deck to the seats, pass 0 to every
// entry in order, then pass 1, and so on. Each landing raises DealCardEvent FINISH
// {CurrentNumCard, UserIndex} with the landed clip, the end FINISH_ALL; both bubble. Removing
// the flying cards also stops the one in flight: it lands nowhere and deals nothing more. Make
// it with std::make_shared. The shared deal (games::CompoChiaBai) flies a card to every seat at
// once, round by round, from a deck with its own jitter; this one flies one card at a time, in
// the entries' order, and carries the board's card art.
class CompoChiaBai : public runtime::Sprite {
  public:
    static constexpr const char* FLYING = "Card_mc";
    static constexpr int BOARDTYPE_HIENDAI = 1;
    static constexpr int BOARDTYPE_CODIEN = 2;
    static constexpr int BOARDTYPE_V2 = 3;
    static constexpr const char* STORE = "NhanVienId";

    CompoChiaBai();
    ~CompoChiaBai() override;

    // Entries "x,y,rotation,playerNo,scaleX,scaleY" joined by "|"; an empty text keeps the
    // entries loaded before. The counters are left as they are.
    void LoadData(const std::string& text);
    void NumCards(int n) { numCards_ = n; }
    int numCards() const { return numCards_; }
    void DealCards();
    void removeAllCards();
    void removeDealCards();

    int BoBaiId() const { return boBaiId_; }
    void setBoBaiId(int style);
    int boardType() const { return boardType_; }
    void setBoardType(int type);
    int NhanVienId() const;
    void setNhanVienId(int id);

    std::shared_ptr<runtime::MovieClip> mainMovie;  // ChiaBai_mc: "ListCards", "dbt"
    double Speed = 0.5;
    double cardPosX = 449, cardPosY = 130;

    size_t entries() const { return entries_.size(); }
    int currentIndex() const { return currentIndex_; }
    int currentNumCard() const { return currentNumCard_; }
    bool flying() const;

  private:
    // Stops the flight under way: no landing, no next card.
    void stopFlight();

    std::vector<games::DealEntry> entries_;
    int numCards_ = 0;
    int currentIndex_ = 0;
    int currentNumCard_ = 0;
    int boardType_ = BOARDTYPE_HIENDAI;
    int boBaiId_ = 1;
    int nhanVienId_ = 1;
    std::shared_ptr<runtime::Tween> flight_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace xito
