#include "windows/navigation/MinimapMemoFile.h"

#include "platform/fs/DiskFile.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"

#include <cstdlib>

namespace
{

constexpr char kMemoFolder[] = "Memo";
constexpr char kMemoSeparators[] = "\t ,\r\n";

// The file's bytes; false when a file that is there cannot be read (a missing file is
// empty).
bool MemoReadWhole(const std::string& path, std::string* bytes)
{
    bytes->clear();
    platform::DiskFile file;
    if (!file.Open(path, platform::DiskFile::kRead, platform::DiskFile::Disposition::OpenExisting))
        return !platform::FileSystem::Exists(path);
    const int64_t size = file.Size();
    if (size < 0)
        return false;
    bytes->resize(static_cast<size_t>(size));
    return size == 0 || file.Read(bytes->data(), bytes->size());
}

std::vector<std::string_view> MemoFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size())
    {
        at = line.find_first_not_of(kMemoSeparators, at);
        if (at == std::string_view::npos)
            break;
        const size_t end = line.find_first_of(kMemoSeparators, at);
        fields.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return fields;
}

int MemoNumber(std::string_view field)
{
    return std::atoi(std::string(field).c_str());
}

bool MemoWriteAll(const std::string& path, const std::string& bytes)
{
    if (path.empty())
        return false;
    if (!platform::FileSystem::IsDirectory(kMemoFolder))
        platform::FileSystem::MakeDirectory(kMemoFolder);
    const std::string host = platform::Path::ToHost(path);
    return !host.empty() && platform::ReplacementFile::WriteWhole(host, bytes);
}

} // namespace

bool MinimapMemoFile::IsBareName(std::string_view name)
{
    if (name.empty() || name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name)
        if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::string MinimapMemoFile::PathFor(const std::string& mapName)
{
    const std::string stem = mapName.substr(0, mapName.find('.'));
    if (!IsBareName(stem))
        return {};
    return std::string(kMemoFolder) + "\\$$" + stem + ".txt";
}

std::vector<MinimapMemoFile::Note> MinimapMemoFile::Parse(std::string_view bytes, int width, int height)
{
    std::vector<Note> notes;
    size_t at = 0;
    for (int lines = 0; at < bytes.size() && lines < kMaxLines && static_cast<int>(notes.size()) < kMaxNotes;
         ++lines)
    {
        // A line as a reader of 1,024-byte lines sees it: up to its line feed, at most 1,023 bytes.
        size_t length = std::min(bytes.size() - at, kMaxLineBytes - 1);
        const size_t feed = bytes.substr(at, length).find('\n');
        if (feed != std::string_view::npos)
            length = feed + 1;
        const std::vector<std::string_view> fields = MemoFields(bytes.substr(at, length));
        at += length;
        if (fields.size() < 2)
            continue;
        Note note;
        note.x = MemoNumber(fields[0]);
        note.y = MemoNumber(fields[1]);
        // A bad line is passed over and the notes after it stay: a deletion writes the
        // file back from the marks on the map, so reading stopped at a bad line would
        // drop every later note from the file for good.
        if (note.x <= 0 || note.x > width || note.y <= 0 || note.y > height)
            continue;
        for (size_t i = 2; i < fields.size() && note.text.size() <= kTextRoom; ++i)
            note.text += " " + std::string(fields[i]);
        notes.push_back(note);
    }
    return notes;
}

std::string MinimapMemoFile::Line(const Note& note)
{
    return std::to_string(note.x) + "\t" + std::to_string(note.y) + "\t" + note.text + "\r\n";
}

std::vector<MinimapMemoFile::Note> MinimapMemoFile::Read(const std::string& path, int width, int height)
{
    std::string bytes;
    if (path.empty() || !MemoReadWhole(path, &bytes))
        return {};
    return Parse(bytes, width, height);
}

bool MinimapMemoFile::Append(const std::string& path, const Note& note)
{
    // A file that is there but cannot be read is left alone rather than replaced.
    std::string bytes;
    if (path.empty() || !MemoReadWhole(path, &bytes))
        return false;
    return MemoWriteAll(path, bytes + Line(note));
}

bool MinimapMemoFile::Rewrite(const std::string& path, const std::vector<Note>& notes)
{
    std::string bytes;
    for (const Note& note : notes)
        bytes += Line(note);
    return MemoWriteAll(path, bytes);
}
