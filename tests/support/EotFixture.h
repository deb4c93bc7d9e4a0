#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Embedded-font (.eot) files for tests: a version 0x00010000 header around font bytes.
struct EotFixture
{
    static std::vector<uint8_t> Wrap(const std::vector<uint8_t>& font, uint32_t flags = 0);
    // The bytes of an installed font file (DejaVu Sans or Liberation Sans); empty when
    // neither is installed.
    static std::vector<uint8_t> InstalledLatinFont();
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
};
