#include "games/maubinh/protocol/MoreInfo.h"

#include "games/maubinh/protocol/BinhWire.h"
#include "runtime/net/WireValue.h"

namespace binh {

namespace {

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
    if (text.size() <= 1) return records;
    for (const std::string& record : split(text.substr(1), '@')) {
        if (record.empty()) continue;
        const std::vector<std::string> fields = split(record, '_');
        const auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
        MoreInfo info;
        info.userId = field(0).empty() ? wire::NaN : wire::numberFromAny(wire::Json(field(0)));
        if (!field(1).empty())
            for (const std::string& id : split(field(1), ',')) {
                if (info.listCards.size() == HAND_CARDS) break;
                info.listCards.push_back(readCardId(wire::Json(id)));
            }
        info.numChi = static_cast<int>(wire::int64FromAny(wire::Json(field(2))));
        info.binhStatus = field(10);
        info.isAlreadyBinh = info.binhStatus == "B";
        records.push_back(std::move(info));
    }
    return records;
}

}  // namespace binh
