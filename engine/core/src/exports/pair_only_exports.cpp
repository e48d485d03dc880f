// Exports that exist only per pair: the default user's scan list, the
// sentence pattern test, the pair's dictionaries and the n-gram export.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "export_support.h"
#include "platform/system/clock.h"
#include "qob/app.h"
#include "qob/entry_queries.h"
#include "qob/stages/translate_mode.h"

using qob::CTranslationProcess;
using qob::CTranslationUser;
using qob::HandleRegistry;
using namespace qob::exports;

namespace {

// The default user of a live pair, or null.
CTranslationUser* DefaultUser(intptr_t pair) {
  const CTranslationProcess* p = FindPair(pair);
  return p ? p->DefaultUser() : nullptr;
}

// The pair's own dictionaries and its languages' (selectors 10 to 18; 16
// names none); null where the pair data carries none.
void* PairDictionary(const CTranslationProcess& pair, uint16_t selector) {
  qob::CTranslationData& data = pair.PairData();
  switch (selector) {
    case 10: return data.PairDictionary(0);
    case 11: return data.SourceDictionary(4);
    case 12: return data.SourceDictionary(2);
    case 13: return data.SourceDictionary(3);
    case 14: return data.PairDictionary(2);
    case 15: return data.PairDictionary(3);
    case 17: return data.SourceDictionary(1);
    case 18: return data.SourceDictionary(0);
    default: return nullptr;
  }
}

}  // namespace

extern "C" {

// Re-creates the default user's scan list empty (refused while a mode runs
// for that user).
QOB_EXPORT void QobEmptyScanList(QobTranslateHandle pair) {
  if (CTranslationUser* u = DefaultUser(pair)) Guard([&] { u->RecreateScanList(); });
}

QOB_EXPORT int QobGetScanWordCant(QobTranslateHandle pair) {
  const CTranslationUser* u = DefaultUser(pair);
  return u ? static_cast<int>(u->ScanCount()) : 0;
}

// The key is copied whole into the library's scan-word text, whatever its
// length, and stays valid until the next QobGetScanWord.
QOB_EXPORT const char* QobGetScanWord(QobTranslateHandle pair, int index) {
  const CTranslationUser* u = DefaultUser(pair);
  if (!u) return nullptr;
  return Guard<const char*>(nullptr, [&]() -> const char* {
    std::string key, data;
    if (!u->ReadScanEntry(static_cast<uint32_t>(index), &key, &data)) return nullptr;
    return qob::TheApp().SetScanWord(key);
  });
}

QOB_EXPORT int QobGetScanWordFrecuency(QobTranslateHandle pair, int index) {
  const CTranslationUser* u = DefaultUser(pair);
  if (!u) return -1;
  return Guard(-1, [&] {
    std::string key, data;
    if (!u->ReadScanEntry(static_cast<uint32_t>(index), &key, &data)) return -1;
    // The data is the frequency field "#F" followed by the count in decimal.
    if (data.size() <= 2) return 0;
    const long n = std::strtol(data.c_str() + 2, nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, INT32_MIN, INT32_MAX));
  });
}

QOB_EXPORT int QobIsWordInScanList(QobTranslateHandle pair, const char* word) {
  const CTranslationUser* u = DefaultUser(pair);
  if (!u) return 0;
  return Guard(0, [&] { return u->IsWordInScanList(TextArg(word)) ? 1 : 0; });
}

// What translation mode 11 runs, for the default user, with the scanning
// mode's word-list flag set.
QOB_EXPORT void QobScanWordList(QobTranslateHandle pair) {
  CTranslationUser* u = DefaultUser(pair);
  if (!u) return;
  platform::system::CompactHeap();
  Guard([&] { qob::RunTranslationMode(*u, 11, true); });
}

// Matches against the default user's current sentence: 0 without a pair, a
// default user or a current sentence. Only the low 16 bits of the kind
// count.
QOB_EXPORT int QobFindPattern(QobTranslateHandle pair, const char* pattern, int kind) {
  CTranslationUser* u = DefaultUser(pair);
  if (!u || !u->Sentence()) return 0;
  platform::system::CompactHeap();
  return Guard(0, [&] {
    return qob::FindPattern(*u, TextArg(pattern), static_cast<int16_t>(kind));
  });
}

QOB_EXPORT void* QobGetDictionaryHandle(QobTranslateHandle pair, int selector) {
  const CTranslationProcess* p = FindPair(pair);
  if (!p) return nullptr;
  const uint16_t s = static_cast<uint16_t>(selector);
  if (s >= 100 && s <= 109) {
    return QobUserGetDictionaryHandle(HandleRegistry::Get().DefaultUserHandle(pair), s);
  }
  if (s >= 10 && s <= 18 && s != 16) return PairDictionary(*p, s);
  return nullptr;
}

// Writes the default user's n-gram dictionaries; 0 without a pair.
QOB_EXPORT int QobSaveNgramDic(QobTranslateHandle pair) {
  CTranslationUser* user = DefaultUser(pair);
  return user ? Guard(0, [&] { return user->SaveNgramDictionaries(); }) : 0;
}

}  // extern "C"
