/*
 * Declares a bar that keeps the two ids of its label apart from the text fields that show them,
 * together with a click flag that ShowAll raises and ClearAll lowers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/manager/VTSprite.h"

namespace runtime {
class TextField;
}

namespace host {

// The in-game header bar: the board label, its match id and the bet.
class CompoHeaderBarInGame : public kit::VTSprite {
  public:
    static constexpr const char* SET_SOUND_VIBRATION = "SET_SOUND_VIBRATION";
    static constexpr double WIDTH = 420;
    static constexpr double HEIGHT = 70;

    CompoHeaderBarInGame();
    ~CompoHeaderBarInGame() override;

    std::function<void()> playSoundCLick;
    void SetBetCoin(const std::string& text);
    void SetBoardID(const std::string& id);
    void SetMatchID(const std::string& id);
    void ShowAll();
    void ClearAll();

    // What the bar shows.
    std::string boardText() const;
    std::string betText() const;
    bool clickHandling() const { return clickHandling_; }

  private:
    void showBoard();

    std::string boardId_;
    std::string matchId_;
    bool clickHandling_ = false;
    // Both fields are made in the constructor, so the setters and getters can use them without a
    // null check.
    std::shared_ptr<runtime::TextField> board_;
    std::shared_ptr<runtime::TextField> bet_;
};

}  // namespace host
