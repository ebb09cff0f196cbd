#pragma once

namespace samloc {

class SamLocController;

// What the table's play, pass, deselect, sort and result actions do, and which buttons the
// player whose turn begins gets. It keeps nothing between calls: each action reads the local
// player, the board and the own hand afresh from the match and its table.
class ButtonActionHandler {
  public:
    static constexpr const char* NOT_SENT = "Mất kết nối, nước đi chưa được gửi.";
    // What the own turn asks: a free lead, or an answer to the play on the table.
    static constexpr const char* LEAD_PROMPT = "Đến lượt bạn: chọn bài để đánh";
    static constexpr const char* ANSWER_PROMPT = "Đến lượt bạn: đánh bài cao hơn hoặc bỏ qua";

    explicit ButtonActionHandler(SamLocController& match) : match_(match) {}

    // The turn begins for that player: the pass button only for the local player answering a
    // play in a round that goes on; on the own turn the play button, taking a press while the
    // selection may be played (the hand's rule), and the line that says what the turn asks.
    void enableButtonForNextPlayer(int nextPlayer, bool isEndRound);
    void Play_btn_Click();
    void Pass_btn_Click();
    void BoChon_btn_Click();
    void Sort_btn_Click();
    void KetQua_btn_Click();

  private:
    SamLocController& match_;
};

}  // namespace samloc
