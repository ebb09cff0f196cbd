#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace kit {

// A drawn clip that shows off on frame 1 and on on frame 2, with a label to its right; the
// common part of the check box and the radio button. A click while enabled calls onClick.
class LabelledToggle : public runtime::Sprite {
  public:
    static constexpr double LABEL_X = 50;
    static constexpr double LABEL_Y = -3;
    static constexpr double LABEL_SIZE = 28;
    static constexpr double DISABLED_ALPHA = 0.5;

    bool selected() const;
    // Disabled: drawn at half opacity and deaf to clicks.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    std::string label() const;
    void setLabel(const std::string& text);
    void setColor(uint32_t rgb);

    const std::shared_ptr<runtime::MovieClip>& clip() const { return clip_; }
    const std::shared_ptr<runtime::TextField>& labelField() const { return label_; }

  protected:
    // clipName: the layout of the clip; throws std::runtime_error when it cannot be built.
    explicit LabelledToggle(const std::string& clipName);
    void showSelected(bool on);
    virtual void onClick() = 0;

  private:
    std::shared_ptr<runtime::MovieClip> clip_;
    std::shared_ptr<runtime::TextField> label_;
    bool enabled_ = true;
};

}  // namespace kit
