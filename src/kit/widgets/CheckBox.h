#pragma once

#include <string>

#include "kit/widgets/LabelledToggle.h"

namespace kit {

// A check box: a click flips it; every setting of selected raises "change" (not bubbling),
// even to the value it had.
class CheckBox : public LabelledToggle {
  public:
    static constexpr const char* DEFAULT_CLIP = "Check_mc";

    // clipName: another two-frame clip in place of Check_mc.
    explicit CheckBox(const std::string& clipName = DEFAULT_CLIP);

    void setSelected(bool on);

  protected:
    void onClick() override { setSelected(!selected()); }
};

}  // namespace kit
