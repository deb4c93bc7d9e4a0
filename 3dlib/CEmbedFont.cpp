#include "3dlib/CEmbedFont.h"

#include "foundation/shell/ErrorBox.h"
#include "foundation/text/ClientText.h"
#include "platform/font/NEotFile.h"
#include "platform/font/NFontLibrary.h"
#include "platform/fs/HostFile.h"
#include "platform/fs/Path.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

CEmbedFont* g_embedFont = nullptr;

const char* const kEmbeddedFontFiles[9] = {"RixSquirrel_10.eot", "RixLoveangel_10.eot", "RixNHCgogo_10.eot",
                                           "RixDiary_10.eot",    "RixMiniHeart_10.eot", "RixFreshman_10.eot",
                                           "RixKid_10.eot",      "RixMagic_10.eot",     "RixJJangu_10.eot"};

int32_t CEmbedFont::LoadFont(int32_t* out, const std::string& name, const std::string& hostPath)
{
    if (out)
        *out = 0;
    if (!module)
        return -2;
    std::ifstream file(hostPath, std::ios::binary | std::ios::ate);
    if (!file)
        return -2;
    // Only the header is read now: a file that is no embedded font at all is said at once,
    // naming it, and its face is drawn in a stand-in from the start. A damaged font behind
    // a sound header is said when its face is first asked for.
    const auto fileSize = static_cast<uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
    std::vector<uint8_t> head(platform::NEotFile::kHeaderBytes);
    file.seekg(0);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    file.close();
    if (const std::string error = platform::NEotFile::HeaderError(head, fileSize); !error.empty())
    {
        std::fprintf(stderr, "font file %s: %s; the face %s is drawn in a stand-in face\n", hostPath.c_str(),
                     error.c_str(), name.c_str());
        return 0;
    }
    // The nine fonts are megabytes each and the login draws in none of them: the file is
    // read and unwrapped when a text first asks for its face, a compressed one in a child
    // process that the frame does not wait for (the face is drawn in a stand-in until it
    // is done). One that cannot be unwrapped is reported then and the face falls back to a
    // stand-in for good; one that could not be tried for want of a descriptor or a process
    // is tried again at a later question.
    using FontRead = platform::NFontLibrary::FontRead;
    auto unwrapping = std::make_shared<std::unique_ptr<platform::NEotFile>>();
    platform::NFontLibrary::Instance().AddPrivateFontSource(
        name,
        [hostPath, unwrapping](int waitMs, std::vector<uint8_t>& font, std::string& error)
        {
            if (!*unwrapping)
            {
                std::vector<uint8_t> file;
                errno = 0;
                if (!platform::ReadHostFile(hostPath, file))
                {
                    if (errno == EMFILE || errno == ENFILE)
                        return FontRead::Later;
                    error = hostPath + ": the file cannot be read";
                    return FontRead::Failed;
                }
                *unwrapping = std::make_unique<platform::NEotFile>(std::move(file));
            }
            platform::NEotFile& eot = **unwrapping;
            switch (eot.Poll(waitMs))
            {
            case platform::NEotFile::State::Running:
                return FontRead::Later;
            case platform::NEotFile::State::Done:
                font = std::move(eot.Font());
                unwrapping->reset();
                return FontRead::Ready;
            case platform::NEotFile::State::Failed:
                break;
            }
            if (eot.NotStarted())
            {
                unwrapping->reset();
                return FontRead::Later;
            }
            error = hostPath + ": " + eot.Error();
            unwrapping->reset();
            return FontRead::Failed;
        });
    if (out)
        *out = ++m_loaded;
    return 1;
}

void CreateEmbeddedFontLoader()
{
    if (!g_embedFont)
        g_embedFont = new CEmbedFont;
}

void DestroyEmbeddedFontLoader()
{
    delete g_embedFont;
    g_embedFont = nullptr;
}

int32_t LoadEmbeddedFontFile(int32_t* out, const char* name, const std::string& folder)
{
    if (out)
        *out = 0;
    const std::string base = folder.empty() ? platform::Path::CurrentHostDirectory() : folder;
    const std::string relative = std::string("System\\Font\\") + (name ? name : "");
    const std::string host = platform::Path::ToHost(relative, base);
    std::ifstream probe(host, std::ios::binary);
    if (host.empty() || !probe)
    {
        // The message names the full path as the program writes it.
        std::string shown = platform::Path::CurrentDirectory();
        if (!folder.empty())
            shown = platform::CodePage::FromUtf8(folder);
        shown += "\\" + relative;
        const std::string format = ClientText::Get(ClientText::FileMissing);
        std::vector<char> text(format.size() + shown.size() + 1);
        std::snprintf(text.data(), text.size(), format.c_str(), shown.c_str());
        ShowErrorBox(text.data(), 0);
        return kMissingFontFile;
    }
    probe.close();
    if (!g_embedFont)
        return 0;
    return g_embedFont->LoadFont(out, name, host);
}

bool LoadEmbeddedFonts(int serviceType, const std::string& folder)
{
    if (serviceType != 0)
        return true;
    for (const char* name : kEmbeddedFontFiles)
    {
        int32_t handle = 0;
        if (LoadEmbeddedFontFile(&handle, name, folder) == kMissingFontFile)
            return false;
    }
    return true;
}
