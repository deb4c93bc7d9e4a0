#include "contents/WebSaveOutcome.h"

#include "foundation/shell/SaveFailures.h"

namespace WebSaveOutcome
{

namespace
{

constexpr uint32_t kNotStoredColour = 0x0000FF;

} // namespace

void Take(bool saved, const std::string& text, const std::string& reason, const char* name, const char* line,
          std::string& kept, const ChatLine& chatLine)
{
    if (saved)
    {
        // What was sent held everything kept before.
        kept.clear();
        SaveFailures::Note(name, true, 0);
        return;
    }
    kept = text;
    SaveFailures::Report(name, reason);
    if (chatLine)
        chatLine(std::string(line) + " (" + reason + ")", kNotStoredColour);
}

} // namespace WebSaveOutcome
