#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What becomes of one settings save to the web service (the account's, the character's).
namespace WebSaveOutcome
{

using ChatLine = std::function<void(const std::string&, uint32_t)>;

// A stored save takes back an earlier failure: nothing stays kept and the exit names
// nothing. One the service did not store is kept (kept := text) to go with the next save,
// named for the exit as name with its reason, and told in one chat line: line and the
// reason.
void Take(bool saved, const std::string& text, const std::string& reason, const char* name, const char* line,
          std::string& kept, const ChatLine& chatLine);

} // namespace WebSaveOutcome
