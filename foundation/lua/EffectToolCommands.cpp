#include "foundation/lua/EffectToolCommands.h"

#include <cstddef>

namespace
{

struct CommandRow
{
    int command;
    int numbers;
    bool name;
};

constexpr CommandRow kEmitterCommands[] = {
    {0, 0, false},  {1, 3, false},  {2, 3, false},  {3, 3, false},  {4, 3, false},
    {5, 3, false},  {6, 4, false},  {7, 2, false},  {8, 2, false},  {9, 2, false},
    {10, 0, true},  {11, 1, false}, {12, 1, false}, {13, 1, false}, {14, 1, false},
    {43, 1, false}, {45, 1, false}, {46, 3, false}, {51, 1, false}, {52, 2, false},
};
// The animated emitter has no world orientation, rotation, persistence or scale.
constexpr int kAnimatedEmitterLastCommand = 43;
constexpr CommandRow kStrCommands[] = {{47, 0, true}, {48, 1, false}, {49, 1, false}, {50, 1, false}};
constexpr CommandRow kPawCommands[] = {{0, 0, false}, {8, 1, false}, {11, 1, false}, {44, 3, false}};
constexpr CommandRow kWindCommands[] = {
    {0, 0, false},  {4, 3, false},  {6, 4, false},  {8, 1, false},  {10, 0, true},
    {11, 1, false}, {12, 1, false}, {13, 1, false}, {18, 1, false}, {20, 1, false},
    {21, 1, false}, {46, 2, false}, {53, 1, false},
};

template <std::size_t N> bool FindRow(const CommandRow (&rows)[N], int command, EffectToolArgs& args)
{
    for (const CommandRow& row : rows)
        if (row.command == command)
        {
            args = EffectToolArgs{row.numbers, row.name};
            return true;
        }
    return false;
}

} // namespace

bool FindEffectToolCommand(int trackedId, int command, EffectToolArgs& args)
{
    switch (trackedId)
    {
    case 974:
        return FindRow(kEmitterCommands, command, args);
    case 1073:
        return command <= kAnimatedEmitterLastCommand && FindRow(kEmitterCommands, command, args);
    case 1412:
        return FindRow(kStrCommands, command, args);
    case 1039:
        return FindRow(kPawCommands, command, args);
    case 1025:
        return FindEffectToolWordCommand(command, args);
    case 2343:
        return FindRow(kWindCommands, command, args);
    default:
        return false;
    }
}

bool FindEffectToolWordCommand(int command, EffectToolArgs& args)
{
    if (command != 0 && (command < 16 || command > 42))
        return false;
    args = EffectToolArgs{command == 0 ? 0 : 1, false};
    return true;
}
