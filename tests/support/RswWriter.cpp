#include "tests/support/RswWriter.h"

#include "tests/support/ByteSink.h"
#include "tests/support/WorldFixtures.h"

namespace fixtures
{

namespace
{

bool From(const RswFile& f, int major, int minor)
{
    return f.major * 256 + f.minor >= major * 256 + minor;
}

void Floats(ByteSink& out, const float* v, int n)
{
    for (int i = 0; i < n; ++i)
        out.F32(v[i]);
}

} // namespace

RswObject RswModelObject(const RswModel& m, const RswFile& f)
{
    ByteSink out;
    if (From(f, 1, 3))
        out.Field(m.instanceName, 40).I32(m.animType).F32(m.animSpeed).I32(m.thirdWord);
    if (f.major == 2 && f.minor == 6 && f.buildNumber >= 186)
        out.U8(m.flag);
    out.Field(m.modelName, 80).Field(m.nodeName, 80);
    Floats(out, m.position, 3);
    Floats(out, m.rotation, 3);
    Floats(out, m.scale, 3);
    return {1, out.bytes};
}

RswObject RswSoundObject(const std::string& name, const std::string& wave, float cycle, const RswFile& f)
{
    ByteSink out;
    out.Field(name, 80).Field(wave, 80).F32(1.0f).F32(2.0f).F32(3.0f).F32(0.5f).I32(10).I32(20).F32(100.0f);
    if (From(f, 2, 0))
        out.F32(cycle);
    return {3, out.bytes};
}

RswObject RswEffectObject(const std::string& name, int32_t effectId)
{
    ByteSink out;
    out.Field(name, 80).F32(4.0f).F32(5.0f).F32(6.0f).I32(effectId).F32(2.0f);
    out.U32(11).U32(22).U32(33).U32(44);
    return {4, out.bytes};
}

std::vector<uint8_t> RswBytes(const RswFile& f)
{
    ByteSink out;
    out.Text("ORSW").U8(f.major).U8(f.minor);
    if (From(f, 2, 5))
        out.I32(f.buildNumber);
    if (From(f, 2, 2))
        out.U8(f.renderFlag);
    out.Field("map.ini", 40).Field(f.groundFile, 40);
    if (From(f, 1, 4))
        out.Field(f.attrFile, 40);
    out.Field(f.sourceFile, 40);
    const bool water = !From(f, 2, 6);
    if (From(f, 1, 3) && water)
        out.F32(f.waterLevel);
    if (From(f, 1, 8) && water)
        out.I32(f.waterType).F32(f.waveHeight).F32(f.waveSpeed).F32(f.wavePitch);
    if (From(f, 1, 9) && water)
        out.I32(f.waterTextureCycle);
    if (From(f, 1, 5))
    {
        out.I32(f.longitude).I32(f.latitude);
        Floats(out, f.diffuse, 3);
        Floats(out, f.ambient, 3);
    }
    if (From(f, 1, 7))
        out.U32(0);
    if (From(f, 1, 6))
        for (int32_t bound : f.area)
            out.I32(bound);
    out.I32(f.countOverride >= 0 ? f.countOverride : static_cast<int32_t>(f.objects.size()));
    for (const RswObject& o : f.objects)
        out.I32(o.type).Raw(o.body);
    if (From(f, 2, 1) && f.withBoxTree)
        out.Raw(BoxTreeBytes());
    return out.bytes;
}

} // namespace fixtures
