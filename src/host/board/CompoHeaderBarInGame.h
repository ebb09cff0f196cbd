#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class TextField;
class Tween;
}  // namespace runtime

namespace host {

// The in-game header bar at the right of the top edge: "Bàn" with the board number and, once a
// match has one, its id in brackets, and the bet. The toggle slides the content out and back.
class CompoHeaderBarInGame : public kit::VTSprite {
  public:
    static constexpr const char* SET_SOUND_VIBRATION = "SET_SOUND_VIBRATION";
    static constexpr double SLIDE_SECONDS = 0.5;

    CompoHeaderBarInGame();
    ~CompoHeaderBarInGame() override;

    std::function<void()> playSoundCLick;
    void SetBetCoin(const std::string& text);
    void SetBoardID(const std::string& id);
    void SetMatchID(const std::string& id);
    // Empties the texts (the ids stay) and takes no taps until ShowAll.
    void ClearAll();
    void ShowAll();

    // What the bar shows.
    std::string boardText() const;
    std::string betText() const;
    bool clickHandling() const { return clickHandler_.active(); }
    const std::shared_ptr<runtime::MovieClip>& body() const { return body_; }
    const std::shared_ptr<runtime::MovieClip>& mcMoRong() const { return toggle_; }
    const std::shared_ptr<runtime::DisplayObjectContainer>& container() const {
        return container_;
    }

  private:
    void showBoard();
    void onTap(runtime::Event& event);
    void slide();

    std::string boardId_;
    std::string matchId_;
    std::shared_ptr<runtime::MovieClip> body_;
    std::shared_ptr<runtime::MovieClip> toggle_;
    std::shared_ptr<runtime::DisplayObjectContainer> container_;
    std::shared_ptr<runtime::TextField> board_;
    std::shared_ptr<runtime::TextField> bet_;
    std::shared_ptr<runtime::Tween> slide_;
    runtime::ListenerHandle clickHandler_;
};

}  // namespace host
