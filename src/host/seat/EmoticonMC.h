#pragma once

#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
}

namespace kit {
class IOSScrollArea;
}

namespace host {

// The user menu's emotion tab: one icon per configured emotion, nine to a row; a tap hides the
// menu and raises "UseEmotionEvent" with the emotion's name.
class EmoticonMC : public kit::VTSprite {
  public:
    static constexpr double AREA_WIDTH = 1200;
    static constexpr double AREA_HEIGHT = 550;
    static constexpr int COLUMNS = 9;

    EmoticonMC();
    ~EmoticonMC() override;

    std::shared_ptr<runtime::MovieClip> mainMovie;
    const std::string& StrListEmotions() const { return list_; }
    void setStrListEmotions(const std::string& list) { list_ = list; }
    void setEmotionPath(const std::string& path) { emotionPath_ = path; }
    const std::string& EmotionPath() const { return emotionPath_; }

    void AddEmotionToScrollPane();
    void Show() { setVisible(true); }
    void Refresh() {}

    const std::shared_ptr<runtime::Sprite>& icons() const { return icons_; }

  private:
    std::string list_;
    std::string emotionPath_;
    std::shared_ptr<runtime::Sprite> icons_;
    std::shared_ptr<kit::IOSScrollArea> scroll_;
};

}  // namespace host
