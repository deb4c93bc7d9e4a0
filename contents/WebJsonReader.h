#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Kind-checked reads of the web service's JSON replies: a member of an unexpected kind is
// reported, never thrown, so that a completion refuses the reply instead of failing.
namespace WebJsonReader
{

// A reply's text as a document: comments (// and /* */) are skipped as the service's
// JSON may carry them; a discarded value when the text is not JSON.
nlohmann::json ParseReply(const std::string& text);

// The reply's root object and its integer "Type"; nullopt when the text does not parse,
// the root is not an object or "Type" is not an integer.
std::optional<int> ReplyType(const nlohmann::json& root);
// An integer member as a 32-bit value, fallback when missing or null; nullopt for any
// other kind or a value outside 32 bits.
std::optional<int> Int(const nlohmann::json& object, const char* member, int fallback);
// A settings save {"data": {section: ...}} sends only the sections that changed: the
// sections of a save that was not stored (kept) go with the next one (fresh), each as
// fresh has it where both hold it. Either alone when the other is empty or not such a
// document.
std::string JoinedSaveSections(const std::string& kept, const std::string& fresh);

} // namespace WebJsonReader
