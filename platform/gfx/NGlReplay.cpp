#include "platform/gfx/NGlReplay.h"

#include "platform/gfx/ND3DTypes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <string>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glcorearb.h>

extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace platform
{
namespace
{

// What the driver allocates for itself while it starts, compiles and draws stays its
// own until the process ends; the leak checker of a sanitised build is told to look away
// for those calls.
class DriverCalls
{
public:
    DriverCalls()
    {
        if (__lsan_disable)
            __lsan_disable();
    }
    ~DriverCalls()
    {
        if (__lsan_enable)
            __lsan_enable();
    }
    DriverCalls(const DriverCalls&) = delete;
    DriverCalls& operator=(const DriverCalls&) = delete;
};

// The GL entry points the replay calls, found through eglGetProcAddress.
#define VK_GL_FUNCTIONS(X)                                                                                       \
    X(PFNGLGETSTRINGPROC, GetString)                                                                             \
    X(PFNGLGETERRORPROC, GetError)                                                                               \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                                 \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                                               \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                                         \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                                               \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                                         \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                                                 \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                                   \
    X(PFNGLVIEWPORTPROC, Viewport)                                                                               \
    X(PFNGLSCISSORPROC, Scissor)                                                                                 \
    X(PFNGLENABLEPROC, Enable)                                                                                   \
    X(PFNGLDISABLEPROC, Disable)                                                                                 \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                           \
    X(PFNGLCLEARDEPTHPROC, ClearDepth)                                                                           \
    X(PFNGLCLEARPROC, Clear)                                                                                     \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                             \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                                             \
    X(PFNGLCOLORMASKPROC, ColorMask)                                                                             \
    X(PFNGLBLENDFUNCPROC, BlendFunc)                                                                             \
    X(PFNGLBLENDEQUATIONPROC, BlendEquation)                                                                     \
    X(PFNGLCULLFACEPROC, CullFace)                                                                               \
    X(PFNGLFRONTFACEPROC, FrontFace)                                                                             \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                         \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                                   \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                         \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                     \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                           \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                     \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                         \
    X(PFNGLGENSAMPLERSPROC, GenSamplers)                                                                         \
    X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                                                                   \
    X(PFNGLBINDSAMPLERPROC, BindSampler)                                                                         \
    X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)                                                             \
    X(PFNGLSAMPLERPARAMETERFVPROC, SamplerParameterfv)                                                           \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                           \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                     \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                           \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                           \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                                 \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                         \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                                 \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                                       \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                                       \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                     \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                               \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                     \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                         \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                             \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                           \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                             \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                             \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                           \
    X(PFNGLFINISHPROC, Finish)                                                                                   \
    X(PFNGLREADPIXELSPROC, ReadPixels)

struct Gl
{
#define VK_GL_MEMBER(type, name) type name = nullptr;
    VK_GL_FUNCTIONS(VK_GL_MEMBER)
#undef VK_GL_MEMBER
};

struct Egl
{
    PFNEGLGETPROCADDRESSPROC GetProcAddress = nullptr;
    PFNEGLGETPLATFORMDISPLAYEXTPROC GetPlatformDisplay = nullptr;
    PFNEGLINITIALIZEPROC Initialize = nullptr;
    PFNEGLTERMINATEPROC Terminate = nullptr;
    PFNEGLBINDAPIPROC BindAPI = nullptr;
    PFNEGLCHOOSECONFIGPROC ChooseConfig = nullptr;
    PFNEGLCREATECONTEXTPROC CreateContext = nullptr;
    PFNEGLDESTROYCONTEXTPROC DestroyContext = nullptr;
    PFNEGLMAKECURRENTPROC MakeCurrent = nullptr;
    PFNEGLGETERRORPROC GetError = nullptr;
};

std::string Hex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

GLenum CompareFunc(uint32_t func)
{
    return func >= D3DCMP_NEVER && func <= D3DCMP_ALWAYS ? GL_NEVER + (func - D3DCMP_NEVER) : GL_ALWAYS;
}

GLenum BlendFactorOf(uint32_t factor)
{
    switch (factor)
    {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA:
    case D3DBLEND_BOTHSRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
    case D3DBLEND_BOTHINVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
    }
}

GLenum BlendEquationOf(uint32_t op)
{
    switch (op)
    {
    case D3DBLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN: return GL_MIN;
    case D3DBLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
    }
}

GLenum PrimitiveOf(uint32_t type)
{
    switch (type)
    {
    case D3DPT_POINTLIST: return GL_POINTS;
    case D3DPT_LINELIST: return GL_LINES;
    case D3DPT_LINESTRIP: return GL_LINE_STRIP;
    case D3DPT_TRIANGLELIST: return GL_TRIANGLES;
    case D3DPT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_NONE;
    }
}

GLint AddressOf(uint32_t mode)
{
    switch (mode)
    {
    case D3DTADDRESS_WRAP: return GL_REPEAT;
    case D3DTADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    default: return GL_CLAMP_TO_EDGE;
    }
}

// GLSL for one argument of a stage.
std::string ArgText(uint32_t arg, int stage)
{
    std::string base;
    switch (arg & D3DTA_SELECTMASK)
    {
    case D3DTA_DIFFUSE: base = "diffuse"; break;
    case D3DTA_TEXTURE: base = "tex" + std::to_string(stage); break;
    case D3DTA_TFACTOR: base = "uFactor"; break;
    case D3DTA_SPECULAR: base = "specular"; break;
    default: base = "cur"; break;
    }
    if (arg & D3DTA_COMPLEMENT)
        base = "(vec4(1.0) - " + base + ")";
    if (arg & D3DTA_ALPHAREPLICATE)
        base = base + ".aaaa";
    return base;
}

// GLSL for one texture operation on arguments x and y (vec4 expressions).
std::string OpText(uint32_t op, const std::string& x, const std::string& y, int stage)
{
    const std::string tex = "tex" + std::to_string(stage);
    switch (op)
    {
    case D3DTOP_SELECTARG1: return x;
    case D3DTOP_SELECTARG2: return y;
    case D3DTOP_MODULATE: return x + " * " + y;
    case D3DTOP_MODULATE2X: return "min(2.0 * " + x + " * " + y + ", vec4(1.0))";
    case D3DTOP_MODULATE4X: return "min(4.0 * " + x + " * " + y + ", vec4(1.0))";
    case D3DTOP_ADD: return "min(" + x + " + " + y + ", vec4(1.0))";
    case D3DTOP_ADDSIGNED: return "clamp(" + x + " + " + y + " - 0.5, 0.0, 1.0)";
    case D3DTOP_ADDSIGNED2X: return "clamp(2.0 * (" + x + " + " + y + " - 0.5), 0.0, 1.0)";
    case D3DTOP_SUBTRACT: return "max(" + x + " - " + y + ", vec4(0.0))";
    case D3DTOP_ADDSMOOTH: return "min(" + x + " + " + y + " - " + x + " * " + y + ", vec4(1.0))";
    case D3DTOP_BLENDDIFFUSEALPHA: return "mix(" + y + ", " + x + ", diffuse.a)";
    case D3DTOP_BLENDTEXTUREALPHA: return "mix(" + y + ", " + x + ", " + tex + ".a)";
    case D3DTOP_BLENDFACTORALPHA: return "mix(" + y + ", " + x + ", uFactor.a)";
    case D3DTOP_BLENDCURRENTALPHA: return "mix(" + y + ", " + x + ", cur.a)";
    case D3DTOP_BLENDTEXTUREALPHAPM: return "min(" + x + " + " + y + " * (1.0 - " + tex + ".a), vec4(1.0))";
    case D3DTOP_MODULATEALPHA_ADDCOLOR: return "min(" + x + " + " + x + ".a * " + y + ", vec4(1.0))";
    default: return x;
    }
}

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec4 aCoords;
uniform vec2 uSize;
out vec4 vDiffuse;
out float vFog;
out vec4 vCoords;
void main()
{
    float w = aPosition.w > 0.0 ? 1.0 / aPosition.w : 1.0;
    // Pixel centres lie on whole coordinates. Rows run upwards here, so a horizontal
    // edge through a row of centres would take the row below it rather than the row
    // below it on screen: the picture is raised by the device's 1/256 of a pixel.
    vec2 ndc = vec2((aPosition.x + 0.5) / uSize.x * 2.0 - 1.0,
                    1.0 - (aPosition.y + 0.5 - 1.0 / 256.0) / uSize.y * 2.0);
    gl_Position = vec4(ndc * w, (aPosition.z * 2.0 - 1.0) * w, w);
    vDiffuse = aDiffuse;
    vFog = aSpecular.a;
    vCoords = aCoords;
}
)";

// What picks a fragment shader.
struct ShaderKey
{
    int stageCount = 0;
    uint32_t ops[2][6] = {};
    uint32_t coordSet[2] = {};
    bool textured[2] = {};
    uint32_t alphaFunc = 0; // 0: no alpha test
    int fog = 0;            // 0 none, 1 vertex, 2 table
    std::string Text() const
    {
        char text[256];
        std::snprintf(text, sizeof text, "%d %u %d %u %u %d %d %u %u %u %u %u %u %u %u %u %u %u %u", stageCount,
                      alphaFunc, fog, coordSet[0], coordSet[1], textured[0] ? 1 : 0, textured[1] ? 1 : 0, ops[0][0],
                      ops[0][1], ops[0][2], ops[0][3], ops[0][4], ops[0][5], ops[1][0], ops[1][1], ops[1][2],
                      ops[1][3], ops[1][4], ops[1][5]);
        return text;
    }
};

std::string FragmentShader(const ShaderKey& k)
{
    std::string s = "#version 330 core\n"
                    "in vec4 vDiffuse;\nin float vFog;\nin vec4 vCoords;\n"
                    "uniform sampler2D uTex0;\nuniform sampler2D uTex1;\nuniform vec4 uFactor;\n"
                    "uniform vec4 uFogColor;\nuniform vec2 uFogRange;\nuniform float uAlphaRef;\n"
                    "out vec4 oColor;\n"
                    "void main()\n{\n"
                    "    vec4 diffuse = vDiffuse;\n    vec4 specular = vec4(0.0, 0.0, 0.0, vFog);\n"
                    "    vec4 cur = diffuse;\n";
    for (int i = 0; i < k.stageCount; ++i)
    {
        const std::string n = std::to_string(i);
        const std::string coords = k.coordSet[i] ? "vCoords.yw" : "vCoords.xz";
        s += "    vec4 tex" + n + " = " + (k.textured[i] ? "texture(uTex" + n + ", " + coords + ")" : "vec4(1.0)") +
             ";\n";
        const uint32_t* o = k.ops[i];
        s += "    vec4 color" + n + " = " + OpText(o[0], ArgText(o[1], i), ArgText(o[2], i), i) + ";\n";
        if (o[3] == D3DTOP_DISABLE)
            s += "    cur = vec4(color" + n + ".rgb, cur.a);\n";
        else
        {
            const uint32_t aop = o[3] == D3DTOP_MODULATEALPHA_ADDCOLOR ? D3DTOP_SELECTARG1 : o[3];
            s += "    vec4 alpha" + n + " = " + OpText(aop, ArgText(o[4], i), ArgText(o[5], i), i) + ";\n";
            s += "    cur = vec4(color" + n + ".rgb, alpha" + n + ".a);\n";
        }
    }
    if (k.alphaFunc != 0)
    {
        static const char* const kTests[] = {"false", "a < ref", "a == ref", "a <= ref", "a > ref", "a != ref",
                                             "a >= ref", "true"};
        s += "    float a = floor(cur.a * 255.0 + 0.5), ref = uAlphaRef;\n";
        s += std::string("    if (!(") + kTests[k.alphaFunc - D3DCMP_NEVER] + "))\n        discard;\n";
    }
    if (k.fog == 1)
        s += "    cur.rgb = mix(uFogColor.rgb, cur.rgb, vFog);\n";
    else if (k.fog == 2)
        s += "    float range = uFogRange.y - uFogRange.x;\n"
             "    float f = range != 0.0 ? clamp((uFogRange.y - 1.0 / gl_FragCoord.w) / range, 0.0, 1.0) : 1.0;\n"
             "    cur.rgb = mix(uFogColor.rgb, cur.rgb, f);\n";
    s += "    oColor = cur;\n}\n";
    return s;
}

void SetColor(float (&out)[4], uint32_t argb)
{
    out[0] = static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
    out[1] = static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
    out[2] = static_cast<float>(argb & 0xFF) / 255.0f;
    out[3] = static_cast<float>(argb >> 24) / 255.0f;
}

} // namespace

struct NGlReplay::Impl
{
    void* library = nullptr;
    Egl egl;
    Gl gl;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0, colour = 0, depth = 0, vertexArray = 0, buffer = 0;
    std::vector<GLuint> textures, samplers, programs;
    int32_t width = 0, height = 0;
    bool opaque = false; // the device's target keeps no alpha

    struct Program
    {
        GLuint id;
        GLint factor, fogColor, fogRange, alphaRef;
    };
    std::vector<Program> programInfo;
    // One replayed command with everything worked out.
    struct Step
    {
        bool clear = false;
        GLbitfield clearMask = 0;
        float clearColor[4] = {};
        float clearDepth = 1.0f;
        int32_t box[4] = {}; // scissor: x, y (from the bottom), width, height
        GLenum primitive = GL_NONE;
        GLint first = 0;
        GLsizei count = 0;
        int program = 0;
        GLuint texture[2] = {}, sampler[2] = {};
        bool depthTest = false, depthWrite = false;
        GLenum depthFunc = GL_LESS;
        bool blend = false;
        GLenum srcBlend = GL_ONE, destBlend = GL_ZERO, equation = GL_FUNC_ADD;
        GLenum cull = GL_NONE;
        float factor[4] = {}, fogColor[4] = {};
        float fogStart = 0.0f, fogEnd = 1.0f, alphaRef = 0.0f;
    };
    std::vector<Step> steps;

    void Release()
    {
        if (context != EGL_NO_CONTEXT)
        {
            if (!textures.empty())
                gl.DeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
            if (!samplers.empty())
                gl.DeleteSamplers(static_cast<GLsizei>(samplers.size()), samplers.data());
            for (GLuint p : programs)
                gl.DeleteProgram(p);
            if (buffer)
                gl.DeleteBuffers(1, &buffer);
            if (vertexArray)
                gl.DeleteVertexArrays(1, &vertexArray);
            if (framebuffer)
                gl.DeleteFramebuffers(1, &framebuffer);
            GLuint renderbuffers[2] = {colour, depth};
            gl.DeleteRenderbuffers(2, renderbuffers);
        }
        textures.clear();
        samplers.clear();
        programs.clear();
        programInfo.clear();
        steps.clear();
        framebuffer = colour = depth = vertexArray = buffer = 0;
    }
};

NGlReplay::NGlReplay() : m_impl(std::make_unique<Impl>()) {}

NGlReplay::~NGlReplay()
{
    Close();
}

bool NGlReplay::IsOpen() const
{
    return m_impl->context != EGL_NO_CONTEXT;
}

bool NGlReplay::Open(int threads)
{
    Close();
    const DriverCalls driver;
    Impl& m = *m_impl;
    // A software driver, whatever else the machine has, and no thread of its own for a
    // shader cache on disk.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    if (threads >= 0)
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    if (!m.library)
        m.library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!m.library)
    {
        m_error = "libEGL.so.1 does not load";
        return false;
    }
    m.egl.GetProcAddress = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(m.library, "eglGetProcAddress"));
    if (!m.egl.GetProcAddress)
    {
        m_error = "libEGL has no eglGetProcAddress";
        return false;
    }
    auto egl = [&](const char* name) { return m.egl.GetProcAddress(name); };
    m.egl.GetPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(egl("eglGetPlatformDisplayEXT"));
    m.egl.Initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(egl("eglInitialize"));
    m.egl.Terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(egl("eglTerminate"));
    m.egl.BindAPI = reinterpret_cast<PFNEGLBINDAPIPROC>(egl("eglBindAPI"));
    m.egl.ChooseConfig = reinterpret_cast<PFNEGLCHOOSECONFIGPROC>(egl("eglChooseConfig"));
    m.egl.CreateContext = reinterpret_cast<PFNEGLCREATECONTEXTPROC>(egl("eglCreateContext"));
    m.egl.DestroyContext = reinterpret_cast<PFNEGLDESTROYCONTEXTPROC>(egl("eglDestroyContext"));
    m.egl.MakeCurrent = reinterpret_cast<PFNEGLMAKECURRENTPROC>(egl("eglMakeCurrent"));
    m.egl.GetError = reinterpret_cast<PFNEGLGETERRORPROC>(egl("eglGetError"));
    if (!m.egl.GetPlatformDisplay || !m.egl.Initialize || !m.egl.Terminate || !m.egl.BindAPI ||
        !m.egl.ChooseConfig || !m.egl.CreateContext || !m.egl.DestroyContext || !m.egl.MakeCurrent ||
        !m.egl.GetError)
    {
        m_error = "libEGL lacks the platform display or context calls";
        return false;
    }
    m.display = m.egl.GetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (m.display == EGL_NO_DISPLAY || !m.egl.Initialize(m.display, &major, &minor))
    {
        m_error = "no surfaceless EGL display (error " + Hex(static_cast<uint32_t>(m.egl.GetError())) + ")";
        m.display = EGL_NO_DISPLAY;
        return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    if (!m.egl.BindAPI(EGL_OPENGL_API) || !m.egl.ChooseConfig(m.display, configAttributes, &config, 1, &configs))
        configs = 0;
    m.context = m.egl.CreateContext(m.display, configs > 0 ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
    if (m.context == EGL_NO_CONTEXT || !m.egl.MakeCurrent(m.display, EGL_NO_SURFACE, EGL_NO_SURFACE, m.context))
    {
        m_error = "no OpenGL 3.3 core context (error " + Hex(static_cast<uint32_t>(m.egl.GetError())) + ")";
        Close();
        return false;
    }
    bool all = true;
#define VK_GL_LOAD(type, name)                                                                                   \
    m.gl.name = reinterpret_cast<type>(m.egl.GetProcAddress("gl" #name));                                        \
    all = all && m.gl.name != nullptr;
    VK_GL_FUNCTIONS(VK_GL_LOAD)
#undef VK_GL_LOAD
    if (!all)
    {
        m_error = "the OpenGL library lacks an entry point the replay needs";
        Close();
        return false;
    }
    const auto* renderer = reinterpret_cast<const char*>(m.gl.GetString(GL_RENDERER));
    m_renderer = renderer ? renderer : "";
    m_error.clear();
    return true;
}

void NGlReplay::Close()
{
    const DriverCalls driver;
    Impl& m = *m_impl;
    m.Release();
    if (m.context != EGL_NO_CONTEXT)
    {
        m.egl.MakeCurrent(m.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        m.egl.DestroyContext(m.display, m.context);
        m.context = EGL_NO_CONTEXT;
    }
    // Terminating lets the next Open start the driver afresh, with its thread count.
    if (m.display != EGL_NO_DISPLAY)
    {
        m.egl.Terminate(m.display);
        m.display = EGL_NO_DISPLAY;
    }
}

bool NGlReplay::Load(const NDrawCapture& capture)
{
    const DriverCalls driver;
    Impl& m = *m_impl;
    if (!IsOpen())
    {
        m_error = "not open";
        return false;
    }
    m.Release();
    m_skipped = 0;
    const Gl& gl = m.gl;
    m.width = capture.Width();
    m.height = capture.Height();
    m.opaque = capture.Format() != NPixelFormat::A8R8G8B8;
    if (m.width <= 0 || m.height <= 0)
    {
        m_error = "the capture drew nothing";
        return false;
    }

    // The target: 16-bit colour where the device's target is 16-bit, and float depth as
    // the device keeps it.
    gl.GenFramebuffers(1, &m.framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
    gl.GenRenderbuffers(1, &m.colour);
    gl.BindRenderbuffer(GL_RENDERBUFFER, m.colour);
    const bool wide = NPixel::BytesPerPixel(capture.Format()) == 4;
    gl.RenderbufferStorage(GL_RENDERBUFFER, wide ? GL_RGBA8 : GL_RGB565, m.width, m.height);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.colour);
    gl.GenRenderbuffers(1, &m.depth);
    gl.BindRenderbuffer(GL_RENDERBUFFER, m.depth);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, m.width, m.height);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.depth);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        m_error = "the framebuffer is incomplete";
        return false;
    }
    gl.Viewport(0, 0, m.width, m.height);

    // Textures, every level.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (const NDrawCapture::Texture& t : capture.Textures())
    {
        GLuint id = 0;
        gl.GenTextures(1, &id);
        gl.BindTexture(GL_TEXTURE_2D, id);
        for (size_t l = 0; l < t.levels.size(); ++l)
            gl.TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(l), GL_RGBA8, t.levels[l].width, t.levels[l].height, 0,
                          GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, t.levels[l].texels.data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(t.levels.size()) - 1);
        m.textures.push_back(id);
    }

    // Vertices, every draw's after the one before.
    std::vector<NRasterVertex> vertices;
    for (const NDrawCapture::Draw& d : capture.Draws())
        vertices.insert(vertices.end(), d.vertices.begin(), d.vertices.end());
    gl.GenVertexArrays(1, &m.vertexArray);
    gl.BindVertexArray(m.vertexArray);
    gl.GenBuffers(1, &m.buffer);
    gl.BindBuffer(GL_ARRAY_BUFFER, m.buffer);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(NRasterVertex)), vertices.data(),
                  GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(NRasterVertex);
    gl.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(NRasterVertex, x)));
    gl.VertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<const void*>(offsetof(NRasterVertex, diffuse)));
    gl.VertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<const void*>(offsetof(NRasterVertex, specular)));
    // u0 u1 v0 v1: the first set is .xz, the second .yw.
    gl.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(NRasterVertex, u)));
    for (GLuint a = 0; a < 4; ++a)
        gl.EnableVertexAttribArray(a);

    const GLuint vertexShader = gl.CreateShader(GL_VERTEX_SHADER);
    gl.ShaderSource(vertexShader, 1, &kVertexShader, nullptr);
    gl.CompileShader(vertexShader);
    auto compiled = [&](GLuint shader) {
        GLint ok = 0;
        gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok)
            return true;
        char log[1024] = {};
        gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        m_error = std::string("a shader does not compile: ") + log;
        return false;
    };
    if (!compiled(vertexShader))
    {
        gl.DeleteShader(vertexShader);
        return false;
    }

    std::map<std::string, int> programs;
    std::map<std::array<uint32_t, 5>, GLuint> samplers;
    auto program = [&](const ShaderKey& key) -> int {
        auto found = programs.find(key.Text());
        if (found != programs.end())
            return found->second;
        const std::string text = FragmentShader(key);
        const char* source = text.c_str();
        const GLuint fragment = gl.CreateShader(GL_FRAGMENT_SHADER);
        gl.ShaderSource(fragment, 1, &source, nullptr);
        gl.CompileShader(fragment);
        if (!compiled(fragment))
        {
            gl.DeleteShader(fragment);
            return -1;
        }
        const GLuint id = gl.CreateProgram();
        gl.AttachShader(id, vertexShader);
        gl.AttachShader(id, fragment);
        gl.LinkProgram(id);
        gl.DeleteShader(fragment);
        GLint ok = 0;
        gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok)
        {
            gl.DeleteProgram(id);
            m_error = "a program does not link";
            return -1;
        }
        m.programs.push_back(id);
        gl.UseProgram(id);
        gl.Uniform2f(gl.GetUniformLocation(id, "uSize"), static_cast<float>(m.width), static_cast<float>(m.height));
        gl.Uniform1i(gl.GetUniformLocation(id, "uTex0"), 0);
        gl.Uniform1i(gl.GetUniformLocation(id, "uTex1"), 1);
        m.programInfo.push_back({id, gl.GetUniformLocation(id, "uFactor"), gl.GetUniformLocation(id, "uFogColor"),
                                 gl.GetUniformLocation(id, "uFogRange"), gl.GetUniformLocation(id, "uAlphaRef")});
        const int index = static_cast<int>(m.programInfo.size()) - 1;
        programs.emplace(key.Text(), index);
        return index;
    };
    auto sampler = [&](const NRasterState::Stage& s) {
        const std::array<uint32_t, 5> key{s.addressU, s.addressV, s.borderColor, s.magFilter,
                                          s.minFilter | (s.mipFilter << 8)};
        auto found = samplers.find(key);
        if (found != samplers.end())
            return found->second;
        GLuint id = 0;
        gl.GenSamplers(1, &id);
        gl.SamplerParameteri(id, GL_TEXTURE_WRAP_S, AddressOf(s.addressU));
        gl.SamplerParameteri(id, GL_TEXTURE_WRAP_T, AddressOf(s.addressV));
        float border[4];
        SetColor(border, s.borderColor);
        gl.SamplerParameterfv(id, GL_TEXTURE_BORDER_COLOR, border);
        const bool magLinear = s.magFilter >= D3DTEXF_LINEAR, minLinear = s.minFilter >= D3DTEXF_LINEAR;
        gl.SamplerParameteri(id, GL_TEXTURE_MAG_FILTER, magLinear ? GL_LINEAR : GL_NEAREST);
        GLint min = minLinear ? GL_LINEAR : GL_NEAREST;
        if (s.mipFilter == D3DTEXF_POINT)
            min = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        else if (s.mipFilter >= D3DTEXF_LINEAR)
            min = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
        gl.SamplerParameteri(id, GL_TEXTURE_MIN_FILTER, min);
        m.samplers.push_back(id);
        samplers.emplace(key, id);
        return id;
    };
    // Scissor boxes count rows from the bottom.
    auto box = [&](const NRect& r, int32_t (&out)[4]) {
        const int32_t left = std::clamp(r.left, 0, m.width), right = std::clamp(r.right, 0, m.width);
        const int32_t top = std::clamp(r.top, 0, m.height), bottom = std::clamp(r.bottom, 0, m.height);
        out[0] = left;
        out[1] = m.height - std::max(top, bottom);
        out[2] = std::max(0, right - left);
        out[3] = std::max(0, bottom - top);
    };

    GLint first = 0;
    for (const NDrawCapture::Command& c : capture.Commands())
    {
        Impl::Step step;
        if (c.clear)
        {
            const NDrawCapture::Clear& cl = capture.Clears()[c.index];
            step.clear = true;
            step.clearMask = ((cl.flags & D3DCLEAR_TARGET) ? GL_COLOR_BUFFER_BIT : 0u) |
                             ((cl.flags & D3DCLEAR_ZBUFFER) ? GL_DEPTH_BUFFER_BIT : 0u);
            SetColor(step.clearColor, cl.argb);
            step.clearDepth = cl.z;
            box(cl.rect, step.box);
            m.steps.push_back(step);
            continue;
        }
        const NDrawCapture::Draw& d = capture.Draws()[c.index];
        const NRasterState& st = d.state;
        step.first = first;
        step.count = static_cast<GLsizei>(d.vertices.size());
        first += step.count;
        step.primitive = PrimitiveOf(d.primitiveType);
        if (step.primitive == GL_NONE || step.count == 0)
        {
            ++m_skipped;
            continue;
        }
        ShaderKey key;
        key.stageCount = std::min(st.stageCount, 2);
        for (int i = 0; i < key.stageCount; ++i)
        {
            const NRasterState::Stage& s = st.stages[i];
            const uint32_t ops[6] = {s.colorOp, s.colorArg1, s.colorArg2, s.alphaOp, s.alphaArg1, s.alphaArg2};
            std::copy(std::begin(ops), std::end(ops), key.ops[i]);
            key.coordSet[i] = s.texCoordIndex & 1;
            key.textured[i] = d.texture[i] >= 0;
            if (key.textured[i])
            {
                step.texture[i] = m.textures[static_cast<size_t>(d.texture[i])];
                step.sampler[i] = sampler(s);
            }
        }
        key.alphaFunc = st.alphaTest ? std::clamp<uint32_t>(st.alphaFunc, D3DCMP_NEVER, D3DCMP_ALWAYS) : 0;
        key.fog = !st.fog ? 0 : st.fogTableMode != D3DFOG_NONE ? 2 : 1;
        step.program = program(key);
        if (step.program < 0)
        {
            gl.DeleteShader(vertexShader);
            return false;
        }
        step.depthTest = st.zEnable;
        step.depthWrite = st.zEnable && st.zWrite;
        step.depthFunc = CompareFunc(st.zFunc);
        step.blend = st.blend;
        step.srcBlend = BlendFactorOf(st.srcBlend);
        step.destBlend = BlendFactorOf(st.srcBlend == D3DBLEND_BOTHSRCALPHA      ? D3DBLEND_INVSRCALPHA
                                       : st.srcBlend == D3DBLEND_BOTHINVSRCALPHA ? D3DBLEND_SRCALPHA
                                                                                 : st.destBlend);
        step.equation = BlendEquationOf(st.blendOp);
        // The picture stands upright in the framebuffer too, so a triangle turns the same
        // way there: with counter-clockwise front faces, clockwise ones are the back.
        step.cull = st.cullMode == D3DCULL_CW ? GL_BACK : st.cullMode == D3DCULL_CCW ? GL_FRONT : GL_NONE;
        SetColor(step.factor, st.textureFactor);
        SetColor(step.fogColor, st.fogColor);
        step.fogStart = st.fogStart;
        step.fogEnd = st.fogEnd;
        step.alphaRef = static_cast<float>(st.alphaRef & 0xFF);
        box(st.viewport, step.box);
        m.steps.push_back(step);
    }
    gl.DeleteShader(vertexShader);
    gl.Enable(GL_SCISSOR_TEST);
    gl.FrontFace(GL_CCW);
    if (gl.GetError() != GL_NO_ERROR)
    {
        m_error = "the driver refused a part of the frame";
        return false;
    }
    return true;
}

void NGlReplay::DrawFrame()
{
    const DriverCalls driver;
    Impl& m = *m_impl;
    if (!IsOpen() || m.steps.empty())
        return;
    const Gl& gl = m.gl;
    // Only what changes from one draw to the next is set, as a renderer keeping the
    // driver's state would.
    const Impl::Step* last = nullptr;
    int program = -1;
    bool depthTest = false, depthWrite = true, blend = false;
    GLenum cull = GL_NONE;
    gl.Disable(GL_DEPTH_TEST);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    gl.Disable(GL_CULL_FACE);
    for (const Impl::Step& s : m.steps)
    {
        if (!last || std::memcmp(last->box, s.box, sizeof s.box) != 0)
            gl.Scissor(s.box[0], s.box[1], s.box[2], s.box[3]);
        if (s.clear)
        {
            if (s.clearMask & GL_DEPTH_BUFFER_BIT && !depthWrite)
                gl.DepthMask(GL_TRUE), depthWrite = true;
            gl.ClearColor(s.clearColor[0], s.clearColor[1], s.clearColor[2], s.clearColor[3]);
            gl.ClearDepth(s.clearDepth);
            gl.Clear(s.clearMask);
            last = &s;
            continue;
        }
        if (s.program != program)
        {
            program = s.program;
            gl.UseProgram(m.programInfo[static_cast<size_t>(program)].id);
        }
        const Impl::Program& p = m.programInfo[static_cast<size_t>(program)];
        gl.Uniform4f(p.factor, s.factor[0], s.factor[1], s.factor[2], s.factor[3]);
        gl.Uniform4f(p.fogColor, s.fogColor[0], s.fogColor[1], s.fogColor[2], s.fogColor[3]);
        gl.Uniform2f(p.fogRange, s.fogStart, s.fogEnd);
        gl.Uniform1f(p.alphaRef, s.alphaRef);
        for (GLuint i = 0; i < 2; ++i)
            if (s.texture[i] && (!last || last->texture[i] != s.texture[i] || last->sampler[i] != s.sampler[i]))
            {
                gl.ActiveTexture(GL_TEXTURE0 + i);
                gl.BindTexture(GL_TEXTURE_2D, s.texture[i]);
                gl.BindSampler(i, s.sampler[i]);
            }
        if (s.depthTest != depthTest)
            (depthTest = s.depthTest) ? gl.Enable(GL_DEPTH_TEST) : gl.Disable(GL_DEPTH_TEST);
        if (s.depthTest)
            gl.DepthFunc(s.depthFunc);
        if (s.depthWrite != depthWrite)
            gl.DepthMask((depthWrite = s.depthWrite) ? GL_TRUE : GL_FALSE);
        if (s.blend != blend)
            (blend = s.blend) ? gl.Enable(GL_BLEND) : gl.Disable(GL_BLEND);
        if (s.blend)
        {
            gl.BlendFunc(s.srcBlend, s.destBlend);
            gl.BlendEquation(s.equation);
        }
        if (s.cull != cull)
        {
            if (s.cull == GL_NONE)
                gl.Disable(GL_CULL_FACE);
            else
            {
                if (cull == GL_NONE)
                    gl.Enable(GL_CULL_FACE);
                gl.CullFace(s.cull);
            }
            cull = s.cull;
        }
        gl.DrawArrays(s.primitive, s.first, s.count);
        last = &s;
    }
    gl.Finish();
}

std::vector<uint32_t> NGlReplay::ReadFrame() const
{
    const Impl& m = *m_impl;
    std::vector<uint32_t> out;
    if (!IsOpen() || m.width <= 0 || m.height <= 0)
        return out;
    std::vector<uint32_t> rows(static_cast<size_t>(m.width) * static_cast<size_t>(m.height));
    m.gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    m.gl.ReadPixels(0, 0, m.width, m.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    out.resize(rows.size());
    const size_t w = static_cast<size_t>(m.width);
    for (int32_t y = 0; y < m.height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(m.height - 1 - y) * w, w, out.data() + static_cast<size_t>(y) * w);
    // A target without alpha reads back opaque, as the device's does.
    if (m.opaque)
        for (uint32_t& pixel : out)
            pixel |= 0xFF000000u;
    return out;
}

} // namespace platform
