/*
 * Lets three event types share one data-carrying class; UPLOAD, ACTIVE and UNUPLOAD differ only in
 * the type string passed to the inherited constructors.
 */
#pragma once

#include <string>

#include "kit/events/DataEvent.h"

namespace kit {

class UploadAvatarEvent : public runtime::EventOf<UploadAvatarEvent, DataFieldEvent> {
  public:
    static constexpr const char* UPLOAD = "Upload_event";
    static constexpr const char* ACTIVE = "Active_event";
    static constexpr const char* UNUPLOAD = "UnUpload_event";

    using EventOf::EventOf;
    ~UploadAvatarEvent() override;

    const char* className() const override;
};

}  // namespace kit
