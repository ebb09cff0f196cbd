#pragma once

#include <memory>
#include <string>

#include "games/shared/table/CardByCardDeal.h"

namespace runtime {
class MovieClip;
}

namespace xito {

// The Xì tố deal, one card at a time (games::CardByCardDeal) in the entries' order, with the
// board's card art and deck places; its art "ChiaBai_mc" holds "ListCards" and "dbt". Removing
// the flying cards also stops the one in flight: it lands nowhere and deals nothing more. The
// shared deal (games::CompoChiaBai) flies a card to every seat at once, round by round, from a
// deck with its own jitter.
class CompoChiaBai : public games::CardByCardDeal {
  public:
    static constexpr const char* FLYING = "Card_mc";
    static constexpr int BOARDTYPE_HIENDAI = 1;
    static constexpr int BOARDTYPE_CODIEN = 2;
    static constexpr int BOARDTYPE_V2 = 3;
    static constexpr const char* STORE = "NhanVienId";

    CompoChiaBai();

    // Entries "x,y,rotation,playerNo,scaleX,scaleY" joined by "|"; an empty text keeps the
    // entries loaded before. The counters are left as they are.
    void LoadData(const std::string& text) { loadEntries(text); }
    void removeAllCards();
    void removeDealCards();

    int BoBaiId() const { return boBaiId_; }
    void setBoBaiId(int style);
    int boardType() const { return boardType_; }
    void setBoardType(int type);
    int NhanVienId() const;
    void setNhanVienId(int id);

    double cardPosX = 449, cardPosY = 130;

  protected:
    std::shared_ptr<runtime::MovieClip> flyingCard() override;

  private:
    int boardType_ = BOARDTYPE_HIENDAI;
    int boBaiId_ = 1;
    int nhanVienId_ = 1;
};

}  // namespace xito
