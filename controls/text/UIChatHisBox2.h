#pragma once

#include "controls/text/UIChatHisBox.h"

#include <cstdint>
#include <string>

// The opaque chat history, in a background colour of its own and without shadows.
class UIChatHisBox2 : public UIChatHisBox
{
public:
    bool IsClickThrough() override { return false; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnRBtnUp(int x, int y) override;
    // Always opaque.
    void Create(int x, int y, int width, int height, int transparent) override;

    // Writes the lines to the file at path, each followed by CR LF, crash-safe (the old
    // file stays whole until the new one is complete; a link at path is replaced, not
    // followed). False, with nothing written, when the file name is unsafe or the file
    // cannot be written.
    bool SaveToFile(const std::string& path) const;
    // The same, then "Key value:" and the 28-character stamp of the MD5 digest of every
    // byte written before it. The stamp only shows that a log was changed by someone who
    // did not recompute it: anyone can, so it proves nothing.
    bool SaveToFileWithKey(const std::string& path) const;
    // The stamp of 16 digest bytes: four little-endian words, each in base 36, least
    // significant digit first, in a field of seven characters.
    static std::string KeyStamp(const uint8_t digest[16]);
    // A log file name made from a room title or a player's name: separators, reserved
    // characters and control bytes become "_", "." and ".." become "_", at most 64 bytes
    // (never cutting a double-byte character); empty stays empty.
    static std::string CleanLogName(const std::string& name);

    int32_t m_backRed = 255, m_backGreen = 255, m_backBlue = 255;
};
