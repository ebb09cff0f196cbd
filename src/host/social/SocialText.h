#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace host {

class Global;

// Small readers and writers the friend, item and social actions share.
namespace social {

// A whole id from a value (0 when it is none).
double idOf(const nlohmann::json& value);
double idOf(const nlohmann::json& object, std::string_view key);
// The id as the friend-id text writes it.
std::string idText(double id);
// Whether the friend-id text holds the id between commas.
bool isFriend(const Global& global, double id);
// Appends the id and a comma to the friend-id text, once.
void addFriendId(Global& global, double id);
// The marker replaced at its first occurrence only.
std::string replaceFirst(std::string text, std::string_view marker, std::string_view value);

}  // namespace social
}  // namespace host
