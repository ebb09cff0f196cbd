/*
 * Reads and writes single JSON values in a named local store; a first read also writes, because a
 * missing key is filled with the fallback.
 */
#include "games/shared/table/StoredPreference.h"

#include "runtime/storage/LocalStorage.h"

namespace games {

nlohmann::json storedPreference(const char* store, const char* key,
                                const nlohmann::json& fallback) {
    auto shared = runtime::SharedObject::getLocal(store);
    if (auto kept = shared.get(key)) return *kept;
    keepPreference(store, key, fallback);
    return fallback;
}

void keepPreference(const char* store, const char* key, const nlohmann::json& value) {
    auto shared = runtime::SharedObject::getLocal(store);
    // Flushes only when set returns true.
    if (shared.set(key, value)) shared.flush();
}

}  // namespace games
