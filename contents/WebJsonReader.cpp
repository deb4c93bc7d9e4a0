#include "contents/WebJsonReader.h"

#include <cstdint>

namespace WebJsonReader
{

std::optional<int> ReplyType(const nlohmann::json& root)
{
    if (!root.is_object())
        return std::nullopt;
    const auto type = root.find("Type");
    if (type == root.end() || !type->is_number_integer())
        return std::nullopt;
    return Int(root, "Type", 0);
}

std::optional<int> Int(const nlohmann::json& object, const char* member, int fallback)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return fallback;
    if (!it->is_number_integer())
        return std::nullopt;
    const int64_t value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace WebJsonReader
