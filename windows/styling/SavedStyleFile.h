#pragma once

#include <string>
#include <vector>

// The text of "savedata\LikeListInfoFile.lua": the favourite looks of every character
// played here, one record per look, each line "key:value" and a line "*" ending the
// record. Lines end in CR LF. A record is taken only for a slot below 4 (a record
// without a slot line is not taken); names are cut to 23 bytes.
class SavedStyleFile
{
public:
    static constexpr const char* kFileName = "savedata\\LikeListInfoFile.lua";
    static constexpr int kSlots = 3;
    static constexpr size_t kMaxNameBytes = 23;
    // The slot a record starts with: none, so that a record without a slot line is dropped.
    // Records of slots below it are taken (the page shows slots 0 to 2 only, but keeps the
    // others' records as they were when it writes the file again).
    static constexpr int kNoSlot = 4;

    struct Record
    {
        std::string characterName;
        int slotNum = 0;
        int headPaletteNum = 0;
        int headStyle = 0;
        int bodyStyle = 0;
        int bodyPaletteNum = 0;
        int topAccNum = 0;
        int midAccNum = 0;
        int bottomAccNum = 0;
        int robe = 0;
        bool operator==(const Record&) const = default;
    };

    // Every record of the text whose slot is below 4, in file order.
    static std::vector<Record> Parse(const std::string& text);
    static std::string Format(const Record& record);
    // The records of the other characters as they were, then the given character's own.
    static std::string Merge(const std::string& oldText, const std::string& character,
                             const std::vector<Record>& own);

    // The whole file at the host path; empty when it is missing or unreadable.
    static std::string Read(const std::string& hostPath);
    // Written whole and crash-safe; false (and nothing reported) when it cannot be.
    static bool Write(const std::string& hostPath, const std::string& text);
};
