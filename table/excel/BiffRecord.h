#pragma once

#include <cstdint>

namespace WExcel
{

// The record numbers of a BIFF8 workbook stream that the reader and the writer know.
// Every record is a 16-bit number and a 16-bit length followed by that many bytes.
namespace BiffRecord
{
constexpr uint16_t kFormula = 0x0006;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kFont = 0x0031;
constexpr uint16_t kWindow1 = 0x003D;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kMulRk = 0x00BD;
constexpr uint16_t kMulBlank = 0x00BE;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kBlank = 0x0201;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kLabel = 0x0204;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kWindow2 = 0x023E;
constexpr uint16_t kRk = 0x027E;
constexpr uint16_t kStyle = 0x0293;
constexpr uint16_t kBof = 0x0809;

// The longest record body; longer data goes on in CONTINUE records.
constexpr uint16_t kMaxBody = 8224;

// Substream kinds of a BOF record.
constexpr uint16_t kGlobalsStream = 0x0005;
constexpr uint16_t kWorksheetStream = 0x0010;
} // namespace BiffRecord

} // namespace WExcel
