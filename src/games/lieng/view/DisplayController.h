#pragma once

#include <array>
#include <functional>
#include <memory>

#include "runtime/display/Geometry.h"

namespace runtime {
class DisplayObject;
class SimpleButton;
class Sprite;
}  // namespace runtime
namespace kit {
class VTSpriteSheetMovie;
}
namespace bettingview {
class GroupPhinh_mc;
}

namespace lieng {

class CompoChiaBai;
class LiengTable;

// The fixed widgets of the Liêng table, each made on first use on its layer at its design
// place: the start button, the board background, the previous-result button, the show-hand
// button, the deal, the five pot piles and the winner pile, and the top-up button.
class DisplayController {
  public:
    static constexpr int POTS = 5;
    // Under the top seat's cards, the fifth below the first.
    static constexpr runtime::Point POT_PLACES[POTS] = {
        {512, 360}, {645, 360}, {374, 360}, {785, 360}, {575, 430}};
    static constexpr uint32_t POT_COLOURS[POTS] = {0xFF6500, 0x009900, 0xCC0000, 0xFF00FF,
                                                   0x0066FF};
    static constexpr runtime::Point WINNER_PLACE{443, 348.2};

    explicit DisplayController(LiengTable& table);
    ~DisplayController();

    const std::shared_ptr<runtime::SimpleButton>& dealCards_btn();
    const std::shared_ptr<kit::VTSpriteSheetMovie>& board_mc();
    const std::shared_ptr<runtime::SimpleButton>& ketQuanVanTruoc_btn();
    const std::shared_ptr<runtime::SimpleButton>& btnShowHand();
    const std::shared_ptr<CompoChiaBai>& compoChiaBai();
    const std::shared_ptr<bettingview::GroupPhinh_mc>& groupPhinhWinner();
    const std::shared_ptr<runtime::SimpleButton>& chuyenTienBtn();
    // Pot pile n for 1 to 5, pot pile 1 for any other n.
    bettingview::GroupPhinh_mc& getGroupPhinh(int n);
    bool hasDeal() const { return deal_ != nullptr; }
    bool hasShowHand() const { return showHand_ != nullptr; }

    // Clears the pot piles a match at this board can fill (one fewer than its seats) and the
    // winner pile, hidden back at its place.
    void release();
    void resetPositionOfGroupPhinh();
    // The seats of a solo board placed again; the count does not matter.
    void updateCustomMaxPlayer(int count, bool withEffect = false);
    void ShowCompoMatchResultByClick();

    // What the buttons do, set by the main object.
    std::function<void()> onShowHand;
    std::function<void()> onTransfer;
    std::function<void()> onSoloLayout;
    // The previous result asked for again.
    std::function<void()> onShowResult;

  private:
    void place(runtime::DisplayObject& object, runtime::Point design) const;
    // The button named, at its design place and hidden on the layer; a click runs clicked.
    void putButton(const std::shared_ptr<runtime::SimpleButton>& button, const char* name,
                   runtime::Point design, runtime::Sprite& layer,
                   std::function<void()> clicked = nullptr) const;

    LiengTable& table_;
    std::shared_ptr<runtime::SimpleButton> dealCards_, ketQua_, showHand_, transfer_;
    std::shared_ptr<kit::VTSpriteSheetMovie> board_;
    std::shared_ptr<CompoChiaBai> deal_;
    std::array<std::shared_ptr<bettingview::GroupPhinh_mc>, POTS> piles_{};
    std::shared_ptr<bettingview::GroupPhinh_mc> winner_;
};

}  // namespace lieng
