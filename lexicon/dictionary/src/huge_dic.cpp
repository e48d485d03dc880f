// CHugeDic: construction, the mutex, and the operations on parts.
#include "qob/dictionary/huge_dic.h"

#include <algorithm>
#include <cstdio>

#include "huge_dic_lock.h"
#include "platform/modules/live_objects.h"
#include "platform/system/named_mutex.h"
#include "storage_io.h"

namespace qob {

using dictionary_internal::PropertyNumber;
using dictionary_internal::PropertyText;
using dictionary_internal::StorageFileExists;

PLATFORM_IMPLEMENT_SERIAL(CHugeDic, "CHugeDic", 0)

// ---- CHugeDicMutex ----

// The name is found in the mutex table once: a dictionary locks its mutex
// around every look-up.
CHugeDicMutex::CHugeDicMutex(LbHandle main_handle) : mutex_(NameFor(main_handle)) {}

std::string CHugeDicMutex::NameFor(LbHandle main_handle) {
  // "_%lx_", formatted by hand: every dictionary made formats it.
  static constexpr char kDigits[] = "0123456789abcdef";
  char text[2 + 2 * sizeof(unsigned long)];
  char* p = text + sizeof text;
  *--p = '_';
  auto value = static_cast<unsigned long>(main_handle);
  do {
    *--p = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0);
  *--p = '_';
  return std::string(p, static_cast<size_t>(text + sizeof text - p));
}

void CHugeDicMutex::Lock() { mutex_.Lock(); }

void CHugeDicMutex::Unlock() { mutex_.Unlock(); }

// ---- construction ----

// Every dictionary object is listed as live from construction to
// destruction, in the platform library's one table, so that a deliverable
// handed a CHugeDic address can check it before use.
CHugeDic::CHugeDic() {
  platform::modules::AddLiveObject(platform::modules::LiveKind::kDictionary, this);
}

CHugeDic::CHugeDic(const std::string& file_name, int32_t mode, int32_t part_size) : CHugeDic() {
  Create(file_name, mode, part_size);
}

CHugeDic::~CHugeDic() {
  platform::modules::RemoveLiveObject(platform::modules::LiveKind::kDictionary, this);
  Close();
}

LbHandle CHugeDic::CreateFile(const std::string& file_name, int32_t mode, int32_t max_size) {
  const LbCreateBlock block{file_name.c_str(), kCreateParam1, kCreateParam2, 0, max_size};
  return LbCreate(&block, mode);
}

int CHugeDic::Create(const std::string& file_name, int32_t mode, int32_t part_size) {
  Close();
  Name = file_name;
  PartSize = part_size;
  return AttachMain(CreateFile(Name, mode, PartSize));
}

int CHugeDic::Open(int32_t mode, int32_t flags) {
  Close();
  return AttachMain(LbOpen(Name.c_str(), mode, flags));
}

int CHugeDic::AttachMain(LbHandle handle) {
  if (handle == 0 || PartCount != 0) return 0;
  Mutex = std::make_unique<CHugeDicMutex>(handle);
  MainHandle = handle;
  Parts.fill(0);
  Parts[0] = handle;
  PartCount = 1;
  CurrentPart = 0;
  // The mutex is named after this handle, which no other object can have
  // attached yet (handle values are never reused), so nobody can hold it:
  // the read needs no turn.
  ReadPlainFlagUnlocked();
  return 1;
}

LbHandle CHugeDic::AttachFromFile(intptr_t file) {
  const LbHandle handle = LbOpenFromFile(file);
  if (handle == 0) return 0;
  if (PartCount == 0) {
    AttachMain(handle);
    return handle;
  }
  if (PartCount >= kMaxParts) {
    LbClose(handle);
    return 0;
  }
  Parts[PartCount++] = handle;
  return handle;
}

bool CHugeDic::HasPart(LbHandle handle) const {
  return std::find(Parts.begin(), Parts.begin() + PartCount, handle) != Parts.begin() + PartCount;
}

int CHugeDic::InsertPart(LbHandle handle, int32_t index, bool keep) {
  if (handle == 0 || PartCount + 1 >= kMaxParts) return 0;
  // A handle listed twice would be closed twice.
  if (HasPart(handle)) return 0;
  // Nothing goes behind the main part.
  if (PartCount > 0 && (index < 0 || index >= PartCount)) return 0;
  if (keep) LbSetProperty(handle, kPropertyKeep, kKeepValue);
  if (PartCount == 0) return AttachMain(handle);
  if (index == 0 && UserPartHandle != 0) RemovePart(0);
  std::copy_backward(Parts.begin() + index, Parts.begin() + PartCount,
                     Parts.begin() + PartCount + 1);
  Parts[index] = handle;
  ++PartCount;
  if (CurrentPart >= index) ++CurrentPart;
  return 1;
}

int CHugeDic::SetUserDictionary(const std::string& file_name, int32_t mode) {
  if (UserPartHandle != 0) RemovePart(0);
  if (file_name.empty()) return 1;
  LbHandle handle = 0;
  if (StorageFileExists(file_name)) {
    // An existing file that does not open (damaged, unreadable) is never
    // replaced by an empty one: the user's entries would be lost.
    handle = LbOpen(file_name.c_str(), mode, 0);
  } else {
    handle = CreateFile(file_name, mode, PartSize);
  }
  if (handle == 0) return 0;
  if (InsertPart(handle, 0, false) == 0) {
    LbClose(handle);
    return 0;
  }
  UserPartHandle = handle;
  return 1;
}

int CHugeDic::AttachUserHandle(LbHandle handle, bool keep) {
  if (handle == 0) return 0;
  if (InsertPart(handle, 0, keep) == 0) return 0;
  UserPartHandle = handle;
  return 1;
}

int CHugeDic::AddSpecialityDictionary(const std::string& file_name, int32_t mode) {
  const LbHandle handle = LbOpen(file_name.c_str(), mode, 0);
  if (handle == 0) return 0;
  if (InsertPart(handle, std::max(PartCount - 1, 0), false) == 0) {
    LbClose(handle);
    return 0;
  }
  return 1;
}

int CHugeDic::RemovePart(int32_t index) {
  if (index < 0 || index >= PartCount) return 0;
  const LbHandle handle = Parts[index];
  if (handle == UserPartHandle) {
    LbFlush(handle, nullptr);
    UserPartHandle = 0;
  }
  if (handle == MainHandle) return 0;
  ReleaseHandle(handle);
  std::copy(Parts.begin() + index + 1, Parts.begin() + PartCount, Parts.begin() + index);
  Parts[--PartCount] = 0;
  if (CurrentPart > index || CurrentPart >= PartCount) CurrentPart = std::max(CurrentPart - 1, 0);
  return 1;
}

LbHandle CHugeDic::DetachParts(bool all) {
  const LbHandle former_main = MainHandle;
  if (all || MainHandle == 0) {
    for (int32_t i = 0; i < PartCount; ++i) ReleaseHandle(Parts[i]);
    Parts.fill(0);
    PartCount = 0;
    CurrentPart = 0;
    UserPartHandle = 0;
    MainHandle = 0;
    return former_main;
  }
  // Only the speciality parts go: the user part is flushed and kept, the
  // main part stays counted.
  if (UserPartHandle != 0) LbFlush(UserPartHandle, nullptr);
  int32_t kept = 0;
  for (int32_t i = 0; i < PartCount; ++i) {
    const LbHandle handle = Parts[i];
    if (handle == UserPartHandle || handle == MainHandle) {
      Parts[kept++] = handle;
    } else {
      ReleaseHandle(handle);
    }
  }
  std::fill(Parts.begin() + kept, Parts.end(), 0);
  PartCount = kept;
  CurrentPart = 0;
  return former_main;
}

bool CHugeDic::ReleaseHandle(LbHandle handle) {
  if (handle == 0) return false;
  if ((PropertyNumber(handle, kPropertyKeep) & kKeepBit) != 0) return false;
  LbClose(handle);
  return true;
}

void CHugeDic::Close() {
  {
    ReleaseLock lock(*this);
    for (int32_t i = 0; i < PartCount; ++i) ReleaseHandle(Parts[i]);
    // A main handle outside the parts is released as well.
    if (MainHandle != 0 && !HasPart(MainHandle)) ReleaseHandle(MainHandle);
    Parts.fill(0);
    PartCount = 0;
    CurrentPart = 0;
    UserPartHandle = 0;
    MainHandle = 0;
    Plain = 0;
    PartSize = kDefaultPartSize;
  }
  Mutex.reset();
}

int CHugeDic::Flush() {
  ReleaseLock lock(*this);
  if (UserPartHandle != 0) return LbFlush(UserPartHandle, nullptr) != 0 ? 1 : 0;
  int result = 1;
  for (int32_t i = 0; i < PartCount; ++i) {
    if (LbFlush(Parts[i], nullptr) == 0) result = 0;
  }
  return result;
}

int CHugeDic::ReadPlainFlag() {
  ReleaseLock lock(*this);
  return ReadPlainFlagUnlocked();
}

int CHugeDic::ReadPlainFlagUnlocked() {
  Plain = 0;
  if (PropertyText(MainHandle, kPropertyPlainMark) == "DW" ||
      (PropertyNumber(MainHandle, kPropertyFlags) & kFlagPlain) != 0) {
    Plain = 1;
  }
  return Plain;
}

LbHandle CHugeDic::CurrentHandle() const {
  if (PartCount <= 0) return MainHandle;
  return Parts[std::clamp(CurrentPart, 0, PartCount - 1)];
}

}  // namespace qob
