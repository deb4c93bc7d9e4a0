#include "table/excel/Document.h"

#include "platform/cfb/CompoundFile.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"
#include "table/excel/BiffReader.h"
#include "table/excel/BiffWriter.h"

#include <string>

namespace WExcel
{
namespace
{

constexpr char16_t kStreamName[] = u"Workbook";

std::u16string SheetName(size_t number)
{
    const std::string text = "Sheet" + std::to_string(number);
    return std::u16string(text.begin(), text.end());
}

} // namespace

bool Document::OpenFile(const char* path)
{
    m_file.Close();
    platform::DiskFile file;
    if (!file.Open(path, platform::DiskFile::kReadWrite, platform::DiskFile::Disposition::OpenExisting))
        return false;
    const int64_t size = file.Size();
    if (size < 0 || size > kMaxFileSize)
        return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !file.Read(bytes.data(), bytes.size()))
        return false;
    if (!OpenBytes(bytes))
        return false;
    m_file = std::move(file);
    return true;
}

bool Document::OpenBytes(const std::vector<uint8_t>& file)
{
    std::vector<uint8_t> stream;
    if (platform::CompoundFile::ReadRootStream(file, kStreamName, stream) != platform::CompoundFile::Result::Ok)
        return false;
    std::vector<std::unique_ptr<Sheet>> sheets;
    BiffReader::Parse(stream, sheets);
    m_sheets = std::move(sheets);
    return true;
}

void Document::CreateBlank(int32_t sheetCount)
{
    m_sheets.clear();
    m_sheets.push_back(std::make_unique<Sheet>(u"Sheet1"));
    for (int32_t i = 1; i < sheetCount; ++i)
    {
        size_t number = m_sheets.size() + 1;
        auto taken = [this](const std::u16string& name)
        {
            for (const auto& sheet : m_sheets)
                if (sheet->Name() == name)
                    return true;
            return false;
        };
        while (taken(SheetName(number)))
            ++number;
        m_sheets.push_back(std::make_unique<Sheet>(SheetName(number)));
    }
}

bool Document::Serialise(std::vector<uint8_t>& file)
{
    const std::vector<uint8_t> stream = BiffWriter::Write(m_sheets);
    return platform::CompoundFile::Build("Workbook", stream, file);
}

bool Document::SaveToFile(const char* path)
{
    m_file.Close();
    std::vector<uint8_t> bytes;
    const bool built = Serialise(bytes);
    platform::DiskFile file;
    if (!file.Open(path, platform::DiskFile::kReadWrite, platform::DiskFile::Disposition::CreateAlways))
        return false;
    const bool written = built && file.Write(bytes.data(), bytes.size()) && file.Sync();
    m_file = std::move(file);
    return written;
}

bool Document::ReplaceFile(const char* path)
{
    m_file.Close();
    std::vector<uint8_t> bytes;
    if (!Serialise(bytes))
        return false;
    const std::string host = platform::Path::ToHost(path);
    if (host.empty())
        return false;
    return platform::ReplacementFile::WriteWhole(host, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                                        bytes.size()));
}

Sheet* Document::SheetAt(uint32_t index)
{
    return index < m_sheets.size() ? m_sheets[index].get() : nullptr;
}

} // namespace WExcel
