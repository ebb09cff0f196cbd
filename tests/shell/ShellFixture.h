/*
 * Gives each test that derives from it known process-wide state: the constructor makes a settings
 * object, a store in a fresh directory and the desktop device current before the test body runs.
 * The destructor moves the store off that directory and puts the desktop device back, so a test
 * may change the device freely.
 */
#pragma once

#include <gtest/gtest.h>

#include "runtime/core/Settings.h"
#include "runtime/platform/Device.h"
#include "runtime/storage/LocalStorage.h"
#include "support/TempDir.h"

namespace shelltest {

// The shell's settings with known values, a fresh storage file and the desktop's device.
struct ShellEnv : ::testing::Test {
    support::TempDir dir;

    ShellEnv() {
        runtime::Settings settings;
        settings.set("loginData.cipherKey", "k736");
        settings.set("webService.signSecret", "test-secret");
        settings.set("webService.rc4Key", "AbCdEfGhI");
        settings.set("webService.timeoutMs", 2000);
        settings.set("webService.apiUrl", "http://127.0.0.1:1/mobile/api");
        settings.set("configHost.baseUrl", "http://127.0.0.1:1/cfg");
        settings.set("imageServer.baseUrl", "http://img.test/");
        settings.set("portal.webUrl", "http://web.test");
        settings.set("portal.domainEnding", ".vn");
        settings.set("support.liveChatUrl", "http://chat.test/live");
        settings.set("support.hotline", "19001234");
        settings.set("support.viber", "0900");
        runtime::Settings::setCurrent(settings);
        runtime::LocalStorage::openCurrent(dir / "store.db");
        runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop());
    }
    ~ShellEnv() override {
        // The destructor body runs before dir is destroyed, so the current store is switched while
        // the directory still exists.
        runtime::LocalStorage::openCurrent({});
        runtime::DeviceInfo::setCurrent(runtime::DeviceInfo::desktop());
    }

    static runtime::DeviceInfo device(const std::string& manufacturer, const std::string& os) {
        // Fields other than these two keep their desktop values; nothing changes until the result
        // goes to setCurrent.
        runtime::DeviceInfo info = runtime::DeviceInfo::desktop();
        info.manufacturer = manufacturer;
        info.os = os;
        return info;
    }
};

}  // namespace shelltest
