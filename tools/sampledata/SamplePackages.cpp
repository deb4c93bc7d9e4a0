#include "tools/sampledata/SamplePackages.h"

SampleData::File SamplePackages::Script()
{
    std::string source = "-- The sample package box and its sets.\nlocal boxes = {";
    for (const Set& set : kSets)
        source += " {" + std::to_string(kBoxItem) + ", " + std::to_string(set.id) + ", \"" + set.name + "\"},";
    source += " }\nlocal items = {";
    for (const Item& item : kItems)
        source += " {" + std::to_string(kBoxItem) + ", " + std::to_string(item.set) + ", " + std::to_string(item.item) +
                  ", " + std::to_string(item.amount) + ", 0, 0, 0},";
    source += " }\n"
              "function querypackageitemboxname(row)\n"
              "  local b = boxes[row]\n"
              "  if not b then return 0, 0, \"\" end\n"
              "  return b[1], b[2], b[3]\n"
              "end\n\n"
              "function querychoicepackageitemlist(row)\n"
              "  local t = items[row]\n"
              "  if not t then return 0, 0, 0, 0, 0, 0, 0 end\n"
              "  return t[1], t[2], t[3], t[4], t[5], t[6], t[7]\n"
              "end\n";
    return {"data\\LuaFiles514\\Lua Files\\selectpackage\\selectpackageitem.lua",
            std::vector<uint8_t>(source.begin(), source.end())};
}
