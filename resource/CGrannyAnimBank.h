#pragma once

#include "resource/CGrannyModelBinding.h"
#include "resource/IGrannyRuntime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The process-wide cache of skinned-model animations, by model number (0 to 9) and
// animation slot (0 the model file itself, 1 "move", 2 "attack", 3 "dead", 4 "damage").
// An animation, once loaded, stays for the whole run. For the file it loaded last the bank
// also keeps a binding of that file's first model.
class CGrannyAnimBank
{
public:
    static constexpr int kRows = 100;
    static constexpr int kSlots = 20;
    static constexpr int kMaxModelNumber = 9;
    static constexpr int kMaxSlot = 4;

    // The job name of a job id (any sex); installed by the session once its tables load.
    using JobNameSource = std::function<std::string(int job)>;

    static CGrannyAnimBank& Instance();

    CGrannyAnimBank() = default;
    ~CGrannyAnimBank();
    CGrannyAnimBank(const CGrannyAnimBank&) = delete;
    CGrannyAnimBank& operator=(const CGrannyAnimBank&) = delete;

    // The job whose name names the base model file of a model number; 0 outside 0 to 9.
    static int JobOfModelNumber(int modelNumber);
    // The file an animation slot comes from: the job's model under "model\3dmob\" for
    // slot 0, "model\3dmob_bone\<number>_<slot name>.gr2" otherwise. Empty outside the
    // model numbers and slots in use, or when the job has no name.
    std::string PathFor(int modelNumber, int slot) const;

    void SetJobNameSource(JobNameSource source);
    bool HasJobNameSource() const { return static_cast<bool>(m_jobNames); }

    // The stored animation of a slot; null when empty or outside the table.
    GrannyHandle Get(int modelNumber, int slot) const;
    // Loads one animation file into the slot (and binds the file's first model).
    bool LoadAnimation(const std::string& path, int modelNumber, int slot);
    // The only animation of the file path (up to its first '.') + suffix + ".gr2".
    GrannyHandle LoadSingleAnimation(const std::string& path, const std::string& suffix);

    const std::string& GetLastPath() const { return m_path; }
    int32_t GetLargestBones() const { return m_largestBones; }
    int32_t GetLargestDeformBytes() const { return m_largestDeformBytes; }
    int32_t GetDeformFlag() const { return m_deformFlag; }

    // Opens a model file and hands it whole to the runtime; shows why when it cannot
    // ("Cannot find File : ", "Unable to load file .gr2 ...") and answers null.
    static GrannyHandle ReadFile(const std::string& name);
    // Frees the sections of a loaded file that drawing does not need.
    static void FreeLoadSections(GrannyHandle file);

    // Drops every animation and the binding; for tests and shutdown.
    void Clear();

private:
    std::array<std::array<GrannyHandle, kSlots>, kRows> m_table{};
    JobNameSource m_jobNames;
    GrannyHandle m_file = nullptr;
    std::vector<GrannyHandle> m_animationFiles; // the files the stored animations live in
    std::unique_ptr<CGrannyModelBinding> m_binding;
    GrannyHandle m_localPose = nullptr;
    IGrannyRuntime* m_runtime = nullptr; // the runtime that made the handles above
    std::string m_path;
    int32_t m_textureCount = 0;
    int32_t m_modelCount = 0;
    int32_t m_largestBones = 0;
    int32_t m_largestDeformBytes = 0;
    int32_t m_deformFlag = 0;
};
