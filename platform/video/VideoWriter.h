#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform
{

// Writes a video into memory with libavformat's muxers and libavcodec's own encoders:
// the sample data's videos and the videos the tests play are made with it.
class VideoWriter
{
public:
    struct Options
    {
        int width = 0;
        int height = 0;
        int fps = 15;
        // libavformat's short names of a container and an encoder, for example "nut" and
        // "ffv1", "avi" and "mpeg4".
        std::string container = "nut";
        std::string codec = "ffv1";
        // 1 (best) .. 31: the quantiser of encoders that take one; 0 leaves the encoder's
        // own setting.
        int quality = 0;
        // A sound track with an encoder that takes 16-bit samples ("pcm_s16le", "mp2");
        // rate 0 writes none.
        std::string soundCodec = "pcm_s16le";
        int soundRate = 0;
        int soundChannels = 1;
    };

    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    bool Begin(const Options& options);
    // One picture of width x height A8R8G8B8 pixels, rows in order.
    bool AddPicture(const uint32_t* pixels);
    // Interleaved samples, soundChannels per frame.
    bool AddSound(const int16_t* samples, size_t frames);
    // Ends the streams and hands over the file's bytes.
    bool Finish(std::vector<uint8_t>& out);
    const std::string& Error() const { return m_error; }

private:
    struct State;
    bool Fail(const std::string& text);

    std::unique_ptr<State> m_state;
    std::string m_error;
};

} // namespace platform
