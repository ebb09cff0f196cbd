#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/NamedOperations.h"
#include "support/LogCapture.h"

using runtime::CallResult;
using runtime::NamedOperations;
using Status = runtime::CallResult::Status;

namespace {

struct Popup : runtime::EventDispatcher, NamedOperations {
    std::string shown;
    Popup() {
        defineOperation("ShowWithAgree", [this](const std::string& text, int button) {
            shown = text + "/" + std::to_string(button);
        });
        defineOperation("height", [] { return 170.5; });
        // Optional second argument, as the popup's show operations have.
        defineRawOperation("ShowWithNoAutoOFF", [this](const Args& args) -> std::any {
            if (args.empty()) throw runtime::BadArguments("needs a text");
            shown = std::any_cast<std::string>(args[0]);
            if (args.size() > 1) shown += "+" + std::to_string(std::any_cast<int>(args[1]));
            return {};
        });
        defineOperation("broken", []() -> int { throw std::runtime_error("boom"); });
        defineOperation("castInside", [] { return std::any_cast<int>(std::any(1.5)); });
    }
};

}  // namespace

TEST(NamedOperations, CallsByNameWithTypedArguments) {
    Popup popup;
    EXPECT_TRUE(popup.callOperation("ShowWithAgree", {std::string("Đồng ý?"), 2}).ok());
    EXPECT_EQ(popup.shown, "Đồng ý?/2");
    const auto height = popup.callOperation("height");
    ASSERT_TRUE(height.ok());
    EXPECT_DOUBLE_EQ(std::any_cast<double>(height.value), 170.5);
    EXPECT_FALSE(popup.callOperation("ShowWithAgree", {std::string("x"), 2}).value.has_value())
        << "an operation returning nothing gives an empty value";

    EXPECT_TRUE(popup.callOperation("ShowWithNoAutoOFF", {std::string("a")}).ok());
    EXPECT_EQ(popup.shown, "a");
    EXPECT_TRUE(popup.callOperation("ShowWithNoAutoOFF", {std::string("a"), 3}).ok());
    EXPECT_EQ(popup.shown, "a+3");
}

TEST(NamedOperations, EveryFailureIsAResult) {
    support::LogCapture log;
    Popup popup;
    popup.shown = "untouched";
    const struct {
        const char* name;
        NamedOperations::Args args;
        Status status;
    } cases[] = {
        {"ShowWithArgreeAndNoAgree", {}, Status::NoSuchOperation},
        {"ShowWithAgree", {std::string("x")}, Status::BadArguments},        // too few
        {"ShowWithAgree", {std::string("x"), 2, 3}, Status::BadArguments},  // too many
        {"ShowWithAgree", {"a C text, not a std::string", 2}, Status::BadArguments},
        {"ShowWithAgree", {std::string("x"), 2.0}, Status::BadArguments},  // no conversion
        {"ShowWithNoAutoOFF", {}, Status::BadArguments},
        {"ShowWithNoAutoOFF", {5}, Status::BadArguments},
        {"broken", {}, Status::Failed},
        {"castInside", {}, Status::Failed},  // its own bad cast is not a bad argument
    };
    for (const auto& c : cases) {
        const CallResult result = popup.callOperation(c.name, c.args);
        EXPECT_EQ(result.status, c.status) << c.name << " " << result.error;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
    EXPECT_EQ(popup.shown, "untouched");
    EXPECT_TRUE(log.contains("boom"));
}

TEST(NamedOperations, ObjectsWithoutOperationsOfferNone) {
    runtime::EventDispatcher plain;
    Popup popup;
    runtime::EventDispatcher* asDispatcher = &popup;
    EXPECT_EQ(runtime::callByName(&plain, "setToCenterPoint").status, Status::NoSuchOperation);
    EXPECT_EQ(runtime::callByName(static_cast<Popup*>(nullptr), "height").status,
              Status::NoSuchOperation);
    EXPECT_TRUE(runtime::callByName(asDispatcher, "height").ok());
}

TEST(NamedOperations, AnOperationMayReplaceOrRemoveItselfWhileRunning) {
    NamedOperations ops;
    int calls = 0;
    ops.defineOperation("once", [&] {
        ++calls;
        ops.removeOperation("once");
        ops.defineOperation("next", [] { return 2; });
    });
    EXPECT_TRUE(ops.callOperation("once").ok());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ops.hasOperation("once"));
    EXPECT_EQ(ops.callOperation("once").status, Status::NoSuchOperation);
    EXPECT_EQ(std::any_cast<int>(ops.callOperation("next").value), 2);
}
