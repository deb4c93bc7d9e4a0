#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The sample server's captcha registration and macro report. The chat line "captcha 1"
// opens the captcha register window, as the server offers it to a registrar; the
// registration request gets an upload key back, the picture's chunks are counted
// against the size it announced, and the last one confirms the registration. "report 1"
// puts made-up players beside the player and opens the macro reporter with them listed.
class SampleCaptcha
{
public:
    // Players of the jobs the sample data draws (novice 0, swordsman 1).
    struct Suspect
    {
        uint32_t id;
        int dx, dy; // cells from the player
        int16_t job;
        const char* name;
    };
    static constexpr uint32_t kUploadKey = 0x5CA1AB1E;
    static constexpr Suspect kSuspects[] = {
        {110201, 2, 1, 1, "Ostrel Vane"},
        {110202, -2, 2, 0, "Wenna_of_the_Long_Marsh_Road"},
        {110203, 1, -2, 1, "Tamsk"},
    };

    // 0x0AE2 kind 2: the register window opens.
    static std::vector<uint8_t> OpenRegister();
    // 0x0A52 (word, compressed size): 0x0A53 with the upload key and result 0; result 1
    // for an empty word or size.
    std::vector<uint8_t> Register(const std::vector<uint8_t>& request);
    // 0x0A54 (key, chunk): 0x0A55 once the announced size is in; nothing before, nor for
    // another key, a chunk over 1,024 bytes or one running past the size (which ends the
    // upload).
    std::vector<uint8_t> Chunk(const std::vector<uint8_t>& request);
    // 0x0AE2 kind 3 (the reporter opens), then 0x0A6D with the suspects' ids.
    static std::vector<std::vector<uint8_t>> OpenReporter();

private:
    size_t m_expected = 0;
    size_t m_received = 0;
};
