#include "games/samloc/view/ChiaBaiTest.h"

#include <algorithm>

#include "host/api/StringUtils.h"
#include "runtime/net/WireValue.h"
#include "runtime/ui/TextInput.h"

namespace samloc {

ChiaBaiTest::ChiaBaiTest() {
    setName("chiaBaiTest");
    input_ = std::make_shared<runtime::TextInput>();
    input_->setSize(150, 36);
    input_->setY(50);
    addChild(input_);
}

CardList ChiaBaiTest::getText() const {
    return parse(input_->text());
}

CardList ChiaBaiTest::parse(std::string text) {
    std::replace(text.begin(), text.end(), '#', ',');
    const auto parts = host::StringUtils::split(text, ',');
    CardList ids;
    if (parts.size() < 13) return ids;
    for (const auto& part : parts) {
        // A part is read as the runtime reads a number from a text: the whole of it, or 0.
        const nlohmann::json text = part;
        ids.push_back(runtime::wire::clampedInt32(runtime::wire::looseNumber(&text)));
    }
    return ids;
}

}  // namespace samloc
