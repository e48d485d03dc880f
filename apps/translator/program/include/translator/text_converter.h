// The converter host of saving: exports a pane's RTF through a Word-format
// text converter plug-in (platform/modules/converters.h, RtfToForeign32).
//
// The converter pulls RTF through a callback while the pane pushes it
// through its stream-out, so the converter runs on a worker thread and the
// calling (UI) thread streams the pane out. Blocks of at most
// kConverterBlockBytes pass through one transfer buffer in strict
// alternation: the worker asks for a block and waits; the UI thread fills
// the buffer and hands it over; a block of 0 bytes ends the RTF. The
// worker's progress is queued and handed to the caller's sink on the UI
// thread while that thread waits, so the sink never runs on the worker.
//
// The callback carries no context, so one export runs at a time in the
// process (a second caller waits for the first to end). An export ends only
// once the converter received the end block (or returned) and the worker
// was joined: nothing it uses is released before.
//
// A plug-in is loaded only when its path, links resolved, names a regular
// file inside one of the module locator's installation folders; the
// resolved file is the one loaded.
#pragma once

#include <cstdint>
#include <string>

#include "platform/modules/modules.h"
#include "translator/rich_pane.h"
#include "translator/status_sink.h"

struct ConverterBuffer;

namespace translator {

inline constexpr int kConverterBlockBytes = 4096;
// Results of ExportRtf besides 0 and the converter's own codes (16-bit,
// sign-extended), so the host's codes lie outside that range.
inline constexpr int kExportNoConverter = 2;
inline constexpr int kExportNoPane = 4;
inline constexpr int kExportStoppedEarly = 0x10000;  // the converter left RTF unread
inline constexpr int kExportStreamFailed = 0x10001;  // the pane could not stream its RTF
// The status text id of the worker's first progress code.
inline constexpr int kExportStatusTextId = 32513;

// The library file a converter path leads to, links resolved, when it is a
// regular file inside one of the installation folders; empty otherwise.
std::string ResolveConverterPath(const std::string& path);

class CTextConverter {
 public:
  // Loads the plug-in at `path` (see ResolveConverterPath) and calls its
  // InitConverter32 with `window` and `app_name` in upper case.
  CTextConverter(const std::string& path, intptr_t window, const std::string& app_name);
  ~CTextConverter();
  CTextConverter(const CTextConverter&) = delete;
  CTextConverter& operator=(const CTextConverter&) = delete;

  bool IsLoaded() const { return library_.IsLoaded(); }
  // The total of the export's progress (the pane's RTF size in bytes).
  void SetProgressRange(long range) { range_ = range; }

  // Exports the pane's RTF into `file_name` through the converter; progress
  // reaches `progress` (may be null) on this thread. 0 on success,
  // kExportNoConverter, kExportNoPane, the converter's nonzero result
  // (after it received the end block), kExportStoppedEarly when it returned
  // success without reading all the RTF, or kExportStreamFailed.
  int ExportRtf(IRichPane* pane, const std::string& file_name, IStatusSink* progress);

 private:
  using RtfToForeign = int16_t (*)(const ConverterBuffer*, void*, ConverterBuffer*,
                                   const ConverterBuffer*, int32_t (*)(int32_t, int32_t));

  platform::modules::Module library_;
  RtfToForeign rtf_to_foreign_ = nullptr;
  long range_ = 0;
};

}  // namespace translator
