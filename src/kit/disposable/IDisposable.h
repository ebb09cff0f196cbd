#pragma once

namespace kit {

// An object that can release everything it holds.
class IDisposable {
  public:
    virtual ~IDisposable();
    virtual void dispose() = 0;
};

}  // namespace kit
