#include "windows/styling/SavedStyleFile.h"

#include "platform/fs/ReplacementFile.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{


// atoi over the text: blanks, a sign and digits; values past the int range are clamped.
int DecimalValue(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

// The keys a number is taken for, in the order they are tried: the first that contains
// the key text wins.
int* NumberFor(SavedStyleFile::Record& r, const std::string& key)
{
    const std::pair<const char*, int*> keys[] = {
        {"slotNum", &r.slotNum},           {"headPaletteNum", &r.headPaletteNum},
        {"headStyle", &r.headStyle},       {"bodyPaletteNum", &r.bodyPaletteNum},
        {"topAccNum", &r.topAccNum},       {"midAccNum", &r.midAccNum},
        {"bottomAccNum", &r.bottomAccNum}, {"Robe", &r.robe},
        {"bodyStyle", &r.bodyStyle}};
    for (const auto& [name, field] : keys)
        if (std::strstr(name, key.c_str()))
            return field;
    return nullptr;
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

std::vector<SavedStyleFile::Record> SavedStyleFile::Parse(const std::string& text)
{
    std::vector<Record> records;
    Record current;
    current.slotNum = kNoSlot;
    size_t i = 0;
    while (i < text.size())
    {
        const size_t lineStart = i;
        while (i < text.size() && !IsLineEnd(text[i]) && text[i] != ':' && text[i] != '*')
            ++i;
        if (i >= text.size())
            break;
        if (IsLineEnd(text[i]))
        {
            ++i;
            continue;
        }
        if (text[i] == '*')
        {
            if (current.slotNum < kNoSlot)
                records.push_back(current);
            const std::string name = current.characterName;
            current = Record();
            current.characterName = name;
            current.slotNum = kNoSlot;
            ++i;
            continue;
        }
        // A key ends at ':'; its value runs to the line's end.
        const std::string key = text.substr(lineStart, i - lineStart);
        const size_t valueStart = ++i;
        while (i < text.size() && !IsLineEnd(text[i]))
            ++i;
        const std::string value = text.substr(valueStart, i - valueStart);
        // The text NUL-ends the key as a C string would.
        const std::string cKey = key.substr(0, key.find('\0'));
        if (std::strstr("characterName", cKey.c_str()))
            current.characterName = value.substr(0, std::min(value.find('\0'), kMaxNameBytes));
        else if (int* field = NumberFor(current, cKey))
            *field = DecimalValue(value.substr(0, value.find('\0')));
    }
    return records;
}

std::string SavedStyleFile::Format(const Record& r)
{
    const std::string name = r.characterName.substr(0, kMaxNameBytes);
    return "characterName:" + name + "\r\nslotNum:" + std::to_string(r.slotNum) +
           "\r\nheadPaletteNum:" + std::to_string(r.headPaletteNum) +
           "\r\nheadStyle:" + std::to_string(r.headStyle) + "\r\nbodyStyle:" + std::to_string(r.bodyStyle) +
           "\r\nbodyPaletteNum:" + std::to_string(r.bodyPaletteNum) +
           "\r\ntopAccNum:" + std::to_string(r.topAccNum) + "\r\nmidAccNum:" + std::to_string(r.midAccNum) +
           "\r\nbottomAccNum:" + std::to_string(r.bottomAccNum) + "\r\nRobe:" + std::to_string(r.robe) +
           "\r\n*\r\n";
}

std::string SavedStyleFile::Merge(const std::string& oldText, const std::string& character,
                                  const std::vector<Record>& own)
{
    std::string text;
    for (const Record& r : Parse(oldText))
        if (r.characterName != character)
            text += Format(r);
    for (const Record& r : own)
        text += Format(r);
    return text;
}

std::string SavedStyleFile::Read(const std::string& hostPath)
{
    std::ifstream in(hostPath, std::ios::binary);
    if (!in)
        return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SavedStyleFile::Write(const std::string& hostPath, const std::string& text)
{
    return !hostPath.empty() && platform::ReplacementFile::WriteWhole(hostPath, text);
}
