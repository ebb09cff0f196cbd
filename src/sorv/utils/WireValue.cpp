/*
 * Looks up JSON values as nullable pointers and converts them with a default for each mismatch, so
 * lookups can be chained without checks. Returned pointers and references point into the caller's
 * document and last only as long as it does.
 */
#include "sorv/utils/WireValue.h"

#include <cmath>

namespace sorv::wire {

const Json* at(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json* at(const Json& array, size_t index) {
    if (!array.is_array() || index >= array.size()) return nullptr;
    return &array[index];
}

double toNumber(const Json* v) {
    if (!v || !v->is_number()) return NaN;
    return v->get<double>();
}

int32_t toInteger(const Json* v) {
    if (!v || !v->is_number()) return 0;
    if (v->is_number_integer()) {
        // Two's-complement wrap of the low 32 bits.
        return static_cast<int32_t>(static_cast<uint32_t>(v->get<uint64_t>()));
    }
    const double d = v->get<double>();
    if (!std::isfinite(d)) return 0;
    const double cut = std::trunc(d);
    // Wraps modulo 2^32: -1.5 is cut to -1, becomes 4294967295 and ends as -1; 3000000000.0 ends
    // as -1294967296.
    const double wrapped = std::fmod(cut, 4294967296.0);
    const double positive = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
    return static_cast<int32_t>(static_cast<uint32_t>(positive));
}

bool toBoolean(const Json* v) {
    if (!v || v->is_null()) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) {
        const double d = v->get<double>();
        return d != 0 && !std::isnan(d);
    }
    if (v->is_string()) return !v->get_ref<const std::string&>().empty();
    return true;
}

std::string toText(const Json* v) {
    if (!v || !v->is_string()) return {};
    return v->get<std::string>();
}

const Json& toArray(const Json* v) {
    // Static, so the returned reference outlives the call.
    static const Json empty = Json::array();
    return v && v->is_array() ? *v : empty;
}

Json fromNumber(double v) {
    if (std::isnan(v)) return nullptr;
    // The bound lies just under 2^63, keeping the cast in range; larger values and infinities stay
    // doubles.
    if (std::trunc(v) == v && std::fabs(v) < 9.2e18) return static_cast<int64_t>(v);
    return v;
}

}  // namespace sorv::wire
