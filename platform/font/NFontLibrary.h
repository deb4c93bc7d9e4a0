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

    // What a font source answers when asked for its bytes.
    enum class FontRead
    {
        Ready,  // the bytes are filled
        Failed, // there are none; the error says why
        Later,  // not yet: its decoder is still at work, or could not be started now
    };
    // Makes the family's bytes when it is first asked for (HasFace, CreateFont,
    // IsPending): fonts of megabytes that most runs never draw in cost
    // nothing at start-up. read fills the bytes, waiting at most waitMs for them (the
    // first question waits kFirstAskWaitMs, later ones not at all, so that the frame never
    // waits on a slow decoder); until they are ready the family is pending and its faces
    // fall back to a stand-in. A family whose bytes are missing or not a font is reported
    // once on standard error and stays unknown, so the faces fall back as for a font never
    // added.
    using FontSource = std::function<FontRead(int waitMs, std::vector<uint8_t>& bytes, std::string& error)>;
    static constexpr int kFirstAskWaitMs = 4;
    void AddPrivateFontSource(const std::string& family, FontSource read);
    // Whether the family's bytes are still to come (asking for them once more).
    bool IsPending(const std::string& family);
    // A font file added under the family name it declares; family receives it.
    bool AddPrivateFontFile(const std::string& path, std::string* family);
    bool RemovePrivateFont(const std::string& family);

    // The family name a font file declares; empty when it cannot be read.
    std::string FamilyNameOfFile(const std::string& path);

    // The installed stand-in for a Windows face, empty when there is none.
    std::string StandInFor(const std::string& family);

    ~NFontLibrary();

private:
    NFontLibrary();
    // Asks the source of a family added by AddPrivateFontSource for its bytes, and turns
    // them into a private font (or drops the family); the source runs without the
    // library's lock.
    void MakePending(const std::string& family);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::mutex m_mutex;
};

} // namespace platform
