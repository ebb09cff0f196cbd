#pragma once

#include <memory>

typedef struct _WebKitWebContext WebKitWebContext;

namespace runtime {

// The WPE WebKit engine that every web view of the program shares: one web context (ephemeral,
// sandboxed). GLib's default main context, where the engine does its work, is run from the
// loop's I/O polling, never on a thread of its own, from the first engine on for the loop's
// life: the engine's web and network processes end after the last view has gone only while it
// runs.
class WpeEngine {
  public:
    // The running engine, or a new one on the current loop; nullptr when it cannot start.
    // Either way the current loop runs the engine's work from then on.
    static std::shared_ptr<WpeEngine> acquire();

    WpeEngine(const WpeEngine&) = delete;
    WpeEngine& operator=(const WpeEngine&) = delete;
    ~WpeEngine();

    WebKitWebContext* context() const { return context_; }

    // Views hold the loop's attention (short waits) while they expect the engine's answer.
    static void holdBusy();
    static void releaseBusy();

  private:
    WpeEngine() = default;

    WebKitWebContext* context_ = nullptr;
};

}  // namespace runtime
