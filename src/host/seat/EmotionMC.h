#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class Timer;
}

namespace host {

// The emotion playing over a seat's avatar: the frames of one prefix from the emotion
// atlases, 20 a second, looping until stopped.
class EmotionMC : public kit::VTSprite {
  public:
    static constexpr double FRAME_MS = 50;

    EmotionMC();
    ~EmotionMC() override;

    void setPreName(const std::string& prefix);
    const std::string& preName() const { return prefix_; }
    void start();
    void stop();
    bool isPlaying() const;
    void clear();
    void dispose() override;

    const std::optional<std::vector<std::string>>& frameNames() const { return names_; }
    // The name drawn last ("" when the drawing is clear).
    const std::string& drawnFrame() const { return drawn_; }

  private:
    void tick();

    std::string prefix_;
    std::optional<std::vector<std::string>> names_;
    size_t current_ = 0;
    std::string drawn_;
    std::unique_ptr<runtime::Timer> timer_;
};

}  // namespace host
