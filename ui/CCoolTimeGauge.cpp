#include "ui/CCoolTimeGauge.h"

#include <cmath>

namespace
{

// The corners of the square around the centre C.
enum Point : uint8_t
{
    CT, // (cx, T)
    LT,
    LC, // (L, cy)
    LB,
    CB,
    RB,
    RC,
    RT,
};

// Per triangle, its two corners after the centre: mode 0 runs from 12 o'clock
// anticlockwise, so dropping the last triangles uncovers the square clockwise; mode 1
// runs clockwise and grows the same way.
constexpr Point kTriangles[2][8][2] = {
    {{CT, LT}, {LT, LC}, {LC, LB}, {LB, CB}, {CB, RB}, {RB, RC}, {RC, RT}, {RT, CT}},
    {{CT, RT}, {RT, RC}, {RC, RB}, {RB, CB}, {CB, LB}, {LB, LC}, {LC, LT}, {LT, CT}},
};

constexpr int kDarkMoving[8] = {23, 20, 17, 14, 11, 8, 5, 2};
constexpr int kLightMoving[8] = {2, 5, 8, 11, 14, 17, 20, 23};

constexpr double kDegreesToRadians = 0.017453292;

} // namespace

CCoolTimeGauge::CCoolTimeGauge(int ownerKey, int x, int y, uint32_t duration, uint32_t startTime, int elapsedOffset,
                               int mode)
    : m_duration(duration)
    , m_startTime(startTime)
    , m_elapsedOffset(elapsedOffset)
    , m_mode(mode)
    , m_x(x)
    , m_y(y)
    , m_ownerKey(ownerKey)
    , m_colour(mode == MODE_LIGHT ? kLightColour : kDarkColour)
{
}

float CCoolTimeGauge::UpdateSweep(uint32_t now)
{
    auto elapsed = now - m_startTime + static_cast<uint32_t>(m_elapsedOffset);
    // Unsigned: only while the sweep is not over.
    if (m_mode == MODE_LIGHT && !m_lastMinute && m_duration - elapsed <= kLastMinuteMs)
    {
        m_lastMinute = 1;
        m_elapsedOffset = static_cast<int>(elapsed - m_duration + kLastMinuteMs);
        m_duration = kLastMinuteMs;
        m_startTime = now;
        m_residualAngle = 0.0f;
        m_colour = kLastMinuteColour;
        elapsed = static_cast<uint32_t>(m_elapsedOffset);
    }
    if (m_duration != 0)
    {
        const auto angle =
            static_cast<float>(elapsed == 0 ? 0.0 : static_cast<double>(elapsed) / m_duration * 360.0);
        // The boundaries belong to the next sector; 315 and above, the end included, is 7.
        unsigned octant = 0;
        while (octant < 7 && angle >= 45.0f * static_cast<float>(octant + 1))
            ++octant;
        m_octant = octant;
        const auto k = static_cast<int>(octant);
        m_vertexCount = m_mode == MODE_LIGHT ? 3 * (k + 1) : kVertexCount - 3 * k;
        m_residualAngle = 90.0f - (angle - 45.0f * static_cast<float>(k));
    }
    const auto found = m_corners.find(m_octant);
    if (found == m_corners.end())
        return 0.0f; // not laid out yet
    Corner& corner = found->second;
    if (elapsed >= m_duration)
        return corner.start;
    const double t = std::tan(static_cast<double>(m_residualAngle) * kDegreesToRadians);
    const double step = corner.half / t;
    corner.current = static_cast<float>(corner.increasing ? corner.start + step : corner.start - step);
    return corner.current;
}

void CCoolTimeGauge::SetCorner(unsigned octant, float start, int half, bool increasing)
{
    if (m_corners.count(octant))
        return;
    m_corners[octant] = Corner{start, 0.0f, half, static_cast<uint8_t>(increasing ? 1 : 0)};
}

void CCoolTimeGauge::LayOut(int cx, int cy, int halfWidth, int halfHeight)
{
    const auto fx = static_cast<float>(cx), fy = static_cast<float>(cy);
    const auto l = static_cast<float>(cx - halfWidth), r = static_cast<float>(cx + halfWidth);
    const auto t = static_cast<float>(cy - halfHeight), b = static_cast<float>(cy + halfHeight);
    const float xs[8] = {fx, l, l, l, fx, r, r, r};
    const float ys[8] = {t, t, fy, b, b, b, fy, t};
    const auto vertex = [this](float x, float y) { return TLVertex{x, y, kZ, kRhw, m_colour, 0xFF000000u, 0.0f, 0.0f}; };
    const int mode = m_mode == MODE_LIGHT ? 1 : 0;
    for (int i = 0; i < 8; ++i)
    {
        m_vertices[3 * i] = vertex(fx, fy);
        for (int j = 0; j < 2; ++j)
        {
            const Point p = kTriangles[mode][i][j];
            m_vertices[3 * i + 1 + j] = vertex(xs[p], ys[p]);
        }
    }
    // Both modes move the same coordinate per octant.
    SetCorner(0, fx, halfWidth, true);
    SetCorner(1, t, halfHeight, true);
    SetCorner(2, fy, halfHeight, true);
    SetCorner(3, r, halfWidth, false);
    SetCorner(4, fx, halfWidth, false);
    SetCorner(5, b, halfHeight, false);
    SetCorner(6, fy, halfHeight, false);
    SetCorner(7, l, halfWidth, true);
}

int CCoolTimeGauge::MovingVertex(int mode, unsigned octant)
{
    return (mode == MODE_LIGHT ? kLightMoving : kDarkMoving)[octant & 7];
}

bool CCoolTimeGauge::MovesX(unsigned octant)
{
    octant &= 7;
    return octant == 0 || octant == 3 || octant == 4 || octant == 7;
}

void CCoolTimeGauge::Offset(float dx, float dy)
{
    for (TLVertex& v : m_vertices)
    {
        v.x += dx;
        v.y += dy;
    }
}
