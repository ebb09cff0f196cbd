#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/widgets/LabelledToggle.h"

namespace kit {

class GroupRadio;

// A radio button: selecting it unselects the other members of its group and raises
// "vtolaradiochange", which bubbles, each time, even when it already was selected.
class RadioButton : public LabelledToggle {
  public:
    static constexpr const char* EVENT_CHANGE = "vtolaradiochange";
    static constexpr const char* DEFAULT_CLIP = "Radio_mc";

    // Joins the group; throws std::invalid_argument without one.
    explicit RadioButton(std::shared_ptr<GroupRadio> group,
                         const std::string& clipName = DEFAULT_CLIP);
    ~RadioButton() override;

    // false shows it unselected and raises nothing.
    void setSelected(bool on);
    const std::shared_ptr<GroupRadio>& group() const { return group_; }

  protected:
    void onClick() override { setSelected(true); }

  private:
    friend class GroupRadio;
    std::shared_ptr<GroupRadio> group_;
};

// The radio buttons that exclude each other, in the order they joined.
class GroupRadio {
  public:
    void SetGroupRadio(RadioButton* button);
    // Shows every member unselected, raising nothing.
    void ChangeSelectedItem(RadioButton* button);
    const std::vector<RadioButton*>& members() const { return members_; }

  private:
    friend class RadioButton;
    void leave(RadioButton* button);

    // A button leaves its group when it goes, so these never dangle.
    std::vector<RadioButton*> members_;
};

}  // namespace kit
