#pragma once

namespace host {

// The host's sound and vibration preferences and its click.
class ISounds {
  public:
    virtual ~ISounds();

    virtual void playSoundClick() = 0;
    virtual bool shakeOn() const = 0;
};

}  // namespace host
