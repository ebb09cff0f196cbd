#include "runtime/platform/WebView.h"

#include <dlfcn.h>

#include <filesystem>

#include "runtime/core/Log.h"

namespace runtime {

namespace {

using MakeWebView = void (*)(std::shared_ptr<WebView>&);

// The web engine's library, beside this one; opened once, and kept for the program's life.
MakeWebView engineLibrary() {
    static MakeWebView make = []() -> MakeWebView {
        static const int anchor = 0;
        std::filesystem::path file = "libvtola_web.so";
        Dl_info self{};
        if (dladdr(&anchor, &self) && self.dli_fname)
            file = std::filesystem::path(self.dli_fname).parent_path() / file;
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            log::error(std::string("the web view cannot start: ") + (why ? why : file.string()));
            return nullptr;
        }
        auto* found = reinterpret_cast<MakeWebView>(dlsym(handle, "vtola_make_web_view"));
        if (!found) log::error("the web view cannot start: " + file.string() + " makes no view");
        return found;
    }();
    return make;
}

}  // namespace

std::shared_ptr<WebView> WebView::create() {
    std::shared_ptr<WebView> view;
    if (auto make = engineLibrary()) make(view);
    return view;
}

}  // namespace runtime
