#pragma once

#include <memory>

namespace runtime {
class DisplayObject;
}

namespace kit {

// A loader shown in the display tree (a picture being fetched): when its owner is cleaned up,
// its loaded content is disposed, and it is closed, unloaded and cancelled. Each operation
// that a loader lacks is left as it is here.
class IConnection {
  public:
    virtual ~IConnection();
    virtual std::shared_ptr<runtime::DisplayObject> content() const { return nullptr; }
    virtual void close() {}
    virtual void unload() {}
    virtual void cancel() {}
};

}  // namespace kit
