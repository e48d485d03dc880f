#include "translator/text_converter.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/modules/converters.h"
#include "platform/modules/locator.h"
#include "platform/text/case_table.h"

namespace translator {

namespace {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The hand-over between the UI thread and the worker of the one export
// running in the process. Every member is guarded by `lock`; the transfer
// buffer is written by the UI thread only while `full` is false and `free`
// was taken, and read by the converter only after `full` was set.
struct Exchange {
  std::mutex lock;
  std::condition_variable changed;
  bool free = false;      // the worker wants the next block
  bool full = false;      // a block waits in the buffer
  bool finished = false;  // the converter returned; the worker's result is set
  bool end_taken = false; // the converter received the end block
  int32_t count = 0;      // bytes of the block in the buffer
  long total = 0;         // bytes the pane has delivered
  int16_t result = 0;
  std::vector<char> buffer = std::vector<char>(kConverterBlockBytes, '\0');
  std::deque<std::pair<StatusCode, std::int64_t>> progress;  // for the UI thread
  bool reports = false;   // a sink wants progress
};

std::mutex g_export_running;     // held for an export's whole duration
Exchange* g_exchange = nullptr;  // the running export's, set while it runs

void Report(Exchange& x, StatusCode code, std::int64_t value) {
  if (x.reports) x.progress.emplace_back(code, value);
}

// The converter's pull callback, on the worker.
int32_t RtfIn(int32_t /*flags*/, int32_t /*percent*/) {
  Exchange& x = *g_exchange;
  std::unique_lock lock(x.lock);
  x.free = true;
  x.changed.notify_all();
  x.changed.wait(lock, [&] { return x.full; });
  x.full = false;
  const int32_t n = x.count;
  if (n == 0) x.end_taken = true;
  Report(x, StatusCode::kPos, x.total);
  x.changed.notify_all();
  return n;
}

// Waits until `done` holds, handing queued progress to `sink` meanwhile
// (outside the lock, so the sink may take its time).
template <class Done>
void WaitDelivering(Exchange& x, std::unique_lock<std::mutex>& lock, IStatusSink* sink, Done done) {
  for (;;) {
    while (!x.progress.empty()) {
      const auto [code, value] = x.progress.front();
      x.progress.pop_front();
      lock.unlock();
      if (sink) sink->Status(code, value);
      lock.lock();
    }
    if (done()) return;
    x.changed.wait(lock);
  }
}

}  // namespace

std::string ResolveConverterPath(const std::string& path) {
  struct stat st{};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  const std::string resolved = RealPath(path);
  const size_t slash = resolved.rfind('/');
  if (slash == std::string::npos) return {};
  const std::string folder = resolved.substr(0, std::max<size_t>(slash, 1));
  for (const std::string& installed : platform::modules::InstallationFolders()) {
    if (RealPath(installed) == folder) return resolved;
  }
  return {};
}

CTextConverter::CTextConverter(const std::string& path, intptr_t window,
                               const std::string& app_name) {
  const std::string resolved = ResolveConverterPath(path);
  if (resolved.empty()) return;
  library_ = platform::modules::Module::LoadFile(resolved);
  if (!library_.IsLoaded()) return;
  rtf_to_foreign_ = reinterpret_cast<RtfToForeign>(library_.Find("RtfToForeign32"));
  if (auto init = reinterpret_cast<QobInitConverter32Fn>(library_.Find("InitConverter32"))) {
    const std::string upper = platform::text::ToUpper(app_name);
    init(window, upper.c_str());
  }
}

// ExportRtf joins its worker before it returns, so nothing runs here.
CTextConverter::~CTextConverter() = default;

int CTextConverter::ExportRtf(IRichPane* pane, const std::string& file_name, IStatusSink* progress) {
  if (!IsLoaded()) return kExportNoConverter;
  if (!pane) return kExportNoPane;
  std::lock_guard running(g_export_running);

  Exchange x;
  x.reports = progress != nullptr;
  g_exchange = &x;
  // The converter's texts: the name in a zero-filled block of twice its
  // length plus one, an empty class name.
  std::vector<char> name(file_name.size() * 2 + 1, '\0');
  std::copy(file_name.begin(), file_name.end(), name.begin());
  std::vector<char> class_name(1, '\0');
  const long range = range_;
  const RtfToForeign convert = rtf_to_foreign_;

  std::thread worker([&x, &name, &class_name, range, convert] {
    {
      std::lock_guard lock(x.lock);
      Report(x, StatusCode::kTextId, kExportStatusTextId);
      Report(x, StatusCode::kRange, range);
      x.changed.notify_all();
    }
    const ConverterBuffer file{name.data(), static_cast<int32_t>(name.size())};
    ConverterBuffer transfer{x.buffer.data(), kConverterBlockBytes};
    const ConverterBuffer cls{class_name.data(), static_cast<int32_t>(class_name.size())};
    const int16_t result = convert ? convert(&file, nullptr, &transfer, &cls, RtfIn) : 1;
    std::lock_guard lock(x.lock);
    Report(x, StatusCode::kPos, range);
    x.result = result;
    x.finished = true;
    Report(x, StatusCode::kEnd, 0);
    x.changed.notify_all();
  });

  bool cut = false;  // the converter returned while RTF remained
  std::unique_lock lock(x.lock, std::defer_lock);
  const int streamed = pane->StreamOut(StreamFormat::kRtf, [&](const char* data, long size) {
    lock.lock();
    x.total += size;
    while (size > 0) {
      WaitDelivering(x, lock, progress, [&] { return x.free || x.finished; });
      if (x.finished) {
        cut = true;
        break;
      }
      x.free = false;
      const long block = std::min<long>(size, kConverterBlockBytes);
      std::memcpy(x.buffer.data(), data, static_cast<size_t>(block));
      data += block;
      size -= block;
      x.count = static_cast<int32_t>(block);
      x.full = true;
      x.changed.notify_all();
    }
    lock.unlock();
    return !cut;
  });

  // The end block, then the converter's return.
  lock.lock();
  WaitDelivering(x, lock, progress, [&] { return x.free || x.finished; });
  if (!x.finished) {
    x.free = false;
    x.count = 0;
    x.full = true;
    x.changed.notify_all();
  }
  WaitDelivering(x, lock, progress, [&] { return x.finished; });
  lock.unlock();
  worker.join();
  lock.lock();
  WaitDelivering(x, lock, progress, [] { return true; });
  g_exchange = nullptr;

  // The converter's final word counts; a success that left RTF unread or
  // never saw the end is a truncated file, not a success.
  if (x.result != 0) return x.result;
  if (cut || !x.end_taken) return kExportStoppedEarly;
  if (streamed != kStreamOk) return kExportStreamFailed;
  return 0;
}

}  // namespace translator
