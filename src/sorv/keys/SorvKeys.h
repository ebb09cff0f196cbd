/*
 * Holds the controller ids that messages are addressed by, plus socket and resource names.
 */
#pragma once

#include <string>

namespace sorv {

class SorvKeys {
  public:
    static constexpr int CORE_SYSTEM_CONTROLLER_ID = 0;
    static constexpr int CORE_EXTENSIONS_CONTROLLER_ID = 1;
};

// Loopback socket keys; changeable.
class SorvSocketKeys {
  public:
    // Inline variables are one object across the whole program, so an assignment here is seen by
    // every file that reads it.
    static inline std::string SOCKET1 = "127.0.0.1:8888";
    static inline std::string SOCKET2 = "127.0.0.1:8889";
    static inline std::string SOCKET3 = "127.0.0.1:8890";
};

class SorvResouceKeys {
  public:
    static constexpr const char* DEFAULT_RESOURCES = "DefaultResources";
    static constexpr const char* DIALOG_RESOURCES = "CompoDialogResouces";
};

}  // namespace sorv
