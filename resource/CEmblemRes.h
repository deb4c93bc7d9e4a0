#pragma once

#include "resource/CGifRes.h"
#include "resource/CRes.h"

#include "platform/system/TestAccess.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A guild emblem from the emblem cache: a zlib-compressed bitmap, decoded into an inner
// image through which the guild windows and name cards draw it. A damaged emblem shows
// as a blank white 24 x 24 image and its name is remembered so it is not decoded again.
class CEmblemRes : public CRes
{
public:
    static constexpr size_t kMaxInflatedBytes = 61440;
    static constexpr int kBlankSize = 24;

    CEmblemRes() = default;

    void Update() override { m_image.Update(); }
    bool IsAnimated() override { return m_image.IsAnimated(); }
    CRes* Clone() const override { return new CEmblemRes(); }
    bool Load(const char* fileName) override;
    void Reset() override;
    void ReportNotFound(const char*) override {}

    // Inflates an emblem held in memory under its file name; always true, with the blank
    // image when the data do not inflate to a bitmap.
    bool LoadFromMemory(const char* fileName, const uint8_t* data, size_t size);

    // The decoded emblem, or the blank image: 24 x 24 pixels, all four bytes of each 255.
    CGifRes& GetImage() { return m_image; }
    const CGifRes& GetImage() const { return m_image; }
    bool IsBlank() const { return m_blank; }

    // The names of emblems that failed to decode (base names, after the last '\', without
    // regard to ASCII case).
    static bool IsBadEmblem(const std::string& fileName);
    static void MarkBadEmblem(const std::string& fileName);

    // Emblem files stored but not on the disk yet (the cache writes them on a worker
    // thread): Load takes the held bytes in place of the file. Keyed by base name (without
    // regard to ASCII case); a
    // release lets go only of the bytes it names, not of newer ones held since (null:
    // whatever is held under that name).
    using HeldBytes = std::shared_ptr<const std::vector<uint8_t>>;
    static void HoldFile(const std::string& fileName, HeldBytes bytes);
    static void ReleaseFile(const std::string& fileName, const HeldBytes& bytes);
    // The bytes held under that name; null when none are.
    static HeldBytes HeldFile(const std::string& fileName);
    static size_t HeldFileCount()
    {
        std::lock_guard<std::mutex> lock(BadMutex());
        return HeldFiles().size();
    }

private:
    template <class> friend struct ::TestAccess;

    void MakeBlank();
    // The map loader thread may ask for resources too.
    static std::mutex& BadMutex();
    static std::set<std::string>& BadNames();
    static std::map<std::string, HeldBytes>& HeldFiles();

    CGifRes m_image;
    bool m_blank = false;
};
