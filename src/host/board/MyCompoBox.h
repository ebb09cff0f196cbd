#pragma once

#include <string>

#include "runtime/ui/ComboBox.h"

namespace host {

// The drop-down list of the settings and create-board dialogs: its open list follows the
// dialog's vertical scale. Entries are "value,label" pairs joined by ";".
class MyCompoBox : public runtime::ComboBox {
  public:
    MyCompoBox();

    // The dialog's vertical scale.
    double positionScale = 1;

    // Entries from "value,label;value,label", in order; nothing chosen.
    void bind(const std::string& pairs);
    // The index of the first entry whose value, read as an integer, is value; -1 when none.
    int indexOfValue(int value) const;
    // The selected entry's value read as an integer; 0 when nothing is chosen.
    int selectedValue() const;

  protected:
    void placeList() override;
};

}  // namespace host
