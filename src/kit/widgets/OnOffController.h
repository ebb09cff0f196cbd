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

// An on/off switch with a label (the Switch_mc clip): a click on it flips the switch and then
// raises "ooc_change", which bubbles. Setting isON raises nothing.
class OnOffController : public runtime::Sprite {
  public:
    static constexpr const char* EVENT_CHANGE = "ooc_change";
    static constexpr const char* CLIP = "Switch_mc";

    // Throws std::runtime_error when the clip lacks txt_label or mc_control.
    explicit OnOffController(const std::string& label);

    bool isON() const;
    void setON(bool on);
    void setColor(uint32_t rgb);

    const std::shared_ptr<runtime::MovieClip>& switchClip() const { return switch_; }
    const std::shared_ptr<runtime::TextField>& labelField() const { return label_; }
    const std::shared_ptr<runtime::MovieClip>& control() const { return control_; }

  private:
    std::shared_ptr<runtime::MovieClip> switch_;
    std::shared_ptr<runtime::TextField> label_;
    std::shared_ptr<runtime::MovieClip> control_;
};

}  // namespace kit
