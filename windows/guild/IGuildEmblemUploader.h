#pragma once

#include <string>

// Where the guild window hands a chosen emblem for upload: the picture's name under the
// client's folder ("emblem\" and the file name) and the guild id. Start-up installs the
// uploader; without one nothing is uploaded and the window says to try again later.
class IGuildEmblemUploader
{
public:
    virtual ~IGuildEmblemUploader() = default;
    // False while an upload is still running (the picture is refused then).
    virtual bool Upload(const std::string& fileName, int guildId) = 0;

    static IGuildEmblemUploader* Installed() { return s_installed; }
    static void Install(IGuildEmblemUploader* uploader) { s_installed = uploader; }

private:
    static inline IGuildEmblemUploader* s_installed = nullptr;
};
