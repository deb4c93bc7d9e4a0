#pragma once

#include "resource/CResMgr.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <cstdint>
#include <string>
#include <vector>

// A data folder for the controls' pictures: bitmaps of one colour written under
// "data\texture\" (names in UTF-8, as the disk holds them), with the resource cache
// emptied around the test. A missing picture's box is recorded, not shown.
class BitmapFolder
{
public:
    BitmapFolder() { CResMgr::GetInstance()->UnloadAll(); }
    ~BitmapFolder() { CResMgr::GetInstance()->UnloadAll(); }
    BitmapFolder(const BitmapFolder&) = delete;
    BitmapFolder& operator=(const BitmapFolder&) = delete;

    bool Add(const std::string& name, int width, int height, uint32_t argb)
    {
        const std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), argb);
        const std::vector<uint8_t> bmp = fixtures::Bmp24(width, height, pixels);
        return m_folder.Write("data/texture/" + name, std::string(bmp.begin(), bmp.end()));
    }
    // Any other file, by its name below the folder.
    bool Write(const std::string& name, const std::string& bytes) { return m_folder.Write(name, bytes); }

private:
    ScopedDataFolder m_folder;
    testsupport::MessageBoxRecorder m_boxes;
};
