#include "resource/CWave.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "platform/codec/Mp3Codec.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatImaAdpcm = 0x11;
constexpr uint16_t kFormatMpeg = 0x50;
constexpr uint16_t kFormatMpegLayer3 = 0x55;
// A decoded sound may not grow past this (about 25 minutes of 44.1 kHz stereo).
constexpr uint64_t kMaxDecodedBytes = 256u << 20;

struct WaveInfo
{
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
};

// Walks the chunks of a RIFF wave; false when the data are not one.
bool ReadWaveInfo(const uint8_t* data, size_t size, WaveInfo& info)
{
    CByteReader in(data, size);
    const uint8_t* riff = in.Raw(4);
    uint32_t riffSize = 0;
    in.U32(riffSize);
    const uint8_t* wave = in.Raw(4);
    if (!riff || !wave || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(wave, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    while (in.Remaining() >= 8)
    {
        const uint8_t* id = in.Raw(4);
        uint32_t length = 0;
        in.U32(length);
        if (length > in.Remaining())
            return false;
        const uint8_t* body = in.Raw(length);
        if (std::memcmp(id, "fmt ", 4) == 0)
        {
            CByteReader fmt(body, length);
            uint32_t byteRate = 0;
            fmt.U16(info.format);
            fmt.U16(info.channels);
            fmt.U32(info.rate);
            fmt.U32(byteRate);
            fmt.U16(info.blockAlign);
            fmt.U16(info.bits);
            if (!fmt.Ok())
                return false;
            haveFormat = true;
        }
        else if (std::memcmp(id, "data", 4) == 0)
        {
            info.samples = body;
            info.sampleBytes = length;
        }
        if (length % 2)
            in.Skip(1);
    }
    return haveFormat && info.samples;
}

void AppendPcmHeader(std::vector<uint8_t>& out, uint16_t channels, uint32_t rate, uint32_t dataBytes)
{
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&out](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    u32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(kFormatPcm);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
}

const int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
const int kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

struct ImaChannel
{
    int predictor = 0;
    int index = 0;

    int16_t Step(uint8_t nibble)
    {
        const int step = kStepTable[index];
        int diff = step >> 3;
        if (nibble & 1)
            diff += step >> 2;
        if (nibble & 2)
            diff += step >> 1;
        if (nibble & 4)
            diff += step;
        predictor += (nibble & 8) ? -diff : diff;
        predictor = std::clamp(predictor, -32768, 32767);
        index = std::clamp(index + kIndexTable[nibble & 15], 0, 88);
        return static_cast<int16_t>(predictor);
    }
};

} // namespace

bool CWave::DecodeImaAdpcm(const uint8_t* data, size_t size, std::vector<uint8_t>& out)
{
    WaveInfo info;
    if (!ReadWaveInfo(data, size, info) || info.format != kFormatImaAdpcm || info.bits != 4)
        return false;
    const size_t channels = info.channels;
    if (channels < 1 || channels > 2 || info.blockAlign <= 4 * channels || (info.blockAlign - 4 * channels) % (4 * channels))
        return false;
    const size_t block = info.blockAlign;
    const size_t samplesPerBlock = (block - 4 * channels) * 2 / channels + 1;
    const size_t blocks = info.sampleBytes / block;
    const uint64_t pcmBytes = uint64_t{blocks} * samplesPerBlock * channels * 2;
    if (blocks == 0 || pcmBytes > kMaxDecodedBytes)
        return false;

    std::vector<int16_t> pcm;
    pcm.reserve(static_cast<size_t>(pcmBytes / 2));
    for (size_t b = 0; b < blocks; ++b)
    {
        const uint8_t* p = info.samples + b * block;
        ImaChannel state[2];
        const size_t first = pcm.size();
        pcm.resize(first + samplesPerBlock * channels);
        for (size_t c = 0; c < channels; ++c)
        {
            int16_t predictor = 0;
            CByteReader(p, block).I16At(4 * c, predictor);
            state[c].predictor = predictor;
            state[c].index = p[4 * c + 2];
            if (state[c].index > 88)
                return false;
            pcm[first + c] = static_cast<int16_t>(state[c].predictor);
        }
        // After the headers each channel comes in runs of 4 bytes (8 samples), in turn.
        const uint8_t* body = p + 4 * channels;
        const size_t runs = (block - 4 * channels) / (4 * channels);
        for (size_t r = 0; r < runs; ++r)
        {
            for (size_t c = 0; c < channels; ++c)
            {
                const uint8_t* run = body + (r * channels + c) * 4;
                for (size_t k = 0; k < 8; ++k)
                {
                    const uint8_t nibble = (k % 2) ? (run[k / 2] >> 4) : (run[k / 2] & 15);
                    pcm[first + (1 + r * 8 + k) * channels + c] = state[c].Step(nibble);
                }
            }
        }
    }
    out.clear();
    out.reserve(44 + pcm.size() * 2);
    AppendPcmHeader(out, static_cast<uint16_t>(channels), info.rate, static_cast<uint32_t>(pcm.size() * 2));
    for (int16_t s : pcm)
    {
        out.push_back(static_cast<uint8_t>(s));
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return true;
}

bool CWave::DecodeMpeg(const uint8_t* data, size_t size, std::vector<uint8_t>& out)
{
    std::vector<int16_t> pcm;
    int channels = 0;
    int rate = 0;
    if (!platform::Mp3Codec::Decode(data, size, static_cast<size_t>(kMaxDecodedBytes / 2), pcm, channels, rate) ||
        channels < 1 || channels > 2)
        return false;
    out.clear();
    out.reserve(44 + pcm.size() * 2);
    AppendPcmHeader(out, static_cast<uint16_t>(channels), static_cast<uint32_t>(rate),
                    static_cast<uint32_t>(pcm.size() * 2));
    for (int16_t s : pcm)
    {
        out.push_back(static_cast<uint8_t>(s));
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return true;
}

bool CWave::Load(const char* fileName)
{
    CFile file;
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
    {
        ShowErrorBox((std::string("Wave :: Cannot find File : ") + (fileName ? fileName : "")).c_str());
        return false;
    }
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

void CWave::Reset()
{
    m_data.clear();
    m_data.shrink_to_fit();
    m_decoded = false;
}

bool CWave::LoadFromMemory(const uint8_t* data, size_t size)
{
    Reset();
    WaveInfo info;
    const bool riff = data && size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
    const bool readable = riff && ReadWaveInfo(data, size, info);
    const bool mpeg = info.format == kFormatMpeg || info.format == kFormatMpegLayer3;
    // A compressed wave whose chunks do not fit cannot be decoded; any other wave is the
    // driver's to judge.
    if (riff && !readable && (info.format == kFormatImaAdpcm || mpeg))
        return false;
    // Compressed sounds are decoded once here; one that does not decode is a failed load,
    // never silent garbage.
    bool decoded = false;
    if (readable && info.format == kFormatImaAdpcm)
        decoded = DecodeImaAdpcm(data, size, m_data);
    else if (readable && mpeg)
        decoded = DecodeMpeg(info.samples, info.sampleBytes, m_data);
    else if (!riff && platform::Mp3Codec::LooksLikeMpegAudio(data, size))
        decoded = DecodeMpeg(data, size, m_data);
    else
    {
        // PCM, and every other wave or file, is the sound's data as it is: the sound
        // manager's own decoder plays what it knows (MS ADPCM among them).
        if (data && size)
            m_data.assign(data, data + size);
        return true;
    }
    if (!decoded)
    {
        Reset();
        return false;
    }
    m_decoded = true;
    return true;
}
