#pragma once

#include "3dlib/renderer/RenderPrimitive.h"

#include <array>
#include <cstdint>

struct ITEM_RECORD;

// The roulette's spin as the client runs it over the board that CRouletteData keeps: the
// highlight square (two triangles in screen coordinates), its run along the stage's row
// lap after lap, slowing down, until it stops on the column the server chose, and the
// result of the last spin. The roulette window reads it; the window manager has it draw
// the highlight right after the window every frame.
class CRoulletteMgr
{
public:
    static constexpr int kStages = 7;
    static constexpr int kLaps = 7;
    static constexpr uint32_t kFirstInterval = 35;
    static constexpr int kCellPitch = 36;
    static constexpr int kRightCellX = 461;
    static constexpr int kNoColumn = 255;
    static constexpr uint32_t kRenderFlags = 0x201;
    using Quad = std::array<TLVertex, 6>;

    // Window coordinates of a cell's centre and of its row.
    static int CellX(int stage, int column) { return (stage + column) * kCellPitch + 173; }
    static int RowY(int stage) { return 341 - stage * 40; }
    // The cells of a stage: 9 - stage, columns 0 .. 8 - stage.
    static bool IsCell(int stage, int column)
    {
        return stage >= 0 && stage < kStages && column >= 0 && column <= 8 - stage;
    }

    // Zeroes the highlight, the lap and step counts, the stage and the clock values and
    // stops the spin. The result and the prize board stay.
    void ResetSpin();
    // The stage (row) the board stands on, from the server's board state.
    void SetStage(int stage)
    {
        m_stage = stage;
        ++m_generation;
    }
    // Result of a spin or of the board state: the column, whether the spin finished and
    // whether it was a miss.
    void SetResult(int column, bool finished, bool miss);
    // The square on the cell centre (cellX, cellY) of a window at (windowX, windowY).
    void PlaceHighlight(int cellX, int cellY, int windowX, int windowY);
    // Starts the run on the stage's row from its right-most cell towards the result
    // column. False (nothing changes) when the stage or column is off the board, which
    // would otherwise never stop.
    bool StartSpin(int stage, int column, int windowX, int windowY);
    // Advances the spin by the clock; true when the spin ended in this call.
    bool Advance(uint32_t now);
    // Queues the highlight with the renderer and advances the spin.
    void Render();

    bool IsSpinning() const { return m_spinning; }
    bool IsFinished() const { return m_finished; }
    bool IsMiss() const { return m_miss; }
    int ResultColumn() const { return m_resultColumn; }
    int Stage() const { return m_stage; }
    int Laps() const { return m_laps; }
    int Steps() const { return m_steps; }
    uint32_t Interval() const { return m_interval; }
    const Quad& Highlight() const { return m_highlight; }
    // Grows on every change a window would have to redraw for.
    uint32_t Generation() const { return m_generation; }
    // The left edge of the highlight in screen coordinates.
    float HighlightLeft() const { return m_highlight[0].x; }

    // The prize of the board's first cell holding that item, an empty record when none.
    static ITEM_RECORD PrizeOfItem(int itemId);
    // The prize of the first cell (stage, column), an empty record when none.
    static ITEM_RECORD PrizeAt(int stage, int column);
    // The prize won: the last cell on the current stage at the result column.
    ITEM_RECORD WonPrize() const;
    // The record a prize cell shows.
    static ITEM_RECORD PrizeRecord(int itemId, int amount);

private:
    Quad m_highlight{};
    Quad m_start{};
    Quad m_target{};
    int m_stage = 0;
    int m_steps = 0;
    int m_laps = 0;
    bool m_spinning = false;
    uint32_t m_stepTime = 0;
    uint32_t m_interval = 0;
    int m_resultColumn = 0;
    bool m_finished = false;
    bool m_miss = false;
    int m_windowX = 0;
    int m_windowY = 0;
    uint32_t m_generation = 0;
};

// The one roulette spin of the program.
extern CRoulletteMgr g_roulletteMgr;
