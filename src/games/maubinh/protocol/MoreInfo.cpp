/*
 * Cuts the text twice with the same splitter, first into records and then into fields, and passes
 * the fields through the wire readers, so that ids and chi counts keep the limits they have when
 * they arrive as JSON. Records come out in the order of the text, and one with missing fields is
 * still kept.
 */
#include "games/maubinh/protocol/MoreInfo.h"

#include "games/maubinh/protocol/BinhWire.h"
#include "runtime/net/WireValue.h"

namespace binh {

namespace {

// Empty parts are kept, so that field positions hold: "7__3" cut on "_" gives "7", "" and "3". A
// text without the separator comes back as one part.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

std::vector<MoreInfo> MoreInfo::parse(const std::string& text) {
    namespace wire = runtime::wire;
    std::vector<MoreInfo> records;
    // Also keeps substr(1) from an empty text, where it would throw.
    if (text.size() <= 1) return records;
    for (const std::string& record : split(text.substr(1), '@')) {
        if (record.empty()) continue;
        const std::vector<std::string> fields = split(record, '_');
        const auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
        MoreInfo info;
        info.userId = field(0).empty() ? wire::NaN : wire::numberFromAny(wire::Json(field(0)));
        // The ids are decimal texts: read as numbers, then as every card list is.
        nlohmann::json ids = nlohmann::json::array();
        if (!field(1).empty())
            for (const std::string& id : split(field(1), ',')) {
                // Stops at 14 entries, one more than a hand: readCardIds still sees the excess,
                // and a long text is not converted to its end.
                if (ids.size() > HAND_CARDS) break;
                const wire::Json text(id);
                if (!id.empty()) ids.push_back(wire::looseNumber(&text));
            }
        info.listCards = readCardIds(ids);
        const wire::Json chi(field(2));
        info.numChi = readChiCount(wire::looseNumber(&chi));
        info.binhStatus = field(10);
        info.isAlreadyBinh = info.binhStatus == "B";
        records.push_back(std::move(info));
    }
    return records;
}

}  // namespace binh
