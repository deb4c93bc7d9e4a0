#pragma once

#include "3dlib/renderer/RenderPrimitive.h"
#include "platform/system/TestAccess.h"

#include <array>
#include <cstdint>
#include <map>

// The translucent square that sweeps like a clock hand over an icon while something
// counts down: 24 pre-transformed vertices, eight triangles around the icon's centre.
// Mode 0 (the skill slots) is a dark square uncovered clockwise from 12 o'clock as the
// time runs out; mode 1 (the timed statuses) a light square that grows clockwise, turns
// orange for the last minute and sweeps the icon once more over exactly 60 seconds.
class CCoolTimeGauge
{
public:
    static constexpr int kVertexCount = 24;
    static constexpr uint32_t kDarkColour = 0xAA000000u;
    static constexpr uint32_t kLightColour = 0xAAFFFFFFu;
    static constexpr uint32_t kLastMinuteColour = 0xAAFF6633u;
    static constexpr uint32_t kLastMinuteMs = 60000;
    static constexpr float kZ = 0.000001f;
    static constexpr float kRhw = 0.999999f;

    enum Mode
    {
        MODE_DARK = 0,
        MODE_LIGHT = 1,
    };

    // One octant's moving coordinate: where it starts, how far it goes and which way.
    struct Corner
    {
        float start = 0.0f;
        float current = 0.0f;
        int half = 0;
        uint8_t increasing = 0;
    };

    CCoolTimeGauge() = default;
    CCoolTimeGauge(int ownerKey, int x, int y, uint32_t duration, uint32_t startTime, int elapsedOffset, int mode);
    // The place as the bars keep it: the slot's key and its offset in the bar.
    CCoolTimeGauge(const std::array<int, 3>& place, uint32_t duration, uint32_t startTime, int elapsedOffset,
                   int mode)
        : CCoolTimeGauge(place[0], place[1], place[2], duration, startTime, elapsedOffset, mode)
    {
    }

    // The time and the octant at now, with the last-minute switch of mode 1; returns the
    // moving coordinate of the current octant (its start once the sweep is over).
    float UpdateSweep(uint32_t now);
    // Records the octant's moving coordinate unless it has one already.
    void SetCorner(unsigned octant, float start, int half, bool increasing);
    // Every vertex at its corner of the square (cx +- halfWidth, cy +- halfHeight) in the
    // gauge's colour, and the octants' moving coordinates recorded on the first call.
    void LayOut(int cx, int cy, int halfWidth, int halfHeight);
    // The vertex whose coordinate the sweep moves in an octant, and whether that
    // coordinate is x (octants 0, 3, 4 and 7) or y.
    static int MovingVertex(int mode, unsigned octant);
    static bool MovesX(unsigned octant);
    // Moves every vertex by (dx, dy).
    void Offset(float dx, float dy);

    std::array<int, 3> GetPlace() const { return {m_ownerKey, m_x, m_y}; }
    int GetOwnerKey() const { return m_ownerKey; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetPosition(int x, int y)
    {
        m_x = x;
        m_y = y;
    }
    uint32_t GetTotalMs() const { return m_duration; }
    uint32_t GetStartMs() const { return m_startTime; }
    int GetElapsedMs() const { return m_elapsedOffset; }
    int GetMode() const { return m_mode; }
    unsigned GetOctant() const { return m_octant; }
    int GetVertexCount() const { return m_vertexCount; }
    float GetResidualAngle() const { return m_residualAngle; }
    uint32_t GetColour() const { return m_colour; }
    bool IsLastMinute() const { return m_lastMinute != 0; }
    const std::map<unsigned, Corner>& GetCorners() const { return m_corners; }
    TLVertex* Vertices() { return m_vertices.data(); }
    const std::array<TLVertex, kVertexCount>& GetVertices() const { return m_vertices; }

private:
    template <class> friend struct ::TestAccess;

    std::map<unsigned, Corner> m_corners;
    unsigned m_octant = 0;
    int m_vertexCount = kVertexCount;
    float m_residualAngle = 0.0f;
    uint32_t m_duration = 0;
    uint32_t m_startTime = 0;
    int m_elapsedOffset = 0;
    uint8_t m_lastMinute = 0;
    int m_mode = MODE_DARK;
    std::array<TLVertex, kVertexCount> m_vertices{};
    int m_x = 0;
    int m_y = 0;
    int m_ownerKey = 0;
    uint32_t m_colour = kDarkColour;
};
