// Library-wide exports: data location, opening and closing pairs and users.
#include "export_support.h"
#include "qob/app.h"

using qob::CTranslationUser;
using qob::HandleRegistry;
using qob::TheApp;
using namespace qob::exports;

extern "C" {

QOB_EXPORT void QobSetRegPath(const char* path) {
  Guard([&] { TheApp().SetRegPath(TextArg(path)); });
}

QOB_EXPORT void QobSetDataPath(const char* path) {
  Guard([&] { TheApp().SetDataPath(TextArg(path)); });
}

// A pair opens only from its language and pair data, which this library does
// not load yet, so every open fails as a missing data file does.
QOB_EXPORT QobTranslateHandle QobOpenTranslationByLanguageName(const char*, const char*) {
  return -1;
}

QOB_EXPORT QobTranslateHandle QobOpenTranslationByLanguageId(int, int) { return -1; }

QOB_EXPORT QobTranslateHandle QobOpenTranslate(const char*) { return -1; }

QOB_EXPORT void QobCloseTranslate(QobTranslateHandle pair) {
  Guard([&] { HandleRegistry::Get().ClosePair(pair); });
}

QOB_EXPORT QobUserHandle QobOpenUser(QobTranslateHandle pair) {
  return Guard<QobUserHandle>(0, [&]() -> QobUserHandle {
    const qob::CTranslationProcess* p = FindPair(pair);
    if (!p) return 0;
    return HandleRegistry::Get().AddUser(std::make_unique<CTranslationUser>(p->SharedPairData()));
  });
}

QOB_EXPORT QobUserHandle QobCloseUser(QobUserHandle user) {
  return Guard<QobUserHandle>(0, [&] { return HandleRegistry::Get().CloseUser(user) ? user : 0; });
}

}  // extern "C"
