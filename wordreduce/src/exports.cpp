// The exported functions of the word reduction library. Each is a plain C
// symbol; none lets an exception out (a failure inside gives the function's
// failure value).
#include <cstdint>
#include <new>
#include <utility>

#include "handle_registry.h"
#include "reduction.h"
#include "stemora/stemora.h"
#include "stemora_app.h"

namespace stemora {
namespace {

// Runs `body` and gives back its result, or `failure` when it throws anything. Being noexcept, it
// stops exceptions at the C boundary, so the result of `body` must convert to `Result`.
template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return failure;
  }
}

// The analysis `index` of a live, valid handle, or null.
const CType* Element(StmHandle handle, int index) {
  const CHandleData* data = HandleRegistry::Get().Find(handle);
  // An unknown handle and one that is not valid both give null, so neither reaches At.
  if (data == nullptr || !data->IsValid()) return nullptr;
  // A negative index reaches At as a very large unsigned value.
  return data->At(static_cast<uint32_t>(index));
}

// Reads the int32 member `field` of one analysis through a pointer to member. Gives -1 when there
// is no such analysis or when anything throws.
int NumberOf(StmHandle handle, int index, int32_t CType::*field) {
  return Guarded(-1, [&] {
    const CType* type = Element(handle, index);
    return type == nullptr ? -1 : type->*field;
  });
}

const char* TextOf(StmHandle handle, int index, std::string CType::*field) {
  return Guarded(static_cast<const char*>(nullptr), [&]() -> const char* {
    const CType* type = Element(handle, index);
    // The pointer points into the stored string, so it is usable only as long as that analysis
    // lives.
    return type == nullptr ? nullptr : (type->*field).c_str();
  });
}

}  // namespace
}  // namespace stemora

using stemora::CStemoraApp;
using stemora::CType;
using stemora::Guarded;
using stemora::HandleRegistry;
using stemora::ParseSlotText;

extern "C" {

int StmOpen(const char* slot) {
  // The slot text is parsed here, and the call gives 0 when anything throws.
  return Guarded(0, [&] { return CStemoraApp::Instance().Open(ParseSlotText(slot)); });
}

int StmClose(const char* slot) {
  return Guarded(0, [&] { return CStemoraApp::Instance().Close(ParseSlotText(slot)); });
}

StmHandle StmReduceWord(const char* slot, StmDictionary* root_dictionary, const char* word) {
  return Guarded(StmHandle{0}, [&]() -> StmHandle {
    const int number = ParseSlotText(slot);
    stemora::CStmDicRef* dic_ref = CStemoraApp::Instance().FindSlot(number);
    // Gives handle 0, with no reduction done, when the slot is not open or the word is null.
    if (dic_ref == nullptr || word == nullptr) return 0;
    // The registry takes the reduction result and hands out the handle that the StmElement
    // functions read.
    return HandleRegistry::Get().Add(stemora::ReduceWord(*dic_ref, number, root_dictionary, word));
  });
}

void StmDestroyHandle(StmHandle handle) {
  // The result of Destroy is dropped. The bool exists only to give Guarded a return type.
  Guarded(false, [&] { return HandleRegistry::Get().Destroy(handle); });
}

int StmTypeCount(StmHandle handle) {
  return Guarded(-1, [&] {
    const stemora::CHandleData* data = HandleRegistry::Get().Find(handle);
    // -1 sets an unknown or invalid handle apart from a valid handle with no analyses, which gives
    // 0.
    if (data == nullptr || !data->IsValid()) return -1;
    return static_cast<int>(data->Types.size());
  });
}

// Every accessor below passes its field to TextOf or NumberOf, so an unknown handle or index gives
// null or -1.
const char* StmElementRoot(StmHandle handle, int index) {
  return stemora::TextOf(handle, index, &CType::Root);
}
const char* StmElementType(StmHandle handle, int index) {
  return stemora::TextOf(handle, index, &CType::Type);
}
const char* StmElementPreffix(StmHandle handle, int index) {
  return stemora::TextOf(handle, index, &CType::Preffix);
}
int StmElementMood(StmHandle handle, int index) {
  return stemora::NumberOf(handle, index, &CType::Mood);
}
int StmElementTime(StmHandle handle, int index) {
  return stemora::NumberOf(handle, index, &CType::Time);
}
int StmElementPerson(StmHandle handle, int index) {
  return stemora::NumberOf(handle, index, &CType::Person);
}
int StmElementNumber(StmHandle handle, int index) {
  return stemora::NumberOf(handle, index, &CType::Number);
}
int StmElementGender(StmHandle handle, int index) {
  return stemora::NumberOf(handle, index, &CType::Gender);
}
int StmElementDegree(StmHandle handle, int index) {
  return stemora::NumberOf(handle, index, &CType::Degree);
}
const char* StmElementDirect(StmHandle handle, int index) {
  return stemora::TextOf(handle, index, &CType::Direct);
}
const char* StmElementIndirect(StmHandle handle, int index) {
  return stemora::TextOf(handle, index, &CType::Indirect);
}

StmDictionary* StmGetPtrDicRef(const char* slot, unsigned which) {
  return Guarded(static_cast<StmDictionary*>(nullptr), [&]() -> StmDictionary* {
    stemora::CStmDicRef* dic_ref = CStemoraApp::Instance().FindSlot(ParseSlotText(slot));
    // Null when no open slot matches; otherwise the dictionary is chosen by `which`.
    return dic_ref == nullptr ? nullptr : dic_ref->Dictionary(which);
  });
}

void StmSetDataPath(const char* folder) {
  Guarded(false, [&] {
    CStemoraApp::Instance().SetDataPath(folder);
    // Gives true only to fit Guarded, so a failure here passes unseen.
    return true;
  });
}

const char* StmGetDataPath(void) {
  // Gives an empty text when reading the path throws.
  return Guarded(static_cast<const char*>(""),
                 [] { return CStemoraApp::Instance().DataPathText(); });
}

void StmSetRegPath(const char* key_path) {
  Guarded(false, [&] {
    CStemoraApp::Instance().SetRegPath(key_path);
    // As with StmSetDataPath, any exception is swallowed and the caller is not told.
    return true;
  });
}

}  // extern "C"
