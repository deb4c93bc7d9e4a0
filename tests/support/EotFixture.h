#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Embedded-font (.eot) files for tests: a version 0x00010000 header around font bytes.
struct EotFixture
{
    static std::vector<uint8_t> Wrap(const std::vector<uint8_t>& font, uint32_t flags = 0);
    // The plain font bytes of an .eot file, waiting for a decoder to end; false with the
    // reason in error when the client's load would refuse it.
    static bool Unwrap(std::vector<uint8_t> file, std::vector<uint8_t>& font, std::string& error);
    // A compressed file whose MicroType Express block offsets point before the blocks, or,
    // with blocksInRange, whose blocks lie in the data but hold bytes no compressor writes:
    // libeot reads out of bounds on either.
    static std::vector<uint8_t> DamagedCompressed(bool blocksInRange = false);
    // The bytes of an installed font file (DejaVu Sans or Liberation Sans); empty when
    // neither is installed.
    static std::vector<uint8_t> InstalledLatinFont();
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
};
