#pragma once

#include <string>
#include <vector>

// Splits a text into lines of at most maxBytes bytes, breaking after the last blank that
// fits and at line feeds, never inside a double-byte character (stepped with the
// client's code page). A character longer than maxBytes gets a line of its own. Answers
// the number of lines.
int SplitTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes);
// The same with colour codes ("^" and six hex digits) counted as 0 bytes and item
// references "^n<item id>^" replaced by the item's name; with crFlag a carriage return
// ends a line as well.
int SplitColorTextByLength(const std::string& text, std::vector<std::string>* lines, int maxBytes,
                           bool crFlag);
