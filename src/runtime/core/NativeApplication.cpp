#include "runtime/core/NativeApplication.h"

namespace runtime {

NativeApplication& NativeApplication::nativeApplication() {
    static NativeApplication* app = new NativeApplication();  // lives as long as the program
    return *app;
}

}  // namespace runtime
