#include "effect/CEZ2STRParticle.h"

#include "3dlib/CTexture.h"
#include "3dlib/renderer/CRenderer.h"
#include "effect/CEffectEnvironment.h"
#include "effect/EffectUtility.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace
{

// The flags of the animations placed on the screen instead of in the world.
bool IsScreenPlaced(int flags)
{
    return flags == CParticle::kFlagsScreen || flags == CParticle::kFlagsScreenAlt;
}

// The texture-index change of an adding key: i is the layer's index, n its texture
// count, s the key's speed; f the frames since the key that was current at the start of
// the update, taken in 64 bits as a key's frame may be any 32-bit value. A layer without
// textures keeps its index.
float AnimateTextureIndex(int kind, float i, const CEZeffectRes::lcKeyFrame& key, int n, int64_t f)
{
    const float s = key.animSpeed;
    const float count = static_cast<float>(n);
    switch (kind)
    {
    case 1:
        return i + key.textureFrame;
    case 2:
        if (n <= 0)
            return i;
        i += s;
        return i >= count ? count - 1.0f : i;
    // The speed comes from the file: an index it takes past any number starts again at
    // the first texture, and the wrap is a remainder, which holds for any size.
    case 3:
        if (n <= 0)
            return i;
        i += s;
        if (!std::isfinite(i))
            return 0.0f;
        if (i >= count)
            i = std::fmod(i, count);
        return i;
    case 4:
        if (n <= 0)
            return i;
        i -= s;
        if (!std::isfinite(i))
            return 0.0f;
        if (i < 0.0f)
        {
            i = std::fmod(i, count);
            if (i < 0.0f)
                i += count;
        }
        return i;
    case 5:
    {
        // Back and forth over the textures; a fold needs two of them.
        const int64_t m = n - 1;
        if (m <= 0)
            return 0.0f;
        const double product = static_cast<double>(f) * s + i;
        if (!std::isfinite(product) || std::fabs(product) > 1e15)
            return 0.0f;
        const int64_t t = static_cast<int64_t>(product);
        const int64_t q = t / m;
        return static_cast<float>(q % 2 != 0 ? (q + 1) * m - t : t - q * m);
    }
    default:
        return i;
    }
}

// The directory part of a path with its separator, either separator counting.
std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The whole part of a value read from a file, bounded so the conversion is defined.
int64_t WholePart(float value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int64_t>(std::clamp(value, -1.0e15f, 1.0e15f));
}

uint32_t LowByte(float value)
{
    return static_cast<uint32_t>(WholePart(value)) & 0xFFu;
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

CEZ2STRParticle::CEZ2STRParticle(const Vec3f& startPosition, int flags)
    : CParticle(startPosition, flags)
{
}

CEZ2STRParticle::~CEZ2STRParticle()
{
    ReleaseClip();
}

void CEZ2STRParticle::ReleaseClip()
{
    // At shutdown every resource is freed before the effects go: the clip is then gone
    // and not unlocked.
    if (clip && clipGeneration == CEffectEnvironment::Current().ResourceGeneration())
        clip->Unlock();
    clip = nullptr;
}

void CEZ2STRParticle::ClearPlayState()
{
    std::fill(std::begin(layerState), std::end(layerState), LayerState{});
    std::fill(std::begin(layerDrawn), std::end(layerDrawn), 0);
    std::fill(std::begin(keyIndex), std::end(keyIndex), 0);
    finishedLayers = 0;
    frame = 0;
}

void CEZ2STRParticle::Reset()
{
    CParticle::Reset();
    ReleaseClip();
    ClearPlayState();
    layersToFinish = 0;
    anchorX = anchorY = 0.0f;
    loop = false;
    timed = false;
    timeBudget = 0;
    repeatCount = 0;
    startDelay = 0;
    rotation = 0.0f;
    zoom = 1.0f;
    alphaFactor = 1.0f;
    windowId = -1;
    attachToWindow = false;
    visible = true;
    screenOffsetX = screenOffsetY = 0.0f;
    useOwnerScale = false;
    cornerOffsetX = cornerOffsetY = 0.0f;
    lift = 0;
    mirror = false;
}

std::string CEZ2STRParticle::GetMinEffectPath(const std::string& path)
{
    const size_t slash = path.rfind('\\');
    if (slash == std::string::npos || slash == 0)
        return path;
    const std::string file = path.substr(slash + 1);
    constexpr std::string_view kExtension = ".str";
    if (file.size() <= kExtension.size() || file.compare(file.size() - kExtension.size(), kExtension.size(),
                                                        kExtension) != 0)
        return path;
    if (!std::all_of(file.begin(), file.end() - static_cast<std::ptrdiff_t>(kExtension.size()), IsWordChar))
        return path;
    const std::string candidate = path.substr(0, slash + 1) + "min_" + file;
    return CEffectEnvironment::Current().ResourceExists(candidate) ? candidate : path;
}

void CEZ2STRParticle::LoadStr(const char* path)
{
    std::string name = path ? path : "";
    if (CEffectEnvironment::Current().IsMinEffect())
        name = GetMinEffectPath(name);
    LoadStrFile(name);
}

void CEZ2STRParticle::LoadStrFile(const std::string& path)
{
    // One lock per loaded clip, however many passes it plays.
    ReleaseClip();
    clip = CEffectEnvironment::Current().GetStrClip(path);
    clipGeneration = CEffectEnvironment::Current().ResourceGeneration();
    if (clip)
        clip->Lock();
    filePath = path;
    folder = DirectoryOf(path);
    Restart();
}

void CEZ2STRParticle::Restart()
{
    if (!clip)
        return;
    ClearPlayState();
    const int layers = std::min(clip->GetLayerCount(), kMaxLayers);
    layersToFinish = layers - (layers > 0 && clip->GetKeyFrameCount(0) == 0 ? 1 : 0);
}

bool CEZ2STRParticle::EndPlay()
{
    lifeSeconds = -1.0f;
    return false;
}

bool CEZ2STRParticle::Update(float dx, float dy, float /*dz*/)
{
    if (!clip)
        return false;
    if (startDelay > 0)
    {
        startDelay -= kUpdateMs;
        return true;
    }
    if (timeBudget != 0)
        timed = true;
    if (timed && frame >= timeBudget)
        return EndPlay();
    if (finishedLayers >= layersToFinish)
    {
        if (loop)
            Restart();
        else if (frame >= timeBudget)
        {
            if (repeatCount <= 0)
                return EndPlay();
            --repeatCount;
            Restart();
        }
        else
            Restart();
    }

    CEffectEnvironment& environment = CEffectEnvironment::Current();
    if (g_renderer)
    {
        TLVertex projected{};
        g_renderer->ProjectVertexTL(position, environment.GetViewMatrix(), projected);
        anchorX = projected.x + dx;
        anchorY = projected.y + dy;
        if (IsScreenPlaced(renderFlags))
        {
            const float halfWidth = static_cast<float>(g_renderer->halfWidth);
            const float halfHeight = static_cast<float>(g_renderer->halfHeight);
            anchorX = halfWidth + screenOffsetX;
            anchorY = halfHeight - 0.2f * halfHeight + screenOffsetY;
            if (attachToWindow)
            {
                float wx = 0.0f, wy = 0.0f;
                visible = environment.GetWindowPosition(windowId, wx, wy);
                if (visible)
                {
                    anchorX = wx + screenOffsetX;
                    anchorY = wy + screenOffsetY;
                }
            }
        }
    }

    const int layers = std::min(clip->GetLayerCount(), kMaxLayers);
    for (int layer = 0; layer < layers; ++layer)
        UpdateLayer(layer);

    ++frame;
    if (timed)
        timeBudget -= kUpdateMs;
    return true;
}

void CEZ2STRParticle::UpdateLayer(int layer)
{
    layerDrawn[layer] = 0;
    const int keys = clip->GetKeyFrameCount(layer);
    const int current = keyIndex[layer];
    if (keys == 0 || current < 0 || current >= keys)
        return;
    CEZeffectRes::lcKeyFrame key;
    clip->GetKeyFrame(layer, current, key);
    if (key.frame > frame)
        return;
    const int startKeyFrame = key.frame;

    bool advance = false;
    if (keys == 1 || current == keys - 1)
        advance = frame == key.frame;
    else if (frame != key.frame)
    {
        CEZeffectRes::lcKeyFrame next;
        clip->GetKeyFrame(layer, current + 1, next);
        advance = frame == next.frame;
    }
    if (!advance)
        return ApplyKey(layer, current, startKeyFrame);

    // The last key only marks the layer's end: it is never applied.
    const int advanced = current + 1;
    if (advanced < keys - 1)
    {
        keyIndex[layer] = advanced;
        return ApplyKey(layer, advanced, startKeyFrame);
    }
    keyIndex[layer] = -1;
    ++finishedLayers;
    ApplyKey(layer, current, startKeyFrame);
}

void CEZ2STRParticle::ApplyKey(int layer, int index, int startKeyFrame)
{
    CEZeffectRes::lcKeyFrame key;
    clip->GetKeyFrame(layer, index, key);
    LayerState& state = layerState[layer];
    if (key.type == 0)
    {
        state = key;
        // A key that shares its frame with the next takes effect from the next update.
        CEZeffectRes::lcKeyFrame next;
        if (keyIndex[layer] != -1 && clip->GetKeyFrame(layer, index + 1, next) && next.frame == key.frame)
            keyIndex[layer] = index + 1;
    }
    else
    {
        for (int i = 0; i < 2; ++i)
            state.pos[i] += key.pos[i];
        for (int i = 0; i < 4; ++i)
        {
            state.uv[i] += key.uv[i];
            state.extra[i] += key.extra[i];
            state.xOffset[i] += key.xOffset[i];
            state.yOffset[i] += key.yOffset[i];
            state.colour[i] += key.colour[i];
        }
        state.angle += key.angle;
        state.textureFrame = AnimateTextureIndex(key.animType, state.textureFrame, key,
                                                 clip->GetTextureCount(layer), int64_t{frame} - startKeyFrame);
    }
    layerDrawn[layer] = 1;
}

void CEZ2STRParticle::Render(const Matrix& view)
{
    if (!clip || !visible || !g_renderer)
        return;
    const int layers = std::min(clip->GetLayerCount(), kMaxLayers);
    for (int layer = 1; layer < layers; ++layer)
        if (layerDrawn[layer])
            DrawLayer(layer, view);
}

void CEZ2STRParticle::DrawLayer(int layer, const Matrix& view)
{
    const LayerState& s = layerState[layer];
    RenderPrimitive* primitive = g_renderer->GetPooledQuad();
    TLVertex* v = primitive->vertices;

    // The strip's vertices from the four corners, mirrored or flipped as the corners lie.
    static constexpr int kUpright[4] = {3, 0, 2, 1};
    static constexpr int kMirroredX[4] = {2, 1, 3, 0};
    static constexpr int kFlippedY[4] = {0, 3, 1, 2};
    const bool upright = s.xOffset[1] > s.xOffset[0];
    const bool uprightY = s.yOffset[2] > s.yOffset[1];
    const float u0 = s.uv[0], u1 = s.uv[0] + s.uv[2];
    const float v0 = s.uv[1], v1 = s.uv[1] + s.uv[3];
    float cx[4], cy[4];
    for (int i = 0; i < 4; ++i)
    {
        cx[i] = s.xOffset[upright ? kUpright[i] : kMirroredX[i]];
        cy[i] = s.yOffset[uprightY ? kUpright[i] : kFlippedY[i]];
    }
    const float us[4] = {upright ? u0 : u1, upright ? u0 : u1, upright ? u1 : u0, upright ? u1 : u0};
    const float vs[4] = {uprightY ? v1 : v0, uprightY ? v0 : v1, uprightY ? v1 : v0, uprightY ? v0 : v1};

    CEffectEnvironment& environment = CEffectEnvironment::Current();
    float px = 0.0f, py = 0.0f, rhw = 0.0f;
    g_renderer->ProjectVertex(position, view, px, py, rhw);
    const float angle = EffectRadians(s.angle / 2.8444444444444f);
    float z = g_renderer->GetSpriteScale(rhw);
    if (useOwnerScale)
        if (const CAbleToMakeEffect* owner = FindEffectOwner(ownerGid))
            z = ApplyOwnerBodyScale(*owner, z);
    const float c = std::cos(angle), sn = std::sin(angle);
    const bool wave = environment.IsScreenWaveHeld();
    Matrix turn;
    const bool rotate = rotation > 0.0f;
    if (rotate)
        turn.MakeRotateZ(EffectRadians(rotation));
    for (int i = 0; i < 4; ++i)
    {
        const float x = ((s.pos[0] - 320.0f) + cx[i] * c - cy[i] * sn) * z + anchorX;
        const float yOffset = ((s.pos[1] - 240.0f) + cy[i] * c + cx[i] * sn) * z;
        float y = wave ? 2.0f * py - anchorY - yOffset : yOffset + anchorY;
        Vec3f point{(x - px) * zoom + px, (y - py) * zoom + py, 0.0f};
        if (rotate)
        {
            const Vec3f turned = turn.TransformPoint({point.x - px, point.y - py, 0.0f});
            point = {turned.x + px, turned.y + py, 0.0f};
        }
        v[i].x = point.x + cornerOffsetX;
        v[i].y = point.y + cornerOffsetY - static_cast<float>(lift);
        v[i].u = us[i];
        v[i].v = vs[i];
    }

    const int textureIndex = static_cast<int>(std::clamp<int64_t>(WholePart(s.textureFrame), 0, 1 << 20));
    CTexture* texture = folder.empty() ? clip->GetTexture(layer, textureIndex)
                                       : clip->GetTextureInFolder(layer, textureIndex, folder.c_str());
    if (texture && texture->textureWidth > 0 && texture->textureHeight > 0)
    {
        const float uScale = static_cast<float>(texture->imageWidth) / static_cast<float>(texture->textureWidth);
        const float vScale = static_cast<float>(texture->imageHeight) / static_cast<float>(texture->textureHeight);
        for (int i = 0; i < 4; ++i)
        {
            v[i].u *= uScale;
            v[i].v *= vScale;
        }
    }
    const float depth = std::bit_cast<float>(kLayerDepthBits);
    const uint32_t colour = LowByte(alphaFactor * s.colour[3]) << 24 | LowByte(s.colour[0]) << 16 |
                            LowByte(s.colour[1]) << 8 | LowByte(s.colour[2]);
    for (int i = 0; i < 4; ++i)
    {
        v[i].specular = 0xFFFFFFFFu;
        v[i].z = depth;
        v[i].rhw = rhw - static_cast<float>(layer) * 0.00001f;
        v[i].diffuse = colour;
    }
    if (mirror)
    {
        std::swap(v[0].u, v[2].u);
        std::swap(v[0].v, v[2].v);
        std::swap(v[1].u, v[3].u);
        std::swap(v[1].v, v[3].v);
    }
    primitive->texture = texture;
    primitive->srcBlend = static_cast<uint32_t>(s.srcBlend);
    primitive->destBlend = static_cast<uint32_t>(s.destBlend);
    primitive->textureBlendMode = static_cast<uint32_t>(s.blendPreset);
    renderFlags |= kLayerBit;
    if (submit)
        submit(primitive, renderFlags);
}

void CEZ2STRParticle::FastForward(float fraction)
{
    if (!clip)
        return;
    const double count = static_cast<double>(clip->GetFrameCount()) * fraction;
    const int n = std::isfinite(count) ? static_cast<int>(std::clamp(count, -1.0, 100000.0)) : 0;
    for (int i = 0; i < n; ++i)
        Update(0.0f, -80.0f, 0.0f);
}
