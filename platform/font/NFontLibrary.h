#pragma once

#include "platform/font/NFont.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform
{

// Finds and opens fonts: faces added privately by the program first, then the system's
// fonts through fontconfig. Windows faces that Linux does not ship are answered with
// installed stand-ins (Korean faces with Nanum, Arial with Liberation Sans, Tahoma and
// Verdana with DejaVu Sans, ...).
class NFontLibrary
{
public:
    static NFontLibrary& Instance();

    // Whether a font of that family (UTF-8, any letter case) can be had, privately,
    // installed, or through a stand-in.
    bool HasFace(const std::string& family);

    // Null only when no font at all can be opened.
    std::shared_ptr<NFont> CreateFont(const NFontRequest& request);

    // Font bytes registered under a family name for this process. False when the
    // bytes are not a font FreeType can read.
    bool AddPrivateFont(const std::string& family, std::vector<uint8_t> bytes);
    // Makes the family's bytes when it is first asked for (HasFace, CreateFont,
    // HasPrivateFont), once: fonts of megabytes that most runs never draw in cost nothing
    // at start-up. read answers the bytes, or leaves them empty and says why in its error;
    // a family whose bytes are missing or not a font is then reported once on standard
    // error and stays unknown, so the faces fall back as for a font never added.
    using FontSource = std::function<std::vector<uint8_t>(std::string& error)>;
    void AddPrivateFontSource(const std::string& family, FontSource read);
    // A font file added under the family name it declares; family receives it.
    bool AddPrivateFontFile(const std::string& path, std::string* family);
    bool RemovePrivateFont(const std::string& family);
    bool HasPrivateFont(const std::string& family);

    // The family name a font file declares; empty when it cannot be read.
    std::string FamilyNameOfFile(const std::string& path);

    // The installed stand-in for a Windows face, empty when there is none.
    std::string StandInFor(const std::string& family);

    ~NFontLibrary();

private:
    NFontLibrary();
    // Turns a family added by AddPrivateFontSource into a private font (or drops it); the
    // source runs without the library's lock.
    void MakePending(const std::string& family);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::mutex m_mutex;
};

} // namespace platform
