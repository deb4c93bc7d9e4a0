#pragma once

#include <map>
#include <string>

// The message table the golden screen tests give the client: made-up texts for the ids
// the pictured windows show, every other text empty.
namespace fixtures
{

inline constexpr const char* kMessageTableName = "data\\msgStringTable.txt";

// The table file's text: the given texts at their ids, every other one empty.
std::string MessageTableText(const std::map<int, std::string>& texts);

// The texts of the login window, the play bars, the companion windows and the game
// dialogs.
const std::map<int, std::string>& GoldenMessageTexts();

} // namespace fixtures
