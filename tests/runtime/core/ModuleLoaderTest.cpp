#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/ModuleLoader.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/core/Paths.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using runtime::ModuleLoad;
using runtime::ModuleLoader;
using Status = runtime::ModuleLoad::Status;

TEST(ModuleLoader, LoadsAModuleAndReachesItsMainObject) {
    ModuleLoader loader(VTOLA_TEST_MODULES_DIR);
    const ModuleLoad first = loader.load("healthy");
    ASSERT_TRUE(first.ok()) << first.error;
    ASSERT_NE(first.main, nullptr);
    EXPECT_TRUE(first.error.empty());

    // The module's classes are the program's: its object answers a cast and calls by name.
    auto* ops = dynamic_cast<runtime::NamedOperations*>(first.main);
    ASSERT_NE(ops, nullptr);
    const auto answer = ops->callOperation("answer");
    ASSERT_TRUE(answer.ok()) << answer.error;
    EXPECT_EQ(std::any_cast<int>(answer.value), 42);
    const auto greeting = runtime::callByName(first.main, "greet", {std::string("Lan")});
    ASSERT_TRUE(greeting.ok()) << greeting.error;
    EXPECT_EQ(std::any_cast<std::string>(greeting.value), "Xin chào Lan");

    EXPECT_EQ(loader.load("healthy").main, first.main) << "loading again gives the same object";
}

TEST(ModuleLoader, FailuresAreResultsWithTheirCause) {
    support::TempDir junk;
    std::ofstream(junk / "garbage.so") << "not an ELF file";
    const struct {
        std::filesystem::path folder;
        const char* name;
        Status status;
        const char* detail;  // expected inside the error text
    } cases[] = {
        {VTOLA_TEST_MODULES_DIR, "tlmn", Status::Missing, "tlmn.so"},
        {VTOLA_TEST_MODULES_DIR, "unresolved", Status::LoadFailed, "vtola_function_nobody_defines"},
        {junk.path(), "garbage", Status::LoadFailed, "garbage.so"},
        {VTOLA_TEST_MODULES_DIR, "noentry", Status::NoEntry, "vtola_module_main"},
        {VTOLA_TEST_MODULES_DIR, "nullentry", Status::EntryFailed, "no main object"},
        {VTOLA_TEST_MODULES_DIR, "throwing", Status::EntryFailed, "cannot be made"},
        {VTOLA_TEST_MODULES_DIR, "../test-modules/healthy", Status::BadName, "not a module name"},
        {VTOLA_TEST_MODULES_DIR, "", Status::BadName, "not a module name"},
    };
    for (const auto& c : cases) {
        support::LogCapture log;
        const ModuleLoad result = ModuleLoader(c.folder).load(c.name);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.error;
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.main, nullptr) << c.name;
        EXPECT_NE(result.error.find(c.detail), std::string::npos) << result.error;
        EXPECT_TRUE(log.contains(result.error)) << "developers see it in the log too";
    }
}

TEST(ModuleLoader, DefaultFolderIsBesideTheProgram) {
    EXPECT_EQ(ModuleLoader().folder().filename(), "modules");
    EXPECT_EQ(ModuleLoader().folder().parent_path(), runtime::paths::programDir());
}
