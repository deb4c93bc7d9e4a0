#pragma once

#include <string>

// Puts a code-page text on the clipboard. False for an empty text or when the clipboard
// cannot take it.
bool CopyTextToClipboard(std::string text);
