#pragma once

#include <memory>
#include <string>

#include "games/samloc/rules/SamLocCards.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class TextInput;
}

namespace samloc {

// The testers' deal panel: the card ids the server is to deal, typed as numbers separated by
// "," or "#". It exists only in debug builds; the host shows it to testers only.
class ChiaBaiTest : public runtime::Sprite {
  public:
    ChiaBaiTest();

    // The typed ids in order (a part that is not a number as a whole is 0); fewer than 13
    // parts: none.
    CardList getText() const;
    static CardList parse(std::string text);
    runtime::TextInput& input() { return *input_; }

  private:
    std::shared_ptr<runtime::TextInput> input_;
};

}  // namespace samloc
