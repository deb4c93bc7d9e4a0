#pragma once

#include <cstdint>
#include <string>

// Shows a modal box whose text and caption are in the program's code page (message
// strings, Lua messages, file names); they are converted for the display here.
int ShowCodePageMessageBox(const std::string& text, const std::string& caption, uint32_t flags = 0);
