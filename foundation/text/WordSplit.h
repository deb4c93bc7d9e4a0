#pragma once

#include <istream>
#include <string>
#include <vector>

// Splits a line at ASCII white space; "//" ends the line and drops the word it stands
// in. Words may be of any length.
void SplitWords(std::vector<std::string>& out, const std::string& line);

// Reads one line from the stream and splits it.
void ReadWordsLine(std::vector<std::string>& out, std::istream& in);

// The string at index, or a shared empty string outside the list.
const std::string& StringAtOrEmpty(const std::vector<std::string>& list, int index);
