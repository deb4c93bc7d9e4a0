#pragma once

#include <nlohmann/json.hpp>

#include <optional>

// Kind-checked reads of the web service's JSON replies: a member of an unexpected kind is
// reported, never thrown, so that a completion refuses the reply instead of failing.
namespace WebJsonReader
{

// The reply's root object and its integer "Type"; nullopt when the text does not parse,
// the root is not an object or "Type" is not an integer.
std::optional<int> ReplyType(const nlohmann::json& root);
// An integer member as a 32-bit value, fallback when missing or null; nullopt for any
// other kind or a value outside 32 bits.
std::optional<int> Int(const nlohmann::json& object, const char* member, int fallback);

} // namespace WebJsonReader
