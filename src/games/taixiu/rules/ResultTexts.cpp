/*
 * Converts match results between the server's delimited texts and values. The separators nest: '#'
 * parts the message, '|' its records, ',' a record's fields, '@' its bets and ':' cell from
 * amount, so each reader splits from the outside in and hands pieces to the next. Damage in one
 * record or bet drops that piece alone, while a wrong number of outer parts rejects the whole
 * text.
 */
#include "games/taixiu/rules/ResultTexts.h"

#include <cmath>
#include <vector>

#include "games/taixiu/rules/TextFields.h"

namespace taixiu {

namespace {

using namespace textfields;

// The readable cell ids of "12,5,49".
std::vector<int> readCells(std::string_view text) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    for (auto piece : split(text, ','))
        if (const auto id = cellId(piece)) ids.push_back(*id);
    return ids;
}

std::string writeCells(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(ids[i]);
    }
    return text;
}

// "7,nick,150,10,3:100@5:50" gives user 7, result 150, bonus 10 and two bets. The nick is passed
// over, so nickName stays empty.
std::optional<UserRecord> readRecord(std::string_view text) {
    const auto fields = split(text, ',');
    if (fields.size() < 3) return std::nullopt;
    UserRecord record;
    record.userId = whole(fields[0]).value_or(0);
    if (record.userId == 0) return std::nullopt;
    const auto result = number(fields[2]);
    // A missing bonus counts as 0, but one that is present and unreadable discards the record.
    const auto bonus = fields.size() > 3 ? number(fields[3]) : std::optional<double>(0);
    if (!result || !bonus) return std::nullopt;
    record.result = *result;
    record.bonus = *bonus;
    // The number of fields alone marks the banker: a fifth field, even an empty one, makes the
    // record a player's.
    record.isBanker = fields.size() < 5;
    if (!record.isBanker && !fields[4].empty()) {
        for (auto pair : split(fields[4], '@')) {
            const auto parts = split(pair, ':');
            if (parts.size() < 2) continue;
            const auto id = cellId(parts[0]);
            const auto coin = number(parts[1]);
            if (id && coin) record.bets.push_back({*id, *coin});
        }
    }
    return record;
}

// A nick must not end its field or its record.
std::string fieldSafe(const std::string& nick) {
    // With the comma left in, the nick "a,b" would put "b" where the result belongs, and
    // readRecord would drop the record.
    std::string out;
    for (char c : nick)
        if (c != ',' && c != '|' && c != '#' && c != '@' && c != ':') out += c;
    return out;
}

std::string writeRecord(const UserRecord& r) {
    std::string text = std::to_string(r.userId) + ',' + fieldSafe(r.nickName) + ',' +
                       numberText(r.result) + ',' + numberText(r.bonus);
    if (r.isBanker) return text;
    // Written even when there are no bets; without this comma the player would be read back as the
    // banker.
    text += ',';
    for (size_t i = 0; i < r.bets.size(); ++i) {
        if (i) text += '@';
        text += std::to_string(r.bets[i].cuocId) + ':' + numberText(r.bets[i].coin);
    }
    return text;
}

}  // namespace

std::optional<DiceFaces> ResultTexts::readFaces(std::string_view text) {
    const auto pieces = split(text, ',');
    if (pieces.size() != 3) return std::nullopt;
    DiceFaces faces{};
    for (size_t i = 0; i < 3; ++i) {
        const auto face = number(pieces[i]);
        // The range is tested before the cast to int. NaN slips past both comparisons but is
        // unequal to its own trunc, so it is refused too.
        if (!face || *face < 1 || *face > 6 || *face != std::trunc(*face)) return std::nullopt;
        faces[i] = static_cast<int>(*face);
    }
    return faces;
}

std::string ResultTexts::writeFaces(const DiceFaces& faces) {
    return std::to_string(faces[0]) + ',' + std::to_string(faces[1]) + ',' +
           std::to_string(faces[2]);
}

std::optional<RecentResult> ResultTexts::readRecentResult(std::string_view text) {
    const auto parts = split(text, '|');
    if (parts.size() != 3) return std::nullopt;
    const auto faces = readFaces(parts[1]);
    if (!faces) return std::nullopt;
    // "12,5|4,4,6|1001" gives cells 12 and 5 and match 1001. Unreadable cells merely shorten the
    // list; only the faces are required.
    return RecentResult{readCells(parts[0]), *faces, whole(parts[2]).value_or(0)};
}

std::string ResultTexts::writeRecentResult(const RecentResult& result) {
    return writeCells(result.cuocIds) + '|' + writeFaces(result.faces) + '|' +
           std::to_string(result.matchId);
}

MatchResult ResultTexts::readMatchResult(std::string_view text) {
    MatchResult result;
    if (text.empty()) return result;
    const auto parts = split(text, '#');
    if (parts.size() != 4) {
        result.status = TextStatus::MALFORMED;
        return result;
    }
    // OK vouches for the four parts, not their content: faces may still be none, lists empty and
    // the match id 0.
    result.status = TextStatus::OK;
    for (auto record : split(parts[0], '|'))
        if (auto r = readRecord(record)) result.records.push_back(std::move(*r));
    result.cuocIds = readCells(parts[1]);
    result.faces = readFaces(parts[2]);
    result.matchId = whole(parts[3]).value_or(0);
    return result;
}

// The status is not looked at: a default result becomes "###0", which has the four parts and so
// does not read back as EMPTY.
std::string ResultTexts::writeMatchResult(const MatchResult& result) {
    std::string records;
    for (size_t i = 0; i < result.records.size(); ++i) {
        if (i) records += '|';
        records += writeRecord(result.records[i]);
    }
    return records + '#' + writeCells(result.cuocIds) + '#' +
           (result.faces ? writeFaces(*result.faces) : std::string()) + '#' +
           std::to_string(result.matchId);
}

}  // namespace taixiu
