#include "platform/archive/archive.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/codec.h"

namespace platform::archive {
namespace {

constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigObjectTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000u;
// Objects nest through ReadObject; a hostile archive must not exhaust the
// stack, so nesting deeper than this fails.
constexpr int kMaxDepth = 256;
// Longest class name accepted when reading.
constexpr uint16_t kMaxClassName = 255;

thread_local int t_depth = 0;

// The elements of an array after its first are references to a class read
// before. When the next two bytes, at hand in `stream`, are such a
// reference to `cls` (as `class_at` numbers classes), takes them and
// answers true; the caller then goes on as after ReadReference.
bool TakeKnownClassTag(Stream& stream, const std::vector<const ClassInfo*>& class_at,
                       const ClassInfo& cls) {
  if (stream.ReadyBytes() < 2) return false;
  const uint8_t* at = stream.PeekReady();
  const uint16_t tag = static_cast<uint16_t>(at[0] | (at[1] << 8));
  const uint32_t index = tag & ~kClassTag;
  if (!(tag & kClassTag) || tag == kNewClassTag || index >= class_at.size() ||
      class_at[index] != &cls) {
    return false;
  }
  stream.SkipReady(2);
  return true;
}

// Two copies of one class (from two deliverables) are the same class.
bool SameClass(const ClassInfo& a, const ClassInfo& b) {
  return &a == &b || std::strcmp(a.name, b.name) == 0;
}

}  // namespace

Archive::Archive(Stream& stream, Mode mode) : stream_(stream), mode_(mode) {}

void Archive::Fail(std::string_view message) {
  if (error_.empty()) error_ = message.empty() ? "archive error" : std::string(message);
}

// ---------------------------------------------------------------- storing

void Archive::WriteBytes(const void* data, size_t n) {
  if (!ok()) return;
  if (!IsStoring()) return Fail("write on a loading archive");
  if (n && !stream_.Write(data, n)) Fail("write failed");
}

void Archive::WriteU8(uint8_t v) { WriteBytes(&v, 1); }

void Archive::WriteU16(uint16_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  WriteBytes(b, 2);
}

void Archive::WriteU32(uint32_t v) {
  uint8_t b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  WriteBytes(b, 4);
}

void Archive::WriteU64(uint64_t v) {
  uint8_t b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  WriteBytes(b, 8);
}

void Archive::WriteDouble(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  WriteU64(bits);
}

void Archive::WriteCount(uint32_t n) {
  if (n < 0xFFFF) {
    WriteU16(static_cast<uint16_t>(n));
  } else {
    WriteU16(0xFFFF);
    WriteU32(n);
  }
}

void Archive::WriteString(std::string_view s) {
  const size_t n = s.size();
  if (n > 0xFFFFFFFEu) return Fail("string too long");
  if (n < 0xFF) {
    WriteU8(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    WriteU8(0xFF);
    WriteU16(static_cast<uint16_t>(n));
  } else {
    WriteU8(0xFF);
    WriteU16(0xFFFF);
    WriteU32(static_cast<uint32_t>(n));
  }
  WriteBytes(s.data(), n);
}

void Archive::WriteTag(uint32_t index, bool is_class) {
  if (index < kBigObjectTag) {
    WriteU16(static_cast<uint16_t>(is_class ? (kClassTag | index) : index));
  } else {
    WriteU16(kBigObjectTag);
    WriteU32(is_class ? (kBigClassTag | index) : index);
  }
}

void Archive::WriteObject(const Serializable* obj) {
  if (!ok()) return;
  if (obj == nullptr) return WriteU16(kNullTag);
  if (auto it = store_map_.find(obj); it != store_map_.end()) return WriteTag(it->second, false);

  WriteClassReference(obj->GetClass());
  // Numbered before its members so that they can refer back to it.
  store_map_.emplace(obj, map_count_++);
  const_cast<Serializable*>(obj)->Serialize(*this);
}

void Archive::WriteNewObjectTag(const ClassInfo& cls) {
  if (!ok()) return;
  WriteClassReference(cls);
  // No address to refer back to: the number is only counted.
  ++map_count_;
}

void Archive::WriteClassReference(const ClassInfo& cls) {
  if (auto it = class_map_.find(cls.name); it != class_map_.end()) {
    WriteTag(it->second, true);
  } else {
    const size_t len = std::strlen(cls.name);
    WriteU16(kNewClassTag);
    WriteU16(cls.schema);
    WriteU16(static_cast<uint16_t>(len));
    WriteBytes(cls.name, len);
    class_map_.emplace(cls.name, map_count_++);
  }
}

// ---------------------------------------------------------------- loading

bool Archive::Need(uint64_t n) {
  if (!ok()) return false;
  if (!IsLoading()) {
    Fail("read on a storing archive");
    return false;
  }
  if (stream_.Remaining() < n) {
    Fail("archive truncated");
    return false;
  }
  return true;
}

bool Archive::ReadBytesChecked(void* dst, size_t n) {
  if (!Need(n)) {
    if (n) std::memset(dst, 0, n);
    return false;
  }
  if (stream_.Read(dst, n) != n) {
    Fail("read failed");
    std::memset(dst, 0, n);
    return false;
  }
  return true;
}

uint8_t Archive::ReadU8() {
  uint8_t b = 0;
  ReadBytes(&b, 1);
  return b;
}

uint32_t Archive::ReadU32() {
  uint8_t b[4];
  ReadBytes(b, 4);
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

uint64_t Archive::ReadU64() {
  uint8_t b[8];
  ReadBytes(b, 8);
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

double Archive::ReadDouble() {
  const uint64_t bits = ReadU64();
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

uint32_t Archive::ReadCountChecked(size_t min_item_bytes) {
  const uint16_t n = ReadU16();
  if (!ok()) return 0;
  return FinishCount(n, min_item_bytes);
}

uint32_t Archive::FinishCount(uint32_t n, size_t min_item_bytes) {
  if (n == 0xFFFF) n = ReadU32();
  if (!ok()) return 0;
  // What is at hand lies inside what is left: most counts need no pass
  // through the stream's size and position.
  const uint64_t least = static_cast<uint64_t>(n) * min_item_bytes;
  if (least > stream_.ReadyBytes() && least > stream_.Remaining()) {
    Fail("count larger than the archive");
    return 0;
  }
  return n;
}

std::string Archive::ReadString() {
  // The length prefix; 0xFFFE announces a UTF-16 string with its own prefix.
  auto read_length = [this]() -> uint32_t {
    uint32_t n = ReadU8();
    if (n < 0xFF) return n;
    n = ReadU16();
    if (n == 0xFFFE) return 0xFFFFFFFFu;  // marker
    if (n < 0xFFFF) return n;
    return ReadU32();
  };
  uint32_t n = read_length();
  if (!ok()) return {};
  if (n == 0xFFFFFFFFu) {
    n = read_length();
    if (!ok() || n == 0xFFFFFFFFu || !Need(static_cast<uint64_t>(n) * 2)) {
      Fail("bad wide string");
      return {};
    }
    std::u16string wide(n, u'\0');
    for (auto& c : wide) c = static_cast<char16_t>(ReadU16());
    return text::Utf16ToCp1252(wide);
  }
  if (!Need(n)) return {};
  std::string s(n, '\0');
  ReadBytes(s.data(), n);
  return ok() ? s : std::string();
}

Serializable* Archive::ReadObject(const ClassInfo* expected) {
  return ReadObjectImpl(expected, false);
}

Serializable* Archive::ReadSharedObject(const ClassInfo* expected) {
  return ReadObjectImpl(expected, true);
}

const ClassInfo* Archive::ReadReference(const ClassInfo* expected, bool allow_shared,
                                        Serializable*& seen) {
  seen = nullptr;
  const uint16_t tag = ReadU16();
  if (!ok()) return nullptr;
  uint32_t obj_tag;
  if (tag == kBigObjectTag) {
    obj_tag = ReadU32();
  } else {
    obj_tag = (tag & kClassTag) ? (kBigClassTag | (tag & ~kClassTag)) : tag;
  }
  if (!ok()) return nullptr;

  const ClassInfo* cls = nullptr;
  if (tag == kNewClassTag) {
    const uint16_t schema = ReadU16();
    const uint16_t len = ReadU16();
    if (!ok()) return nullptr;
    if (len == 0 || len > kMaxClassName) {
      Fail("bad class name length");
      return nullptr;
    }
    std::string name(len, '\0');
    if (!ReadBytes(name.data(), len)) return nullptr;
    // The caller's own class wins over the registry's: a static library
    // linked into several deliverables registers the class once per
    // process, and each deliverable must create objects of its own copy.
    cls = (expected && name == expected->name) ? expected : ClassRegistry::Find(name);
    if (!cls) {
      Fail("unknown class " + name);
      return nullptr;
    }
    if (cls->schema != schema) {
      Fail("schema mismatch for class " + name);
      return nullptr;
    }
    class_at_.resize(size_t{map_count_} + 1);
    class_at_[map_count_] = cls;
    load_classes_.emplace_back(cls, map_count_);
    ++map_count_;
  } else if (obj_tag & kBigClassTag) {
    const uint32_t index = obj_tag & ~kBigClassTag;
    if (index >= class_at_.size() || !class_at_[index]) {
      Fail("bad class reference");
      return nullptr;
    }
    cls = class_at_[index];
    if (expected && cls != expected && SameClass(*cls, *expected)) cls = expected;
  } else {
    if (obj_tag == 0) return nullptr;
    const auto found = std::lower_bound(load_objects_.begin(), load_objects_.end(), obj_tag,
                                        [](const std::pair<uint32_t, Serializable*>& entry,
                                           uint32_t number) { return entry.first < number; });
    if (found == load_objects_.end() || found->first != obj_tag || !found->second) {
      Fail("bad object reference");
      return nullptr;
    }
    if (!allow_shared) {
      Fail("object stored twice where one owner is expected");
      return nullptr;
    }
    Serializable* earlier = found->second;
    last_reference_ = obj_tag;
    last_reference_slot_ = static_cast<size_t>(found - load_objects_.begin());
    if (expected && !SameClass(earlier->GetClass(), *expected)) {
      Fail("object of unexpected class");
      return nullptr;
    }
    seen = earlier;
    return nullptr;
  }

  if (expected && !SameClass(*cls, *expected)) {
    Fail(std::string("expected class ") + expected->name + ", found " + cls->name);
    return nullptr;
  }
  return cls;
}

// One object's reading: the thread's nesting counter one deeper, and the
// archive pointing at it for the objects inside. Undone on every way out.
class DepthScope {
 public:
  DepthScope(Archive& archive, int& depth)
      : archive_(archive), depth_(depth), outer_(archive.depth_) {
    ++depth_;
    archive_.depth_ = &depth_;
  }
  ~DepthScope() {
    --depth_;
    archive_.depth_ = outer_;
  }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  Archive& archive_;
  int& depth_;
  int* outer_;
};

bool Archive::EnterObject(int depth) {
  if (depth < kMaxDepth) return true;
  Fail("objects nested too deeply");
  return false;
}

Serializable* Archive::ReadObjectImpl(const ClassInfo* expected, bool allow_shared) {
  Serializable* seen = nullptr;
  const ClassInfo* cls = nullptr;
  if (expected && ok() && IsLoading() && TakeKnownClassTag(stream_, class_at_, *expected)) {
    cls = expected;
  } else {
    cls = ReadReference(expected, allow_shared, seen);
    if (!cls) return seen;
  }
  if (!cls->create) {
    // A class held by value only, read by its owner (ReadNewObjectTag).
    Fail(std::string("class ") + cls->name + " is read only by its owner");
    return nullptr;
  }
  int& depth = depth_ != nullptr ? *depth_ : t_depth;
  if (!EnterObject(depth)) return nullptr;
  Serializable* obj = cls->create();
  const size_t slot = load_objects_.size();
  load_objects_.emplace_back(map_count_, obj);
  ++map_count_;
  {
    const DepthScope scope(*this, depth);
    obj->Serialize(*this);
  }
  if (!ok()) {
    // Nothing half-read leaves the archive; later references to it fail.
    load_objects_[slot].second = nullptr;
    delete obj;
    return nullptr;
  }
  return obj;
}

bool Archive::ReadObjectInto(Serializable& obj) {
  const ClassInfo& cls = obj.GetClass();
  const bool known = ok() && IsLoading() && TakeKnownClassTag(stream_, class_at_, cls);
  Serializable* seen = nullptr;
  if (!known && !ReadReference(&cls, false, seen)) return false;
  int& depth = depth_ != nullptr ? *depth_ : t_depth;
  if (!EnterObject(depth)) return false;
  // Numbered like any object read, but with no address to hand out: the
  // owner may move it, so a later reference to it fails as a bad one.
  ++map_count_;
  {
    const DepthScope scope(*this, depth);
    obj.Serialize(*this);
  }
  return ok();
}

bool Archive::ReadNewObjectTagChecked(const ClassInfo& cls) {
  const bool known = ok() && IsLoading() && TakeKnownClassTag(stream_, class_at_, cls);
  Serializable* seen = nullptr;
  if (!known && !ReadReference(&cls, false, seen)) return false;
  ++map_count_;
  return ok();
}

bool Archive::ReadNewOrEarlierObjectChecked(const ClassInfo& cls, uint32_t first,
                                            Serializable*& earlier) {
  earlier = nullptr;
  Serializable* seen = nullptr;
  if (ReadReference(&cls, true, seen)) {
    ++map_count_;
    return ok();
  }
  if (!ok()) return false;
  if (seen == nullptr) {
    Fail("missing element in an object array");
    return false;
  }
  if (last_reference_ < first) {
    Fail("reference to an object out of reach");
    return false;
  }
  earlier = seen;
  return true;
}

// ---------------------------------------------------------------- symmetric

void Archive::TransferBool32(bool& v) {
  if (IsLoading()) {
    v = ReadU32() != 0;
  } else {
    WriteU32(v ? 1u : 0u);
  }
}

void Archive::TransferInt16(int& v) {
  if (IsLoading()) {
    v = ReadI16();
  } else {
    WriteU16(static_cast<uint16_t>(v));
  }
}

void Archive::TransferUInt16(int& v) {
  if (IsLoading()) {
    v = ReadU16();
  } else {
    WriteU16(static_cast<uint16_t>(v));
  }
}

// ---------------------------------------------------------------- handover

namespace {

class CopiedRun final : public ByteRun {
 public:
  explicit CopiedRun(size_t n) : bytes_(new char[n]) {
    data_ = bytes_.get();
    size_ = n;
  }
  char* bytes() { return bytes_.get(); }

 private:
  std::unique_ptr<char[]> bytes_;  // left uninitialized: it is read over at once
};

// Unmaps the pages it maps when it ends.
class MappedRun final : public ByteRun {
 public:
  // `n` bytes of `fd` from offset `at`; empty (data() null) when the
  // mapping fails.
  MappedRun(int fd, uint64_t at, size_t n) {
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return;
    const uint64_t lead = at % static_cast<uint64_t>(page);
    void* map = mmap(nullptr, static_cast<size_t>(lead) + n, PROT_READ, MAP_PRIVATE, fd,
                     static_cast<off_t>(at - lead));
    if (map == MAP_FAILED) return;
    map_ = map;
    page_ = static_cast<uintptr_t>(page);
    map_size_ = static_cast<size_t>(lead) + n;
    data_ = static_cast<const char*>(map) + lead;
    size_ = n;
  }
  ~MappedRun() override {
    if (map_ != nullptr) munmap(map_, map_size_);
  }
  // The mapping is private and never written: dropped pages hold nothing
  // but the file's bytes, which the next touch maps again.
  void ReleasePages(size_t at, size_t n) const override {
    if (map_ == nullptr || at >= size_ || page_ == 0) return;
    n = std::min(n, size_ - at);
    // The map starts on a page; only pages the range covers whole go.
    const auto begin = reinterpret_cast<uintptr_t>(data_ + at);
    const auto end = reinterpret_cast<uintptr_t>(data_ + at + n);
    const uintptr_t first = (begin + page_ - 1) / page_ * page_;
    const uintptr_t last = end / page_ * page_;
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
  }
  MappedRun(const MappedRun&) = delete;
  MappedRun& operator=(const MappedRun&) = delete;

 private:
  void* map_ = nullptr;
  size_t map_size_ = 0;
  uintptr_t page_ = 0;
};

}  // namespace

ByteRun::~ByteRun() = default;

std::shared_ptr<const ByteRun> Archive::ReadRun(size_t n) {
  if (!Need(n)) return nullptr;
  if (n >= kMapRunFrom) {
    if (auto* file = dynamic_cast<FileStream*>(&stream_); file && file->Sync()) {
      const uint64_t at = file->Position();
      auto mapped = std::make_shared<MappedRun>(file->Fd(), at, n);
      const bool placed =
          mapped->data() != nullptr && lseek(file->Fd(), static_cast<off_t>(at + n), SEEK_SET) >= 0;
      if (!placed) lseek(file->Fd(), static_cast<off_t>(at), SEEK_SET);
      file->Resume();
      if (placed) return mapped;
    }
  }
  auto copied = std::make_shared<CopiedRun>(n);
  if (!ReadBytes(copied->bytes(), n)) return nullptr;
  return copied;
}

int Archive::BeginFileHandover() {
  auto* file = dynamic_cast<FileStream*>(&stream_);
  if (!file || !ok()) return -1;
  if (!file->Sync()) {
    Fail("file sync failed");
    return -1;
  }
  return file->Fd();
}

void Archive::EndFileHandover() {
  if (auto* file = dynamic_cast<FileStream*>(&stream_)) file->Resume();
}

}  // namespace platform::archive
