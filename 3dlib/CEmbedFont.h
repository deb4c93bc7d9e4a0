#pragma once

#include <cstdint>
#include <string>

// Loads the embedded decorative fonts (".eot" files in "System\Font") as fonts private to
// the process, under family names equal to their file names.
class CEmbedFont
{
public:
    virtual ~CEmbedFont() = default;

    // 1 when the font was added; -2 when the file cannot be opened. The font is unwrapped
    // when its face is first asked for: one this loader cannot unwrap is reported then,
    // once, and the face falls back to a stand-in. out receives a non-zero handle on
    // success.
    int32_t LoadFont(int32_t* out, const std::string& name, const std::string& hostPath);

    bool module = true; // the unwrapping is built in, so it is always there

private:
    int32_t m_loaded = 0;
};

extern CEmbedFont* g_embedFont;

// The nine embedded faces, in load order.
extern const char* const kEmbeddedFontFiles[9];
// Result of LoadEmbeddedFontFile for a file that does not exist; the start-up then ends
// the program with kMissingFontExitCode: a failure, so that a launcher or a script that
// started the client does not take the fatal missing file for a normal end.
constexpr int32_t kMissingFontFile = -100;
constexpr int kMissingFontExitCode = 1;

void CreateEmbeddedFontLoader();
void DestroyEmbeddedFontLoader();
// Looks for "System\Font\<name>" under folder (the current folder when empty). A missing
// file shows "%s 파일 없음!" with its path and answers kMissingFontFile.
int32_t LoadEmbeddedFontFile(int32_t* out, const char* name, const std::string& folder = {});
// Loads the nine faces for service type 0 (nothing for other services). False when a
// file is missing: the caller ends the program with kMissingFontExitCode.
bool LoadEmbeddedFonts(int serviceType, const std::string& folder = {});
