#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Sprite.h"

namespace kit {
class CheckBox;
}
namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace danhchan {

// One row of the popup: the player, his nick, the coin as shown and the note.
struct ResultLine {
    double userId = 0;
    std::string nick;
    std::string coin;
    std::string note;
};

// The Chắn result popup: the title (who declared, or the drawn match), the cước declared with
// the points and the server's word on wrong ones, then a row per player, the winner's first and
// the local player's last. Dragged by a press; the close button hides it.
class CompoMatchResultDC : public runtime::Sprite {
  public:
    static constexpr double WIDTH = 594;

    CompoMatchResultDC();
    ~CompoMatchResultDC() override;

    std::shared_ptr<runtime::MovieClip> result_mc;
    std::shared_ptr<runtime::Sprite> body;
    std::shared_ptr<runtime::MovieClip> txtXuong;
    std::shared_ptr<runtime::MovieClip> CloseBt;
    std::shared_ptr<runtime::Sprite> resultPanel_mc;
    std::shared_ptr<kit::CheckBox> showResultAgaint;
    std::shared_ptr<runtime::Sprite> cuocPanel;
    std::shared_ptr<runtime::TextField> mc_cuoc, mc_cuoc_sai;

    std::vector<ResultLine> ResultData;
    std::vector<std::string> cuocData;
    int typeU = 0;
    double MUserId = 0;
    // The winner, by user id (0: none) and nick.
    double winnerUserId = 0;
    std::string MUserName;
    int MUserPoin = 0;
    int numCuocGa = 0;
    std::string listThongBao;
    bool showagaint = true;

    // Built and shown as the end of a match shows it (hidden again while "do not show again"
    // is ticked).
    void Show();
    // As last built, from the previous-result button.
    void ShowRecent();
    void ParseDataCuoc();
    void ParseDataMatchResult();
    void RemoveAll();
    // The rows in the order they show.
    std::vector<std::shared_ptr<runtime::Sprite>> rows() const;
    // The cước list's text ("" without one).
    std::string cuocText() const;
    double backgroundHeight() const;

  private:
    void layout();
    runtime::ListenerGroup drag_;
};

}  // namespace danhchan
