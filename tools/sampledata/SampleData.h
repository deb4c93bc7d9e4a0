#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The sample data set: a small game data folder made up here and written by the
// project's own file writers, so that the client starts, logs in to the local servers and
// walks on a map without anyone's game data. Two runs write the same bytes.
//
// The folder holds data.dpk (Lua data files, message strings, bitmaps, sprites, the map)
// and, beside it, what the client reads from the disk only: the embedded fonts and the
// client-info file naming the local servers.
class SampleData
{
public:
    struct File
    {
        std::string name; // archive entries: the client's name; loose files: relative, '/'
        std::vector<uint8_t> bytes;
    };

    // The port the client-info file names for the account server.
    static constexpr uint16_t kDefaultPort = 6900;

    static std::vector<File> ArchiveFiles();
    static std::vector<File> LooseFiles(uint16_t accountPort = kDefaultPort);
    // The data scripts among the loose files, which the client's managers read from the
    // disk at start-up (item information, tips, achievements and the like).
    static std::vector<File> StartUpScripts();
    // The archive files among ArchiveFiles that start-up reads whatever the screen
    // shows: the Lua lookups, options and hot keys, the towns, the package boxes, the
    // reputation tables, the item move table and the mouse cursor. A client started on a
    // test's own data gets them.
    static std::vector<File> StartUpArchiveFiles();
    // The second-password keypad's generator constants the local servers share with the
    // client through its client-info file (made up here).
    static constexpr uint32_t kKeypadMultiplier = 2891336453u;
    static constexpr uint32_t kKeypadAddend = 1234567u;
    // The client-info file naming one local account server at 127.0.0.1 and the port.
    static std::string ClientInfo(uint16_t accountPort);

    // Writes the data folder (created when missing); false with a line on err.
    static bool Write(const std::string& folder, std::ostream& err);
};
