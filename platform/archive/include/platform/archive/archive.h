// The framework archive: the byte format of every persistent object of the
// system (language and pair data, rule tables, pattern arrays, sentences).
//
// Format (all numbers little-endian):
//  - counts: 2 bytes, or 0xFFFF then 4 bytes;
//  - strings: a length prefix of 1 byte (< 0xFF), or 0xFF + 2 bytes
//    (< 0xFFFE), or 0xFF 0xFFFF + 4 bytes, then the Windows-1252 bytes;
//  - objects: 0x0000 for null; a class seen for the first time as 0xFFFF,
//    schema (2 bytes), name length (2 bytes), name; a known class as
//    0x8000 | index; an object already stored as its index; classes and
//    objects are numbered together from 1 across one archive; indices of
//    0x7FFF or more are written as 0x7FFF then 4 bytes.
//
// Reading never trusts the input: every count, length and index is checked
// against what is left, and the first error makes the archive failed
// (sticky); after that every read returns zero or empty and nothing is
// created. Callers test ok() when they are done. No exceptions.
//
// An Archive borrows its stream. Not thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/api.h"
#include "platform/archive/serializable.h"
#include "platform/archive/stream.h"

namespace platform::archive {

// A run of bytes taken from an archive (Archive::ReadRun): mapped from its
// file or copied. Immutable; may be read from several threads at once.
class PLATFORM_API ByteRun {
 public:
  virtual ~ByteRun();
  const char* data() const { return data_; }
  size_t size() const { return size_; }
  // Hands the whole pages of bytes [at, at + n) of a mapped run back to the
  // system once a reader is done with them (a check over the whole run, or
  // a part read into objects, would otherwise keep them resident for the
  // run's life): the bytes stay the same and are read from the file again
  // where they are touched next. A copied run keeps its bytes.
  virtual void ReleasePages(size_t /*at*/, size_t /*n*/) const {}

 protected:
  const char* data_ = nullptr;
  size_t size_ = 0;
};

class PLATFORM_API Archive {
 public:
  enum class Mode { kLoad, kStore };

  Archive(Stream& stream, Mode mode);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool IsLoading() const { return mode_ == Mode::kLoad; }
  bool IsStoring() const { return mode_ == Mode::kStore; }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Marks the archive failed (first message wins).
  void Fail(std::string_view message);
  Stream& stream() { return stream_; }

  // --- storing ---
  void WriteU8(uint8_t v);
  void WriteU16(uint16_t v);
  void WriteI16(int16_t v) { WriteU16(static_cast<uint16_t>(v)); }
  void WriteU32(uint32_t v);
  void WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }
  void WriteU64(uint64_t v);
  void WriteDouble(double v);
  void WriteBytes(const void* data, size_t n);
  void WriteCount(uint32_t n);
  void WriteString(std::string_view s);
  // Writes `obj` (may be null) with its class reference, or a back
  // reference when it was stored before in this archive.
  void WriteObject(const Serializable* obj);
  // Writes the reference of a new object of `cls`, numbered as WriteObject
  // numbers one, for an object held by value whose class is no
  // Serializable: its owner writes the object's data next.
  void WriteNewObjectTag(const ClassInfo& cls);

  // --- loading ---
  uint8_t ReadU8();
  // Inline: a data archive reads hundreds of thousands of 16-bit values
  // (counts, class references, record fields).
  uint16_t ReadU16() {
    uint8_t b[2];
    ReadBytes(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
  }
  int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
  uint32_t ReadU32();
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
  uint64_t ReadU64();
  double ReadDouble();
  // Fails when fewer than `n` bytes are left. The bytes the stream holds at
  // hand lie inside its size, so they are taken with no further check (an
  // empty read takes the full path: the window may be null).
  bool ReadBytes(void* dst, size_t n) {
    if (n && ok() && IsLoading() && stream_.ReadReady(dst, n)) return true;
    return ReadBytesChecked(dst, n);
  }
  // Reads a count and fails when `count * min_item_bytes` exceeds what is
  // left, so that no caller allocates for a count the input cannot hold.
  uint32_t ReadCount(size_t min_item_bytes = 1) {
    // Inline for the common case: a 16-bit count whose items lie at hand
    // (inside what is left, so the check passes).
    const size_t ready = stream_.ReadyBytes();
    if (ready >= 2 && ok() && IsLoading()) {
      uint8_t b[2];
      stream_.ReadReady(b, 2);
      const uint32_t n = static_cast<uint32_t>(b[0] | (b[1] << 8));
      if (n != 0xFFFF && static_cast<uint64_t>(n) * min_item_bytes <= ready - 2) return n;
      return FinishCount(n, min_item_bytes);
    }
    return ReadCountChecked(min_item_bytes);
  }
  std::string ReadString();
  // Reads an owned object: a new object, owned by the caller, or null for a
  // null reference or on failure. A back reference to an object read
  // earlier fails the archive, because two owners would free it twice; the
  // system's owned members and collections never store an object twice.
  // When `expected` is given, an object of another class fails the archive.
  Serializable* ReadObject(const ClassInfo* expected = nullptr);
  // Reads a reference that may point back to an object read earlier in this
  // archive (returned as it is, not owned anew). A new object read here is
  // owned by the caller, as with ReadObject.
  Serializable* ReadSharedObject(const ClassInfo* expected = nullptr);

  // Reads an owned object into `obj`, an object of the class the archive
  // must name (its own class, exactly), instead of creating one: for
  // containers that hold their elements by value. Numbered in the archive
  // like an object read by ReadObject, but a later reference to it fails.
  // False for a null reference (the archive stays ok) or on failure; after
  // a failure `obj` may be half read.
  bool ReadObjectInto(Serializable& obj);
  // The reading side of WriteNewObjectTag: reads a reference that must be
  // null or a new object of `cls`, numbered as ReadObjectInto numbers one
  // (a later reference to it fails). True for a new object, whose data the
  // caller reads next; false for a null reference (the archive stays ok)
  // or on failure.
  // Inline for the common case, a reference to a class read before: a
  // pair's rule tables hold hundreds of thousands of such objects.
  bool ReadNewObjectTag(const ClassInfo& cls) {
    return TakeShortNewObjectTag(cls) || ReadNewObjectTagChecked(cls);
  }

  // For a reader of many objects held by value, that takes them straight
  // from the bytes at hand: the two bytes that tag a new object of `cls`
  // from here on (0x8000 | the class's number), or 0 while the archive has
  // not read the class in full or its number takes the long form. The
  // reader numbers the objects it took with CountNewObjects before it reads
  // any other reference.
  uint16_t ShortClassTag(const ClassInfo& cls) const {
    for (const auto& [known, number] : load_classes_) {
      if (known == &cls) return number < 0x7FFFu ? static_cast<uint16_t>(0x8000u | number) : 0;
    }
    return 0;
  }
  // The number the next object read or stored takes.
  uint32_t ObjectCount() const { return map_count_; }
  // For a reader of objects it makes in place: lets later references name
  // `obj`, the object the last ReadNewObjectTag or ReadNewOrEarlierObject
  // numbered. `obj` must stay where it is while the archive reads.
  void NoteObjectRead(Serializable* obj) { load_objects_.emplace_back(map_count_ - 1, obj); }
  // Reads a reference that must be a new object of `cls` (numbered, its data
  // read next by the caller: true with `earlier` null) or one back to an
  // object of `cls` read before and numbered `first` or later (true with
  // `earlier` set). Anything else fails the archive: false.
  // Inline for the common cases at hand: a new object of a class read
  // before, and a reference to the object read right after the one the
  // last reference named (a run of rules equal to an earlier run).
  bool ReadNewOrEarlierObject(const ClassInfo& cls, uint32_t first, Serializable*& earlier) {
    earlier = nullptr;
    if (TakeShortNewObjectTag(cls)) return true;
    if (stream_.ReadyBytes() >= 2 && ok() && IsLoading()) {
      const uint8_t* at = stream_.PeekReady();
      const uint32_t tag = static_cast<uint32_t>(at[0] | (at[1] << 8));
      // An object's number past 0x7FFE follows the tag 0x7FFF in 32 bits.
      uint32_t number = tag;
      size_t width = 2;
      if (tag == 0x7FFFu && stream_.ReadyBytes() >= 6) {
        number = static_cast<uint32_t>(at[2] | (at[3] << 8) | (at[4] << 16)) |
                 (static_cast<uint32_t>(at[5]) << 24);
        width = 6;
      }
      const size_t next = last_reference_slot_ + 1;
      if (!(tag & 0x8000u) && number != 0 && number != 0x7FFFu && !(number & 0x80000000u) &&
          number >= first && next < load_objects_.size() && load_objects_[next].first == number &&
          load_objects_[next].second != nullptr &&
          &load_objects_[next].second->GetClass() == &cls) {
        stream_.SkipReady(width);
        last_reference_ = number;
        last_reference_slot_ = next;
        earlier = load_objects_[next].second;
        return true;
      }
    }
    return ReadNewOrEarlierObjectChecked(cls, first, earlier);
  }
  // Numbers `n` new objects read as ReadNewObjectTag reads one.
  void CountNewObjects(size_t n) { map_count_ += static_cast<uint32_t>(n); }

  template <class T>
  T* ReadObjectAs() {
    return static_cast<T*>(ReadObject(&T::StaticClass()));
  }
  template <class T>
  std::unique_ptr<T> ReadOwnedObjectAs() {
    return std::unique_ptr<T>(ReadObjectAs<T>());
  }

  // --- symmetric transfer: reads when loading, writes when storing ---
  void Transfer(uint8_t& v) { IsLoading() ? void(v = ReadU8()) : WriteU8(v); }
  void Transfer(uint16_t& v) { IsLoading() ? void(v = ReadU16()) : WriteU16(v); }
  void Transfer(int16_t& v) { IsLoading() ? void(v = ReadI16()) : WriteI16(v); }
  void Transfer(uint32_t& v) { IsLoading() ? void(v = ReadU32()) : WriteU32(v); }
  void Transfer(int32_t& v) { IsLoading() ? void(v = ReadI32()) : WriteI32(v); }
  void Transfer(double& v) { IsLoading() ? void(v = ReadDouble()) : WriteDouble(v); }
  void Transfer(std::string& v) { IsLoading() ? void(v = ReadString()) : WriteString(v); }
  // A 32-bit framework BOOL.
  void TransferBool32(bool& v);
  // An int kept in a 16-bit field: stored truncated to 16 bits, loaded
  // sign-extended (so -1 reloads as -1) or zero-extended.
  void TransferInt16(int& v);
  void TransferUInt16(int& v);

  // --- long runs of bytes ---
  // A run of `n` bytes that stays readable as long as the returned object,
  // which a reader keeps to take parts of later. From a file stream a run
  // of kMapRunFrom bytes or more is mapped (only the pages touched are
  // read); anything else is copied. Null, with the archive failed, when
  // fewer than `n` bytes remain. A mapped file must not shrink while the
  // run lives (data archives are replaced, never cut in place).
  static constexpr size_t kMapRunFrom = size_t{1} << 20;
  std::shared_ptr<const ByteRun> ReadRun(size_t n);

  // --- handing the underlying file to another component ---
  // For a FileStream: writes out what is buffered, sets the descriptor's
  // offset to the archive's position and returns the descriptor (-1 for any
  // other stream). After the other component has read or written there,
  // EndFileHandover() continues from the descriptor's new offset.
  int BeginFileHandover();
  void EndFileHandover();

 private:
  // The common case of reading a new object's reference: the two bytes at
  // hand tag a new object of `cls`, a class read before. Takes and numbers
  // it (true); anything else is left unread for the checked path (false).
  bool TakeShortNewObjectTag(const ClassInfo& cls) {
    if (stream_.ReadyBytes() < 2 || !ok() || !IsLoading()) return false;
    const uint8_t* at = stream_.PeekReady();
    const uint32_t tag = static_cast<uint32_t>(at[0] | (at[1] << 8));
    const uint32_t index = tag & 0x7FFFu;
    if (!(tag & 0x8000u) || tag == 0xFFFFu || index >= class_at_.size() ||
        class_at_[index] != &cls) {
      return false;
    }
    stream_.SkipReady(2);
    ++map_count_;
    return true;
  }

  Serializable* ReadObjectImpl(const ClassInfo* expected, bool allow_shared);
  // Reads an object reference up to the object's data. Returns the class of
  // a new object to read next; null for a null reference, a back reference
  // (given in `seen` when `allow_shared`) or a failure.
  const ClassInfo* ReadReference(const ClassInfo* expected, bool allow_shared, Serializable*& seen);
  void WriteTag(uint32_t index, bool is_class);
  // The class reference of a new object: the class in full the first time,
  // then its number.
  void WriteClassReference(const ClassInfo& cls);
  bool Need(uint64_t n);
  // Before reading an object's data at nesting `depth`: false, failing the
  // archive, when it is too deep.
  bool EnterObject(int depth);
  // ReadNewObjectTag the long way: any reference, checked in full.
  bool ReadNewObjectTagChecked(const ClassInfo& cls);
  // ReadNewOrEarlierObject the long way.
  bool ReadNewOrEarlierObjectChecked(const ClassInfo& cls, uint32_t first, Serializable*& earlier);
  // ReadBytes for bytes not at hand: checks what is left, then reads.
  bool ReadBytesChecked(void* dst, size_t n);
  // ReadCount the long way; FinishCount goes on from its first 16 bits.
  uint32_t ReadCountChecked(size_t min_item_bytes);
  uint32_t FinishCount(uint32_t n, size_t min_item_bytes);

  Stream& stream_;
  Mode mode_;
  std::string error_;
  uint32_t map_count_ = 1;          // next class-or-object number; 0 is null
  uint32_t last_reference_ = 0;     // number of the object the last back reference named
  size_t last_reference_slot_ = 0;  // its place in load_objects_
  // Storing: numbers already given to objects, and to classes by name.
  std::unordered_map<const void*, uint32_t> store_map_;
  std::unordered_map<std::string, uint32_t> class_map_;
  // Loading: what the numbers name. Only classes and the objects created
  // here are kept: a data archive numbers hundreds of thousands of objects
  // held by value, which no reference may name again, and a table with a
  // slot for every number made reading one allocate and touch megabytes.
  // By number, the class it names (null for every other number), up to
  // the last class read.
  std::vector<const ClassInfo*> class_at_;
  // The classes in the order they were read, with their numbers.
  std::vector<std::pair<const ClassInfo*, uint32_t>> load_classes_;
  // The objects created by ReadObject, by rising number; null once one
  // failed to read.
  std::vector<std::pair<uint32_t, Serializable*>> load_objects_;
  // While an object of this archive is being read: the reading thread's
  // nesting counter. The objects inside it are read by nested calls on the
  // same thread, so only the outermost object looks the thread's slot up.
  int* depth_ = nullptr;
  friend class DepthScope;
};

}  // namespace platform::archive
