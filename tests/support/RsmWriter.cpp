#include "tests/support/RsmWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

namespace
{

int32_t CountOf(size_t size, int32_t override)
{
    return override >= 0 ? override : static_cast<int32_t>(size);
}

class RsmSink
{
public:
    explicit RsmSink(const RsmFile& file) : f(file), v2(file.major == 2) {}

    void Name(const std::string& s)
    {
        if (v2)
            out.I32(static_cast<int32_t>(s.size())).Text(s);
        else
            out.Field(s, 40);
    }

    void Floats(const float* p, int n)
    {
        for (int i = 0; i < n; ++i)
            out.F32(p[i]);
    }

    void Keys(const std::vector<RsmKey>& keys, int32_t override = -1)
    {
        out.I32(CountOf(keys.size(), override));
        for (const RsmKey& k : keys)
            out.I32(k.frame).F32(k.a).F32(k.b).F32(k.c).F32(k.d);
    }

    void Face(const RsmFace& face)
    {
        const bool sized = v2 && f.minor >= 2;
        if (sized)
        {
            const int32_t length = face.lengthOverride
                                       ? *face.lengthOverride
                                       : static_cast<int32_t>(20 + 4 * face.groups.size()) + face.spareBytes;
            out.I32(length);
        }
        for (uint16_t i : face.vertex)
            out.U16(i);
        for (uint16_t i : face.texVertex)
            out.U16(i);
        out.U16(face.texture).U16(0).I32(face.twoSided);
        if (sized)
        {
            for (int32_t g : face.groups)
                out.I32(g);
            for (int32_t i = 0; i < face.spareBytes; ++i)
                out.U8(0);
        }
        else if (v2 || f.minor != 1)
        {
            out.I32(face.groups.empty() ? 0 : face.groups[0]);
        }
    }

    void Node(const RsmNode& n)
    {
        Name(n.name);
        if (v2 && n.parent.empty())
            out.I32(0);
        else
            Name(n.parent);
        if (v2 && f.minor >= 3)
        {
            out.I32(static_cast<int32_t>(n.textureNames.size()));
            for (const std::string& t : n.textureNames)
                Name(t);
        }
        else
        {
            out.I32(static_cast<int32_t>(n.textureRefs.size()));
            for (int32_t r : n.textureRefs)
                out.I32(r);
        }
        Floats(n.matrix, 12);
        if (!v2)
        {
            Floats(n.position, 3);
            out.F32(n.rotationAngle);
            Floats(n.rotationAxis, 3);
            Floats(n.scale, 3);
        }
        out.I32(CountOf(n.vertices.size(), n.vertexCountOverride));
        for (const auto& v : n.vertices)
            for (size_t i = 0; i < 3; ++i)
                out.F32(i < v.size() ? v[i] : 0.0f);
        out.I32(static_cast<int32_t>(n.texVertices.size()));
        for (const RsmTexVertex& t : n.texVertices)
        {
            if (v2 || f.minor != 1)
                out.U32(t.color);
            out.F32(t.u).F32(t.v);
        }
        out.I32(CountOf(n.faces.size(), n.faceCountOverride));
        for (const RsmFace& face : n.faces)
            Face(face);
        if (v2)
            Keys(n.scaleKeys);
        Keys(n.rotationKeys, n.rotationKeyCountOverride);
        if (!v2)
            return;
        Keys(n.positionKeys);
        if (f.minor < 3)
            return;
        out.I32(static_cast<int32_t>(n.textureAnims.size()));
        for (const RsmTexAnim& anim : n.textureAnims)
        {
            out.I32(anim.texture).I32(static_cast<int32_t>(anim.channels.size()));
            for (const RsmTexAnimChannel& c : anim.channels)
            {
                out.I32(c.channel).I32(static_cast<int32_t>(c.keys.size()));
                for (const auto& [frame, value] : c.keys)
                    out.I32(frame).F32(value);
            }
        }
    }

    void Box(const RsmBox& b)
    {
        Floats(b.size, 3);
        Floats(b.position, 3);
        Floats(b.rotation, 3);
        if (v2)
        {
            for (int i = 0; i < 48; ++i)
                out.F32(-1.0f); // working space the loader must not keep
            out.I32(b.flag);
        }
        else if (f.minor >= 3)
        {
            out.I32(b.flag);
        }
    }

    void File()
    {
        out.Text(f.magic).U8(f.major).U8(f.minor);
        if (v2 && (f.minor < 1 || f.minor > 3))
            return;
        out.I32(f.animLength).I32(f.shading);
        if (v2 || f.minor >= 4)
            out.U8(f.alpha);
        if (v2)
            out.F32(f.frameRate);
        else
            out.Field("", 16);
        if (!v2 || f.minor < 3)
        {
            out.I32(CountOf(f.textures.size(), f.textureCountOverride));
            for (const std::string& t : f.textures)
                Name(t);
        }
        if (v2)
        {
            out.I32(static_cast<int32_t>(f.roots.size()));
            for (const std::string& r : f.roots)
                Name(r);
        }
        else
        {
            Name(f.root);
        }
        out.I32(CountOf(f.nodes.size(), f.nodeCountOverride));
        for (const RsmNode& n : f.nodes)
            Node(n);
        out.I32(CountOf(f.boxes.size(), f.boxCountOverride));
        if (v2 || f.minor >= 2)
            for (const RsmBox& b : f.boxes)
                Box(b);
    }

    const RsmFile& f;
    const bool v2;
    ByteSink out;
};

} // namespace

std::vector<uint8_t> RsmBytes(const RsmFile& file)
{
    RsmSink sink(file);
    sink.File();
    return std::move(sink.out.bytes);
}

} // namespace fixtures
