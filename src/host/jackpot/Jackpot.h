#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/jackpot/ListJackpotContainer.h"
#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class TextField;
class Tween;
}  // namespace runtime

namespace host {

class ScrollingMessage;

// The game screen's jackpot counter: the pot in whole thousands, whether the player takes part,
// the help button that opens the jackpot popup, and the ticker that announces winners.
class Jackpot : public kit::VTSprite {
  public:
    static constexpr double COUNTER_SECONDS = 2.5;

    Jackpot();
    ~Jackpot() override;

    // The pot as shown, in thousands of gold; moved by the counter.
    double score = 0;
    // Kinds as received: "name:percent" joined by ";".
    std::string listRateJackpot;
    std::vector<JackpotKind> listTypeJackPot;
    nlohmann::json listHistoryJackpot = nlohmann::json::array();

    std::shared_ptr<runtime::TextField> jackpotCoin_txt;
    std::shared_ptr<runtime::MovieClip> jackpot_mc;
    std::shared_ptr<runtime::MovieClip> btn_QuestionJackpot;
    std::shared_ptr<ScrollingMessage> ticker;

    void show();
    void hide();
    // The new pot in gold: the counter moves to it.
    void setCoin(double coin);
    void showMessage(const std::string& text);
    bool showHistoryJackpot();
    void processActiveJackpot();

    static bool gameHasJackpot(int gameId);
    bool tweenGet(std::string_view property, double& value) const override;
    void tweenSet(std::string_view property, double value) override;

  private:
    void showScore();
    void onTapCounter();
    void onTapQuestion();

    std::shared_ptr<runtime::Tween> counter_;
};

}  // namespace host
