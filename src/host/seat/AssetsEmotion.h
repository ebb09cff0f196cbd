#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class BitmapData;
}

namespace host {

// Frames of the emotions from the shared emotion atlases, chosen by the number before the
// name's first "_".
struct AssetsEmotion {
    // Emotion names are configured and sent with this extension; the picker uses ".png".
    static constexpr const char* ANIMATION_EXTENSION = ".swf";

    // The atlas of an emotion's number, or nullptr when the number selects none.
    static const char* atlasOf(std::string_view name);
    // The bitmap of a frame; nullptr when no atlas is selected or the atlas lacks it.
    static std::shared_ptr<runtime::BitmapData> getTexture(const std::string& name);
    // The frame names beginning with prefix, sorted without regard to case; empty when the
    // atlas is not loaded, nullopt when the number selects no atlas.
    static std::optional<std::vector<std::string>> getNames(const std::string& prefix);
    // Whether a name from the server or another player is one of the configured emotions.
    static bool isConfigured(const std::string& name, const std::vector<std::string>& configured);
};

}  // namespace host
