// The line loop over several threads: one reads and prepares batches of
// lines, the translating threads take them in turn, each with its session,
// and the calling thread writes them back in input order.
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "line_steps.h"

namespace qob::tools::internal {
namespace {

// Small enough that the threads share the work evenly and the first
// translations come out soon, large enough that handing a batch over costs
// little beside translating it.
constexpr size_t kBatchLines = 32;
constexpr size_t kBatchBytes = size_t{64} << 10;
// Batches in flight per translating thread: the threads never wait for the
// reader, and a slow batch at the front keeps the others busy for a while.
constexpr size_t kBatchesPerThread = 4;

struct Batch {
  std::vector<PreparedLine> lines;
  std::string stop_message;  // after the lines: a too-long line ended the run
  bool last = false;         // nothing follows
  bool translated = false;
};

// The batches between the reader, the translating threads and the writer.
class BatchQueue {
 public:
  explicit BatchQueue(size_t window) : window_(window) {}

  // Waits for room in the window; false when the run is stopping.
  bool Submit(std::shared_ptr<Batch> batch) {
    std::unique_lock<std::mutex> lock(mu_);
    room_.wait(lock, [&] { return stopping_ || in_order_.size() < window_; });
    if (stopping_) return false;
    in_order_.push_back(batch);
    to_translate_.push_back(std::move(batch));
    work_.notify_one();
    return true;
  }

  // The next batch to translate; null when the run is stopping.
  std::shared_ptr<Batch> NextToTranslate() {
    std::unique_lock<std::mutex> lock(mu_);
    work_.wait(lock, [&] { return stopping_ || !to_translate_.empty(); });
    if (stopping_) return nullptr;
    std::shared_ptr<Batch> batch = std::move(to_translate_.front());
    to_translate_.pop_front();
    return batch;
  }

  void Translated(Batch& batch) {
    std::lock_guard<std::mutex> lock(mu_);
    batch.translated = true;
    translated_.notify_one();
  }

  // The first batch not yet written once it is translated, taken out of the
  // window; null when the run is stopping. `before_waiting` runs (unlocked)
  // when that batch is not ready yet.
  template <typename BeforeWaiting>
  std::shared_ptr<Batch> NextToWrite(BeforeWaiting before_waiting) {
    std::unique_lock<std::mutex> lock(mu_);
    if (!Ready()) {
      lock.unlock();
      before_waiting();
      lock.lock();
      translated_.wait(lock, [&] { return Ready(); });
    }
    if (stopping_) return nullptr;
    std::shared_ptr<Batch> batch = std::move(in_order_.front());
    in_order_.pop_front();
    room_.notify_one();
    return batch;
  }

  // Ends the run for every thread; the first failure given is kept.
  void Stop(std::exception_ptr failure = nullptr) {
    std::lock_guard<std::mutex> lock(mu_);
    if (failure && !failure_) failure_ = failure;
    stopping_ = true;
    room_.notify_all();
    work_.notify_all();
    translated_.notify_all();
  }

  std::exception_ptr Failure() {
    std::lock_guard<std::mutex> lock(mu_);
    return failure_;
  }

 private:
  bool Ready() const { return stopping_ || (!in_order_.empty() && in_order_.front()->translated); }

  const size_t window_;
  std::mutex mu_;
  std::condition_variable room_, work_, translated_;
  std::deque<std::shared_ptr<Batch>> in_order_;      // submitted, not yet written
  std::deque<std::shared_ptr<Batch>> to_translate_;  // submitted, not yet taken
  bool stopping_ = false;
  std::exception_ptr failure_;
};

void TranslateBatches(TranslationSession* session, const LineThreads& threads, BatchQueue& queue);

// The translating threads: the caller's session's first, then one more each
// time the input has shown another share of work worth a session's opening,
// up to the count asked for. Started by the reader thread, joined by the
// caller's once the reader has ended.
class Translators {
 public:
  Translators(const LineThreads& threads, BatchQueue& queue, const LineRun& at_start)
      : threads_(threads),
        queue_(queue),
        count_(std::min(threads.count, kMaxLineThreads)),
        lines_at_start_(at_start.lines),
        words_at_start_(at_start.words) {
    started_.reserve(count_);
  }

  void StartFirst(TranslationSession& session) {
    started_.emplace_back(TranslateBatches, &session, std::cref(threads_), std::ref(queue_));
  }

  // Starts the threads that `run`, the counts so far, has made worth it.
  void Grow(const LineRun& run) {
    while (started_.size() < count_) {
      const size_t shares = std::max((run.lines - lines_at_start_) / kLinesBeforeThreads,
                                     (run.words - words_at_start_) / kWordsBeforeThreads);
      // The first extra thread at once: the input has shown itself large.
      if (started_.size() > shares + 1) return;
      try {
        started_.emplace_back(TranslateBatches, nullptr, std::cref(threads_), std::ref(queue_));
      } catch (const std::system_error&) {
        // The threads there are translate everything.
        count_ = started_.size();
      }
    }
  }

  void JoinAll() {
    for (std::thread& t : started_) t.join();
    started_.clear();
  }

 private:
  const LineThreads& threads_;
  BatchQueue& queue_;
  size_t count_;
  const size_t lines_at_start_, words_at_start_;
  std::vector<std::thread> started_;
};

void ReadBatches(std::istream& in, LineRun& run, BatchQueue& queue, Translators& translators) {
  try {
    for (;;) {
      translators.Grow(run);
      auto batch = std::make_shared<Batch>();
      size_t bytes = 0;
      while (batch->lines.size() < kBatchLines && bytes < kBatchBytes) {
        PreparedLine line;
        if (ReadLine(in, run, line, batch->stop_message) != ReadResult::kLine) {
          batch->last = true;
          break;
        }
        bytes += line.text.text.size();
        batch->lines.push_back(std::move(line));
        // Lines that arrive slowly (typed, or from a slow program) are not
        // held back waiting for a full batch.
        if (in.rdbuf()->in_avail() <= 0) break;
      }
      const bool last = batch->last;
      if (!queue.Submit(std::move(batch)) || last) return;
    }
  } catch (...) {
    queue.Stop(std::current_exception());
  }
}

void TranslateBatches(TranslationSession* session, const LineThreads& threads, BatchQueue& queue) {
  try {
    std::unique_ptr<TranslationSession> own;
    if (!session) {
      own = threads.open_session();
      session = own.get();
      // The other threads do the work without this one.
      if (!session) return;
    }
    while (std::shared_ptr<Batch> batch = queue.NextToTranslate()) {
      for (PreparedLine& line : batch->lines) TranslateLine(*session, line);
      queue.Translated(*batch);
    }
  } catch (...) {
    queue.Stop(std::current_exception());
  }
}

}  // namespace

bool TranslateRestOnThreads(std::istream& in, TranslationSession& session, std::ostream& out,
                            std::ostream& messages, const LineThreads& threads, LineRun& run) {
  BatchQueue queue(std::min(threads.count, kMaxLineThreads) * kBatchesPerThread);
  // Reading flushes the stream tied to the input (std::cout to std::cin),
  // which the writing thread owns now: it flushes its output itself.
  struct Threads {
    Threads(BatchQueue& q, std::istream& i, Translators& t)
        : queue(q), in(i), translators(t), tied(i.tie(nullptr)) {}
    // Also when a thread cannot start: none outlives the call.
    ~Threads() {
      queue.Stop();
      if (reader.joinable()) reader.join();
      translators.JoinAll();
      in.tie(tied);
    }
    BatchQueue& queue;
    std::istream& in;
    Translators& translators;
    std::ostream* const tied;
    std::thread reader;
  };
  Translators translators(threads, queue, run);
  Threads running(queue, in, translators);
  try {
    translators.StartFirst(session);
    running.reader = std::thread(ReadBatches, std::ref(in), std::ref(run), std::ref(queue),
                                 std::ref(translators));
  } catch (const std::system_error&) {
    // Nothing has been read yet: the caller goes on without threads.
    return false;
  }

  const auto flush = [&] {
    out.flush();
    messages.flush();
  };
  while (std::shared_ptr<Batch> batch = queue.NextToWrite(flush)) {
    for (const PreparedLine& line : batch->lines) WriteLine(line, out, messages);
    if (!batch->stop_message.empty()) messages << batch->stop_message;
    if (batch->last) break;
  }
  queue.Stop();
  if (std::exception_ptr failure = queue.Failure()) std::rethrow_exception(failure);
  return true;
}

}  // namespace qob::tools::internal
