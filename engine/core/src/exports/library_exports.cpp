// Library-wide exports: data location, opening and closing pairs and users.
#include <memory>
#include <string_view>

#include "export_support.h"
#include "qob/app.h"
#include "qob/langdata/language_codes.h"
#include "qob/pair_opening.h"

using qob::CTranslationUser;
using qob::HandleRegistry;
using qob::TheApp;
using namespace qob::exports;

extern "C" {

QOB_EXPORT void QobSetRegPath(const char* path) {
  // A null path is stored as an empty text; Guard keeps any exception from leaving the library.
  Guard([&] { TheApp().SetRegPath(TextArg(path)); });
}

QOB_EXPORT void QobSetDataPath(const char* path) {
  Guard([&] { TheApp().SetDataPath(TextArg(path)); });
}

// Every open builds the pair from its data files below the data root (see
// qob/pair_opening.h); any failure gives -1.
QOB_EXPORT QobTranslateHandle QobOpenTranslationByLanguageName(const char* source,
                                                               const char* target) {
  // Any exception while building the pair also gives -1, the same failure value as null codes or a
  // failed open.
  return Guard<QobTranslateHandle>(-1, [&]() -> QobTranslateHandle {
    if (source == nullptr || target == nullptr) return -1;
    std::unique_ptr<qob::CTranslationProcess> process = qob::OpenTranslationPair(source, target);
    if (!process) return -1;
    return HandleRegistry::Get().AddPair(std::move(process));
  });
}

// The codes are checked before the by-name open, so an id that maps to the code "Xx" gives -1
// without touching any data file.
QOB_EXPORT QobTranslateHandle QobOpenTranslationByLanguageId(int source, int target) {
  const char* source_code = qob::LanguageIdToCode(source);
  const char* target_code = qob::LanguageIdToCode(target);
  if (std::string_view(source_code) == "Xx" || std::string_view(target_code) == "Xx") return -1;
  return QobOpenTranslationByLanguageName(source_code, target_code);
}

QOB_EXPORT QobTranslateHandle QobOpenTranslate(const char* code) {
  qob::LanguagePair pair{};
  // The code text is read into a pair of language ids, and each id is then turned back into a code
  // for the by-name open; a code with no known pair gives -1.
  if (!qob::LanguagePairOfCode(qob::ReadPairCode(code), pair)) return -1;
  return QobOpenTranslationByLanguageName(qob::LanguageIdToCode(pair.source),
                                          qob::LanguageIdToCode(pair.target));
}

QOB_EXPORT void QobCloseTranslate(QobTranslateHandle pair) {
  Guard([&] { HandleRegistry::Get().ClosePair(pair); });
}

QOB_EXPORT QobUserHandle QobOpenUser(QobTranslateHandle pair) {
  // Here 0 is the failure value: unknown pair, no pair dictionary, or an exception.
  return Guard<QobUserHandle>(0, [&]() -> QobUserHandle {
    const qob::CTranslationProcess* p = FindPair(pair);
    if (!p) return 0;
    // The user is built on the pair's shared data rather than a fresh load.
    auto user = std::make_unique<CTranslationUser>(p->SharedPairData());
    // A user without its copy of the pair dictionary would translate nothing.
    if (!user->HasPairDictionary()) return 0;
    return HandleRegistry::Get().AddUser(std::move(user));
  });
}

QOB_EXPORT QobUserHandle QobCloseUser(QobUserHandle user) {
  // Gives back the same handle when a user was closed, and 0 when the handle named no live user or
  // closing threw.
  return Guard<QobUserHandle>(0, [&] { return HandleRegistry::Get().CloseUser(user) ? user : 0; });
}

}  // extern "C"
