// The library's plain exports, for the macros of other programs. Each one
// works on the library's one CHookline, made when the library is loaded and
// ended (QobEnd included) when it is unloaded.
//
// Every export is a plain C function under its name and ordinal, listed once
// in the export table below. The calling convention of the original hosts
// does not exist here; WP forms take their extra number and ignore it.
// Narrow results point into the library's strings (valid until the next
// call that changes the same string; never freed by the caller); B results
// and the BSTR getters are new strings that the caller frees with the
// platform's BstrFree. No exception crosses into the host: a failure inside
// answers the export's failure value, as a missing application object does.
//
// The framework's switch to the library's own module state around every
// call has no counterpart: there is one state, the library's.
#include <cstdint>
#include <new>
#include <string_view>

#include "hookline/hookline.h"
#include "platform/modules/export_table.h"

using hookline::CHookline;
using platform::component::BSTR;

namespace {

CHookline* g_app = nullptr;

// Made when the library loads: the start-up messages show there, and the
// host keeps running whatever they say.
__attribute__((constructor)) void MakeLibraryState() {
  try {
    auto* app = new CHookline();
    app->InitInstance();
    g_app = app;
  } catch (...) {
    g_app = nullptr;
  }
}

__attribute__((destructor)) void EndLibraryState() {
  CHookline* app = g_app;
  g_app = nullptr;
  if (!app) return;
  try {
    app->ExitInstance();
  } catch (...) {
  }
  delete app;
}

std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

template <typename R, typename F>
R Call(R failure, F&& body) noexcept {
  if (!g_app) return failure;
  try {
    return body(*g_app);
  } catch (...) {
    return failure;
  }
}

template <typename F>
void Do(F&& body) noexcept {
  if (!g_app) return;
  try {
    body(*g_app);
  } catch (...) {
  }
}

// A narrow result: the library's string, or "" when the call failed.
template <typename F>
const char* Narrow(F&& body) noexcept {
  return Call<const char*>("", [&](CHookline& app) { return body(app).c_str(); });
}

// A B result: a new BSTR of the narrow one; null without an application
// object.
template <typename F>
BSTR Wide(F&& body) noexcept {
  return Call<BSTR>(nullptr, [&](CHookline& app) -> BSTR {
    const hookline::StableText& text = body(app);
    if (!app.application()) return nullptr;
    return platform::component::BstrFromAnsi(text.view());
  });
}

}  // namespace

extern "C" {

// --- Initialisation and translation ---

PLATFORM_EXPORT int32_t InitHookline(int32_t, const char* product_key, const char* app_name, int32_t) {
  return Call(0, [&](CHookline& a) { return a.InitHookline(Text(product_key), Text(app_name)); });
}
PLATFORM_EXPORT int32_t QobInit(int32_t direction) {
  return Call(0, [&](CHookline& a) { return a.QobInit(direction); });
}
PLATFORM_EXPORT int32_t QobWorldInit(int32_t direction) { return QobInit(direction); }
PLATFORM_EXPORT void QobEnd() {
  Do([](CHookline& a) { a.QobEnd(); });
}
PLATFORM_EXPORT void WPQobEnd(int32_t) { QobEnd(); }
PLATFORM_EXPORT int32_t QobSetParagraph(const char* text) {
  return Call(0, [&](CHookline& a) { return a.QobSetParagraph(Text(text)); });
}
PLATFORM_EXPORT const char* QobTranslate$() {
  return Narrow([](CHookline& a) -> const hookline::StableText& { return a.QobTranslate(); });
}
PLATFORM_EXPORT const char* QobTranslateStr() { return QobTranslate$(); }
PLATFORM_EXPORT const char* WPQobTranslate$(int32_t) { return QobTranslate$(); }
PLATFORM_EXPORT BSTR BQobTranslate() {
  return Wide([](CHookline& a) -> const hookline::StableText& { return a.QobTranslate(); });
}
PLATFORM_EXPORT const char* QobTranslateClipBrd$() {
  return Narrow([](CHookline& a) -> const hookline::StableText& { return a.QobTranslateClipBrd(); });
}
PLATFORM_EXPORT const char* WPQobTranslateClipBrd$(int32_t) { return QobTranslateClipBrd$(); }
PLATFORM_EXPORT BSTR BQobTranslateClipBrd() {
  // The last translation, also when the clipboard gave nothing new.
  return Wide([](CHookline& a) -> const hookline::StableText& {
    a.QobTranslateClipBrd();
    return a.last_translation();
  });
}
PLATFORM_EXPORT int32_t QobTranslatedLength() {
  return Call(0, [](CHookline& a) { return a.QobTranslatedLength(); });
}
PLATFORM_EXPORT int32_t WPQobTranslatedLength(int32_t) { return QobTranslatedLength(); }
PLATFORM_EXPORT const char* QobTranslatedChunk(int32_t start, int32_t count) {
  return Narrow([&](CHookline& a) -> const hookline::StableText& { return a.QobTranslatedChunk(start, count); });
}
PLATFORM_EXPORT BSTR BQobTranslatedChunk(int32_t start, int32_t count) {
  return Wide([&](CHookline& a) -> const hookline::StableText& { return a.QobTranslatedChunk(start, count); });
}

// --- Progress window ---

PLATFORM_EXPORT void GasInit(const char* title) {
  Do([&](CHookline& a) { a.GasInit(Text(title)); });
}
PLATFORM_EXPORT intptr_t GasInitWnd(const char* title) {
  return Call<intptr_t>(0, [&](CHookline& a) { return a.GasInitWnd(Text(title)); });
}
PLATFORM_EXPORT void GasRange(int32_t range) {
  Do([&](CHookline& a) { a.GasRange(range); });
}
PLATFORM_EXPORT void GasPos(int32_t position) {
  Do([&](CHookline& a) { a.GasPos(position); });
}
PLATFORM_EXPORT int32_t GasCancel() {
  return Call(0, [](CHookline& a) { return a.GasCancel(); });
}
PLATFORM_EXPORT int32_t WPGasCancel(int32_t) { return GasCancel(); }
PLATFORM_EXPORT void GasEnd() {
  Do([](CHookline& a) { a.GasEnd(); });
}
PLATFORM_EXPORT void WPGasEnd(int32_t) { GasEnd(); }

// --- Languages and dictionary ---

PLATFORM_EXPORT int32_t GetTrdDefLang() {
  return Call(-1, [](CHookline& a) { return a.GetTrdDefLang(); });
}
PLATFORM_EXPORT int32_t QobGetLanguaje(const char* text) {
  return Call(-1, [&](CHookline& a) { return a.QobGetLanguaje(Text(text)); });
}
PLATFORM_EXPORT int32_t QobGetLanguajes(const char* text, int32_t* pair) {
  return Call(-1, [&](CHookline& a) { return a.QobGetLanguajes(Text(text), pair); });
}
PLATFORM_EXPORT int32_t QobGetWorldLanguaje(const char* text) {
  return Call(-1, [&](CHookline& a) { return a.QobGetWorldLanguaje(Text(text)); });
}
// The choice control comes as its window id: the window framework's
// control objects do not exist here.
PLATFORM_EXPORT int32_t QobGetLangPairs(intptr_t choice) {
  return Call(0, [&](CHookline& a) { return a.QobGetLangPairs(choice); });
}
PLATFORM_EXPORT int32_t QobFindDiccWord(const char* word, char* type, const char** translation) {
  return Call(0, [&](CHookline& a) { return a.QobFindDiccWord(Text(word), type, translation); });
}
PLATFORM_EXPORT int32_t EditDictionary(const char* word, int32_t direction) {
  return Call(0, [&](CHookline& a) { return a.EditDictionary(word, direction); });
}
PLATFORM_EXPORT int32_t QobDownloadTransDict() {
  return Call(0, [](CHookline& a) { return a.QobDownloadTransDict(); });
}

// --- Settings, parameters and shell ---

PLATFORM_EXPORT BSTR ReadRegOptionStr(int32_t root, const char* key, const char* value) {
  return Call<BSTR>(nullptr, [&](CHookline& a) { return a.ReadRegOptionStr(root, Text(key), Text(value)); });
}
PLATFORM_EXPORT const char* WPReadRegOptionStr(int32_t root, const char* key, const char* value) {
  return Narrow([&](CHookline& a) -> const hookline::StableText& {
    return a.WPReadRegOptionStr(root, Text(key), Text(value));
  });
}
PLATFORM_EXPORT int32_t ReadRegOptionDw(int32_t root, const char* key, const char* value) {
  return Call(0, [&](CHookline& a) { return a.ReadRegOptionDw(root, Text(key), Text(value)); });
}
PLATFORM_EXPORT int32_t SaveRegOptionStr(int32_t root, const char* key, const char* value,
                                         const char* text) {
  return Call(0, [&](CHookline& a) { return a.SaveRegOptionStr(root, Text(key), Text(value), Text(text)); });
}
PLATFORM_EXPORT int32_t SaveRegOptionDw(int32_t root, const char* key, const char* value, int32_t number) {
  return Call(0, [&](CHookline& a) { return a.SaveRegOptionDw(root, Text(key), Text(value), number); });
}
PLATFORM_EXPORT BSTR GetRegistryOptionStr(const char* name) {
  return Call<BSTR>(nullptr, [&](CHookline& a) { return a.GetRegistryOptionStr(Text(name)); });
}
PLATFORM_EXPORT int32_t GetRegistryOptionDw(const char* name) {
  return Call(0, [&](CHookline& a) { return a.GetRegistryOptionDw(Text(name)); });
}
PLATFORM_EXPORT BSTR GetParamStr(int32_t code) {
  return Call<BSTR>(nullptr, [&](CHookline& a) { return a.GetParamStr(code); });
}
PLATFORM_EXPORT int32_t GetParamLong(int32_t code) {
  return Call(0, [&](CHookline& a) { return a.GetParamLong(code); });
}
PLATFORM_EXPORT int32_t SetParamStr(int32_t code, BSTR text) {
  return Call(0, [&](CHookline& a) { return a.SetParamStr(code, text); });
}
PLATFORM_EXPORT int32_t SetParamLong(int32_t code, int32_t number) {
  return Call(0, [&](CHookline& a) { return a.SetParamLong(code, number); });
}
PLATFORM_EXPORT BSTR GetUrlAddress(const char* key, int32_t language) {
  return Call<BSTR>(nullptr, [&](CHookline& a) { return a.GetUrlAddress(Text(key), language); });
}
PLATFORM_EXPORT const char* WPGetUrlAddress(const char* key, int32_t language) {
  return Narrow([&](CHookline& a) -> const hookline::StableText& { return a.WPGetUrlAddress(Text(key), language); });
}
PLATFORM_EXPORT int32_t QobShellExecute(const char* target) {
  return Call(0, [&](CHookline& a) { return a.QobShellExecute(Text(target)); });
}
PLATFORM_EXPORT int32_t QobOpciones() {
  return Call(0, [](CHookline& a) { return a.QobOpciones(); });
}
PLATFORM_EXPORT int32_t WPQobOpciones(int32_t) { return QobOpciones(); }

}  // extern "C"

// clang-format off
#define HOOKLINE_EXPORTS(X) \
  X(24, InitHookline, nullptr) X(10, QobInit, nullptr) X(9, QobWorldInit, nullptr) \
  X(11, QobEnd, nullptr) X(40, WPQobEnd, nullptr) X(12, QobSetParagraph, nullptr) \
  X(13, QobTranslate$, nullptr) X(33, QobTranslateStr, nullptr) X(41, WPQobTranslate$, nullptr) \
  X(30, BQobTranslate, nullptr) X(14, QobTranslateClipBrd$, nullptr) \
  X(42, WPQobTranslateClipBrd$, nullptr) X(31, BQobTranslateClipBrd, nullptr) \
  X(16, QobTranslatedLength, nullptr) X(43, WPQobTranslatedLength, nullptr) \
  X(15, QobTranslatedChunk, nullptr) X(32, BQobTranslatedChunk, nullptr) \
  X(19, GasInit, nullptr) X(34, GasInitWnd, nullptr) X(20, GasRange, nullptr) X(21, GasPos, nullptr) \
  X(26, GasCancel, nullptr) X(29, WPGasCancel, nullptr) X(22, GasEnd, nullptr) X(44, WPGasEnd, nullptr) \
  X(50, GetTrdDefLang, nullptr) X(18, QobGetLanguaje, nullptr) X(35, QobGetLanguajes, nullptr) \
  X(28, QobGetWorldLanguaje, nullptr) X(66, QobGetLangPairs, nullptr) X(17, QobFindDiccWord, nullptr) \
  X(60, EditDictionary, nullptr) X(27, QobDownloadTransDict, nullptr) \
  X(51, ReadRegOptionStr, nullptr) X(55, WPReadRegOptionStr, nullptr) X(52, ReadRegOptionDw, nullptr) \
  X(53, SaveRegOptionStr, nullptr) X(54, SaveRegOptionDw, nullptr) \
  X(63, GetRegistryOptionStr, nullptr) X(64, GetRegistryOptionDw, nullptr) \
  X(57, GetParamStr, nullptr) X(56, GetParamLong, nullptr) X(59, SetParamStr, nullptr) \
  X(58, SetParamLong, nullptr) X(61, GetUrlAddress, nullptr) X(62, WPGetUrlAddress, nullptr) \
  X(25, QobShellExecute, nullptr) X(23, QobOpciones, nullptr) X(45, WPQobOpciones, nullptr)
// clang-format on
PLATFORM_DEFINE_EXPORT_TABLE(Hookline, HOOKLINE_EXPORTS)
