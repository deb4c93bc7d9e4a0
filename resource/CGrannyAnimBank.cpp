#include "resource/CGrannyAnimBank.h"

#include "foundation/file/CFile.h"
#include "foundation/file/DataPath.h"
#include "foundation/shell/ErrorBox.h"

#include <cstdio>

namespace
{

const char* const kSlotNames[] = {"stand", "move", "attack", "dead", "damage"};
const int kJobs[] = {1288, 722, 1324, 1000, 1000, 1000, 1000, 1286, 1285, 1287};

bool InTable(int modelNumber, int slot)
{
    return modelNumber >= 0 && modelNumber <= CGrannyAnimBank::kMaxModelNumber && slot >= 0 &&
           slot <= CGrannyAnimBank::kMaxSlot;
}

} // namespace

CGrannyAnimBank& CGrannyAnimBank::Instance()
{
    static CGrannyAnimBank bank;
    return bank;
}

CGrannyAnimBank::~CGrannyAnimBank()
{
    // The runtime may be gone at exit; its handles go with the process.
    if (m_binding)
        m_binding->Abandon();
}

int CGrannyAnimBank::JobOfModelNumber(int modelNumber)
{
    return modelNumber >= 0 && modelNumber <= kMaxModelNumber ? kJobs[modelNumber] : 0;
}

void CGrannyAnimBank::SetJobNameSource(JobNameSource source)
{
    m_jobNames = std::move(source);
}

std::string CGrannyAnimBank::PathFor(int modelNumber, int slot) const
{
    if (!InTable(modelNumber, slot))
        return {};
    if (slot == 0)
    {
        std::string job = m_jobNames ? m_jobNames(JobOfModelNumber(modelNumber)) : std::string();
        if (job.empty())
            return {};
        // Job names are given without the extension the model file has.
        if (job.find('.') == std::string::npos)
            job += ".gr2";
        return "model\\3dmob\\" + job;
    }
    char path[64];
    std::snprintf(path, sizeof path, "model\\3dmob_bone\\%d_%s.gr2", modelNumber, kSlotNames[slot]);
    return path;
}

GrannyHandle CGrannyAnimBank::Get(int modelNumber, int slot) const
{
    if (modelNumber < 0 || modelNumber >= kRows || slot < 0 || slot >= kSlots)
        return nullptr;
    return m_table[static_cast<size_t>(modelNumber)][static_cast<size_t>(slot)];
}

GrannyHandle CGrannyAnimBank::ReadFile(const std::string& name)
{
    CFile file;
    if (!file.Open(name.c_str(), CFile::kModeRead))
    {
        ShowErrorBox(("Cannot find File : " + name).c_str());
        return nullptr;
    }
    GrannyHandle loaded = IGrannyRuntime::Current().ReadEntireFileFromMemory(file.GetSize(), file.GetBuffer());
    file.Close();
    if (!loaded)
        ShowErrorBox("Unable to load file .gr2 (C3dGrannyModelRes :: Load)");
    return loaded;
}

void CGrannyAnimBank::FreeLoadSections(GrannyHandle file)
{
    for (int32_t section : {1, 2, 4, 5})
        IGrannyRuntime::Current().FreeFileSection(file, section);
}

bool CGrannyAnimBank::LoadAnimation(const std::string& path, int modelNumber, int slot)
{
    IGrannyRuntime& rt = IGrannyRuntime::Current();
    if (!rt.IsAvailable())
        return false;
    if (!rt.VersionsMatch(2, 1, 0, 5))
    {
        ShowErrorBox("doesn't match the .h file used during compilation");
        return false;
    }
    // A slot outside the table would be written past it.
    if (!InTable(modelNumber, slot))
        return false;
    m_largestBones = 0;
    m_largestDeformBytes = 0;
    m_textureCount = 0;
    m_deformFlag = 0;
    GrannyHandle file = ReadFile(path);
    if (!file)
        return false;
    GrannyFileInfo info;
    if (!rt.GetFileInfo(file, info))
    {
        ShowErrorBox("Unable to access file data .gr2");
        FreeLoadSections(file);
        return false;
    }
    m_path = path;
    m_textureCount = static_cast<int32_t>(info.textures.size());
    m_modelCount = static_cast<int32_t>(info.models.size());
    if (m_binding)
        m_binding->Free();
    if (m_localPose)
        rt.FreeLocalPose(m_localPose);
    m_localPose = nullptr;
    if (m_file)
        rt.FreeFile(m_file);
    m_file = file;
    m_runtime = &rt;
    if (!info.models.empty())
    {
        if (!m_binding)
            m_binding = std::make_unique<CGrannyModelBinding>();
        CGrannyModelBinding::lcSizes sizes;
        m_binding->Bind(info.models[0], nullptr, sizes);
        m_largestBones = sizes.largestBones;
        m_largestDeformBytes = sizes.largestDeformBytes;
    }
    if (!info.animations.empty())
    {
        GrannyHandle animation = LoadSingleAnimation(path, "");
        if (!animation)
            return false;
        m_table[static_cast<size_t>(modelNumber)][static_cast<size_t>(slot)] = animation;
    }
    m_localPose = rt.NewLocalPose(m_largestBones);
    m_deformFlag = m_largestDeformBytes != 0 ? 4 : 0;
    FreeLoadSections(file);
    return true;
}

GrannyHandle CGrannyAnimBank::LoadSingleAnimation(const std::string& path, const std::string& suffix)
{
    const std::string name = path.substr(0, path.find('.')) + suffix + ".gr2";
    IGrannyRuntime& rt = IGrannyRuntime::Current();
    GrannyHandle file = ReadFile(name);
    if (!file)
        return nullptr;
    GrannyFileInfo info;
    if (m_binding && m_binding->GetInstance() && rt.GetFileInfo(file, info) && info.animations.size() == 1)
    {
        m_animationFiles.push_back(file);
        return info.animations[0];
    }
    ShowErrorBox("This sample only supports single-animation files");
    rt.FreeFile(file);
    return nullptr;
}

void CGrannyAnimBank::Clear()
{
    IGrannyRuntime& rt = m_runtime ? *m_runtime : IGrannyRuntime::Current();
    for (auto& row : m_table)
        row.fill(nullptr);
    if (m_binding)
        m_binding->Free();
    if (m_localPose)
        rt.FreeLocalPose(m_localPose);
    for (GrannyHandle file : m_animationFiles)
        rt.FreeFile(file);
    m_animationFiles.clear();
    if (m_file)
        rt.FreeFile(m_file);
    m_file = nullptr;
    m_localPose = nullptr;
    m_runtime = nullptr;
    m_path.clear();
    m_largestBones = m_largestDeformBytes = m_deformFlag = m_textureCount = m_modelCount = 0;
}
