#pragma once

#include <string>
#include <string_view>
#include <vector>

// The notes the player pins to the minimap of one map, kept in "Memo\$$<map>.txt" under
// the program's folder: one line "x\ty\ttext\r\n" per note, x and y in minimap window
// pixels.
class MinimapMemoFile
{
public:
    struct Note
    {
        int x = 0;
        int y = 0;
        std::string text;
        bool operator==(const Note&) const = default;
    };
    static constexpr int kMaxNotes = 20;
    static constexpr int kMaxLines = 39;
    static constexpr size_t kMaxLineBytes = 1024;
    static constexpr size_t kTextRoom = 30;

    // A name the server gave may name no folder: no separators, parent parts, drive
    // colons or control bytes, and not empty.
    static bool IsBareName(std::string_view name);
    // The memo file's program name for a map name (its extension dropped); empty for a
    // map name that is not a bare name.
    static std::string PathFor(const std::string& mapName);

    // The notes of a file's bytes that lie inside a window of width x height: lines of
    // up to 1,023 bytes, at most 39 of them and 20 notes; fields split at tabs, blanks,
    // commas and line ends. A line with fewer than two fields or a place outside the
    // window is skipped. The text is a blank and each further field while it holds at
    // most 30 bytes.
    static std::vector<Note> Parse(std::string_view bytes, int width, int height);
    static std::string Line(const Note& note);

    // Reads the file; no file gives no notes.
    static std::vector<Note> Read(const std::string& path, int width, int height);
    // Adds a line at the end (the folder is made when missing). The file is written anew
    // beside the old one and put in its place once complete, so a failure keeps every
    // note it had.
    static bool Append(const std::string& path, const Note& note);
    // The file holds exactly these notes afterwards, written the same safe way.
    static bool Rewrite(const std::string& path, const std::vector<Note>& notes);
};
