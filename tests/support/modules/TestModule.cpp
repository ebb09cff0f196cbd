// A module for the module-loader tests, built once per kind of fault (see tests/CMakeLists.txt).
#include <stdexcept>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/ModuleLoader.h"
#include "runtime/core/NamedOperations.h"

namespace {

class TestMain : public runtime::EventDispatcher, public runtime::NamedOperations {
  public:
    TestMain() {
        defineOperation("answer", [] { return 42; });
        defineOperation("greet", [](const std::string& name) { return "Xin chào " + name; });
    }
};

}  // namespace

#if defined(VTOLA_TEST_MODULE_healthy)
VTOLA_MODULE_MAIN {
    static TestMain main;
    return &main;
}
#elif defined(VTOLA_TEST_MODULE_nullentry)
VTOLA_MODULE_MAIN {
    return nullptr;
}
#elif defined(VTOLA_TEST_MODULE_throwing)
VTOLA_MODULE_MAIN {
    throw std::runtime_error("the main object cannot be made");
}
#elif defined(VTOLA_TEST_MODULE_unresolved)
// Built against a function no library defines: the dynamic loader refuses the module.
extern "C" void vtola_function_nobody_defines();
VTOLA_MODULE_MAIN {
    vtola_function_nobody_defines();
    return nullptr;
}
#elif defined(VTOLA_TEST_MODULE_noentry)
extern "C" __attribute__((visibility("default"))) runtime::EventDispatcher* vtola_module_mian() {
    static TestMain main;
    return &main;
}
#endif
