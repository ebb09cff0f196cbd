#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/chan/rules/CuocBoard.h"
#include "runtime/display/Sprite.h"

namespace kit {
class IOSScrollArea;
}
namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace danhchan {

class PendingSteps;

// The winner's declaration board: the scrolling list of cước (a tap ticks an item, the counted
// ones count up, past their maximum they go out), the chosen panel with its line of text, and
// the send button. In the pre-filled mode only the chosen panel and the send button show.
class BangXuongCuocHandler : public runtime::Sprite {
  public:
    BangXuongCuocHandler(PendingSteps& pending, std::shared_ptr<runtime::MovieClip> sendButton);
    ~BangXuongCuocHandler() override;

    std::shared_ptr<runtime::MovieClip> background, bg_mc, bangXuongCuoc, subBG;
    std::shared_ptr<runtime::DisplayObject> backListXuong;
    std::shared_ptr<runtime::TextField> cuoc_txt;
    std::shared_ptr<kit::IOSScrollArea> scroll;
    CuocBoard board;
    // A ticked cước's line (its id and count), when set.
    std::function<void(int)> onPlaySound;

    void show();
    // A press on the list art, by the name of what was hit (or of its parents).
    void tapped(const std::string& name, const std::string& parentName = "");
    void setCount(int id, int n, bool effects = true);
    std::vector<CuocEntry> getListCuocUserChoice() const { return board.choices(); }
    void setTuXuongCuoc(const std::vector<CuocEntry>& list);
    std::shared_ptr<runtime::MovieClip> item(int id) const;
    // Labels flying to the chosen panel.
    int flyingLabels() const;

  private:
    void showChosen(const std::string& text);
    void flyLabel(int id, const std::string& text);

    PendingSteps& pending_;
    std::shared_ptr<runtime::MovieClip> sendButton_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The board and its send button, on the winner's client only. A send (by hand, or at the end
// of the clock) hands the list to onSend.
class CompoBangXuongCuoc : public runtime::Sprite {
  public:
    explicit CompoBangXuongCuoc(PendingSteps& pending);
    ~CompoBangXuongCuoc() override;

    std::function<void(int)> onPlaySound;
    std::function<void(const std::vector<CuocEntry>&)> onSend;

    // Each made on first use and raised to the top.
    BangXuongCuocHandler& bangXuongCuoc();
    const std::shared_ptr<runtime::MovieClip>& xuongCuocBtn();
    void show() { bangXuongCuoc().show(); }
    std::vector<CuocEntry> getListCuocUserChoice() { return bangXuongCuoc().getListCuocUserChoice(); }
    void SetListTuXuongCuoc(const std::vector<CuocEntry>& list) { bangXuongCuoc().setTuXuongCuoc(list); }
    // The choice, or Xuông when nothing is chosen, sent.
    void AutoDispatch();
    // A press on the send button: nothing with nothing chosen.
    void pressSend();
    void reset();

  private:
    PendingSteps& pending_;
    std::shared_ptr<BangXuongCuocHandler> board_;
    std::shared_ptr<runtime::MovieClip> button_;
};

}  // namespace danhchan
