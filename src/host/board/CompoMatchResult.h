#pragma once

#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace host {

class MatchResult;

// The end-of-match result list, fed by the game's result text: rows joined by ";", fields
// (nick, coin, note, and in style 3 the cards joined by "^") joined by ",".
class CompoMatchResult : public kit::VTSprite {
  public:
    static constexpr int RESULT_STYLE_2ROW = 1;
    static constexpr int RESULT_STYLE_1ROW = 2;
    static constexpr int RESULT_STYLE_HaveListCard = 3;

    CompoMatchResult();
    ~CompoMatchResult() override;

    std::string ResultData;
    std::string NickName;
    std::string Currency = "G";
    std::shared_ptr<MatchResult> mainMovie;

    void Show();
    void Hide();
    void ParseDataMatchResult();
    bool isNotDisplayAgain() const;
    void setIsNotDisplayAgain(bool value);
    void setResultStyle(int style);
    int resultStyle() const;
    void visibleCheckBox(bool) {}

  private:
    runtime::ListenerHandle closeClick_;
    runtime::ListenerHandle titleDown_;
    runtime::ListenerHandle titleUp_;
};

}  // namespace host
