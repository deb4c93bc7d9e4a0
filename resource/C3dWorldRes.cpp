#include "resource/C3dWorldRes.h"

#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/C3dBoxTree.h"
#include "resource/FixedText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace
{

constexpr size_t kLightBodyBytes = 108;
constexpr size_t kSoundBodyBytes = 192;
constexpr size_t kOldSoundBodyBytes = 188;
constexpr size_t kEffectBodyBytes = 116;
constexpr float kPi = 3.141592f;

std::string ReadText(CByteReader& in, size_t width)
{
    return FixedText(in.Raw(width), width);
}

bool ReadVec(CByteReader& in, Vec3f& out)
{
    return in.F32(out.x) && in.F32(out.y) && in.F32(out.z);
}

C3dWorldRes::LightListener& LightListenerSlot()
{
    static C3dWorldRes::LightListener listener;
    return listener;
}

} // namespace

void C3dWorldRes::SetLightListener(LightListener listener)
{
    LightListenerSlot() = std::move(listener);
}

bool C3dWorldRes::HasLightListener()
{
    return static_cast<bool>(LightListenerSlot());
}

C3dWorldRes::C3dWorldRes() = default;
C3dWorldRes::~C3dWorldRes() = default;

bool C3dWorldRes::Load(const char* fileName)
{
    CFile file;
    Reset();
    if (!fileName || !file.Open(fileName, CFile::kModeRead))
        return false;
    return LoadFromMemory(reinterpret_cast<const uint8_t*>(file.GetBuffer()), file.GetSize());
}

void C3dWorldRes::Reset()
{
    m_models.clear();
    m_sounds.clear();
    m_effects.clear();
    m_boxTree.reset();
}

std::unique_ptr<C3dBoxTree> C3dWorldRes::TakeBoxTree()
{
    return std::move(m_boxTree);
}

bool C3dWorldRes::LoadFromMemory(const uint8_t* data, size_t size)
{
    Reset();
    if (Parse(data, size))
    {
        if (const LightListener& listener = LightListenerSlot())
            listener(m_light.diffuse, m_light.ambient);
        return true;
    }
    Reset();
    return false;
}

bool C3dWorldRes::Parse(const uint8_t* data, size_t size)
{
    CByteReader in(data, size);
    const uint8_t* magic = in.Raw(4);
    if (!magic || std::memcmp(magic, "ORSW", 4) != 0)
    {
        ShowErrorBox("Invalid Format");
        return false;
    }
    uint8_t major = 0;
    uint8_t minor = 0;
    if (!in.U8(major) || !in.U8(minor))
        return false;
    if (major > kMaxMajor || (major == kMaxMajor && minor > kMaxMinor))
    {
        char text[256];
        std::snprintf(text, sizeof text, "Unsupported Version\n current version: %d.%d < %d.%d", kMaxMajor,
                      kMaxMinor, major, minor);
        ShowErrorBox(text);
        return false;
    }
    m_major = major;
    m_minor = minor;
    const int version = major * 256 + minor;
    auto from = [version](int a, int b) { return version >= a * 256 + b; };

    m_buildNumber = 0;
    if (from(2, 5))
        in.I32(m_buildNumber);
    m_renderFlag = 0;
    if (from(2, 2))
        in.U8(m_renderFlag);
    in.Skip(40); // ini file name
    m_groundFile = ReadText(in, 40);
    m_attrFile = from(1, 4) ? ReadText(in, 40) : std::string();
    m_sourceFile = ReadText(in, 40);

    const bool water = !from(2, 6);
    if (from(1, 3) && water)
        in.F32(m_waterLevel);
    m_waterType = 0;
    m_waveHeight = 1.0f;
    m_waveSpeed = 2.0f;
    m_wavePitch = 50.0f;
    m_waterTextureCycle = 3;
    if (from(1, 8) && water)
    {
        in.I32(m_waterType);
        in.F32(m_waveHeight);
        in.F32(m_waveSpeed);
        in.F32(m_wavePitch);
    }
    if (from(1, 9) && water)
        in.I32(m_waterTextureCycle);

    m_lightLongitude = 45;
    m_lightLatitude = 45;
    m_light.diffuse = Vec3f(1.0f, 1.0f, 1.0f);
    m_light.ambient = Vec3f(0.3f, 0.3f, 0.3f);
    if (from(1, 5))
    {
        in.I32(m_lightLongitude);
        in.I32(m_lightLatitude);
        ReadVec(in, m_light.diffuse);
        ReadVec(in, m_light.ambient);
    }
    if (from(1, 7))
        in.Skip(4);
    const int32_t defaultArea[4] = {-500, 500, -500, 500};
    std::memcpy(m_area, defaultArea, sizeof m_area);
    if (from(1, 6))
        for (int32_t& bound : m_area)
            in.I32(bound);

    const float latitude = static_cast<float>(m_lightLatitude) / 180.0f * kPi;
    const float longitude = static_cast<float>(m_lightLongitude) / 180.0f * kPi;
    m_light.direction = Vec3f(std::sin(latitude) * std::sin(longitude), std::cos(latitude),
                              std::sin(latitude) * std::cos(longitude));

    int32_t count = 0;
    in.I32(count);
    // Every record is at least its 4-byte type, so a count past that is a broken file.
    if (!in.Ok() || count < 0 || static_cast<size_t>(count) > in.Remaining() / 4)
        return false;
    for (int32_t i = 0; i < count && in.Ok(); ++i)
    {
        int32_t type = 0;
        if (!in.I32(type))
            break;
        if (type == 1)
        {
            lcModel model;
            if (from(1, 3))
            {
                model.instanceName = ReadText(in, 40);
                in.I32(model.animType);
                in.F32(model.animSpeed);
                in.I32(model.thirdWord);
                if (!(model.animSpeed > 0.0f) || model.animSpeed > 100.0f)
                    model.animSpeed = 1.0f;
            }
            if (major == 2 && minor == 6 && m_buildNumber >= 186)
            {
                uint8_t flag = 0;
                in.U8(flag);
                model.flag = flag != 0;
            }
            model.modelName = ReadText(in, 80);
            model.nodeName = ReadText(in, 80);
            ReadVec(in, model.position);
            ReadVec(in, model.rotation);
            ReadVec(in, model.scale);
            if (in.Ok())
                m_models.push_back(std::move(model));
        }
        else if (type == 2)
        {
            in.Skip(kLightBodyBytes);
        }
        else if (type == 3)
        {
            const bool current = from(2, 0);
            const uint8_t* body = in.Raw(current ? kSoundBodyBytes : kOldSoundBodyBytes);
            if (!body)
                break;
            CByteReader rec(body, current ? kSoundBodyBytes : kOldSoundBodyBytes);
            lcSound sound;
            // Older files hold names of at most 79 characters.
            const size_t nameWidth = current ? 80 : 79;
            sound.name = FixedText(rec.Raw(80), nameWidth);
            sound.waveName = FixedText(rec.Raw(80), nameWidth);
            ReadVec(rec, sound.position);
            rec.F32(sound.volume);
            rec.I32(sound.width);
            rec.I32(sound.height);
            rec.F32(sound.range);
            sound.cycle = 4.0f;
            if (current)
                rec.F32(sound.cycle);
            m_sounds.push_back(std::move(sound));
        }
        else if (type == 4)
        {
            const uint8_t* body = in.Raw(kEffectBodyBytes);
            if (!body)
                break;
            CByteReader rec(body, kEffectBodyBytes);
            lcEffect effect;
            effect.name = FixedText(rec.Raw(80), 80);
            ReadVec(rec, effect.position);
            rec.I32(effect.effectId);
            rec.F32(effect.emitSpeed);
            for (uint32_t& p : effect.param)
                rec.U32(p);
            m_effects.push_back(std::move(effect));
        }
    }
    if (!in.Ok())
        return false;

    if (from(2, 1))
    {
        const uint8_t* boxes = in.Raw(kBoxTreeBytes);
        if (!boxes)
            return false;
        auto tree = std::make_unique<C3dBoxTree>();
        tree->Build(0);
        if (!tree->ReadBoxes(boxes, kBoxTreeBytes, 0))
            return false;
        m_boxTree = std::move(tree);
    }
    return true;
}
