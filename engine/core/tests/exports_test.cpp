// The exports of libqob.so as a caller sees them: loaded by name through the
// module loader, found by name, ordinal and decorated name, and each called
// without a pair or user.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/modules/modules.h"
#include "qob/engine_binding.h"
#include "qob/qob.h"

namespace {

using platform::modules::Module;

// Which handles a row is called with.
enum HandleKind {
  // Each kind picks the handles tried in WithoutAPairOrUserEachGivesItsTableValue: kPair gets 0,
  // -1 and 0x7000, and every one of them must give the row's value. So a pair export must treat
  // all three the same way it treats a missing pair.
  kPair,  // 0, -1 and a made-up value: no pair
  // Users are tried with 0 and 0x7000 only. A kUser row must give its value for each of the two.
  kUser,  // 0 and a made-up value: no user
  // kAny rows are also called with kJunk as the handle. Their value may not change with the first
  // argument at all.
  kAny,   // the exports that do nothing: anything at all
  // Only LIB rows use kNone. Their lambda ignores the handle and calls the export with the row's
  // fixed arguments, so the single 0 in the handle list only makes the loop run once.
  kNone,  // library-wide exports without a handle
};

// Invoke returns this after calling a void export, and void rows expect it. That lets one
// EXPECT_EQ cover void and non-void rows alike. INTPTR_MIN stays apart from the 0, 1 and -1 that
// the table expects.
constexpr intptr_t kNothing = INTPTR_MIN;  // an export without a result
// It fills the argument positions of kAny rows and is one of their handles as well. Those rows
// expect the same result whatever this value is.
constexpr intptr_t kJunk = 0x5EED;         // an argument nobody may look at

// Calls `f` and gives its result as an integer (kNothing for void).
template <class R, class... P, class... A>
intptr_t Invoke(R (*f)(P...), A... args) {
  // if constexpr picks one branch per export type at compile time. A void export therefore never
  // reaches a conversion of its result.
  if constexpr (std::is_void_v<R>) {
    f(args...);
    return kNothing;
  } else if constexpr (std::is_pointer_v<R>) {
    // Pointer results such as strings and dictionary handles become their address. A null result
    // then equals an expected 0.
    return reinterpret_cast<intptr_t>(f(args...));
  } else {
    // Integer results are widened to intptr_t. A signed -1 stays -1, so rows can expect -1
    // directly.
    return static_cast<intptr_t>(f(args...));
  }
}

// One export as the table describes it: ordinal, plain C name, optional decorated alias, which
// handles to try, the value it must give, and a thunk that calls it.
struct Row {
  uint32_t ordinal;
  const char* name;
  // This is null when the export has no decorated alias. Twelve rows set it, and
  // OrdinalsAndNamesAreUnique checks that same count against the library's table.
  const char* decorated;
  HandleKind handles;
  intptr_t expected;
  // The thunk is a captureless lambda from ROW or LIB, so it converts to a plain function pointer
  // and kRows can be a const array. It casts the looked-up void* back to the export's own declared
  // type before calling, so the arguments are passed as that signature expects.
  intptr_t (*call)(void* fn, intptr_t handle);
};

// A row whose first argument is the handle; further arguments follow.
#define ROW(ordinal, fn, decorated, handles, expected, ...)                              \
  Row {                                                                                  \
    ordinal, #fn, decorated, handles, expected, [](void* f, intptr_t h) -> intptr_t {    \
      return Invoke(reinterpret_cast<decltype(&fn)>(f), h __VA_OPT__(, ) __VA_ARGS__);   \
    }                                                                                    \
  }
// A library-wide row called with fixed arguments.
#define LIB(ordinal, fn, decorated, expected, ...)                                       \
  Row {                                                                                  \
    ordinal, #fn, decorated, kNone, expected, [](void* f, intptr_t) -> intptr_t {        \
      return Invoke(reinterpret_cast<decltype(&fn)>(f), __VA_ARGS__);                    \
    }                                                                                    \
  }

// Every export with what it gives without a pair or user, in ordinal order.
const Row kRows[] = {
    ROW(1, QobClearMeaning, nullptr, kAny, kNothing, kJunk),
    ROW(2, QobCloseTranslate, nullptr, kPair, kNothing),
    ROW(3, QobDeleteItem, nullptr, kPair, 0, "x"),
    ROW(4, QobEmptyScanList, nullptr, kPair, kNothing),
    ROW(5, QobFindItem, nullptr, kPair, -1, "x"),
    ROW(6, QobGetCantItem, nullptr, kPair, 0),
    ROW(7, QobGetCantMeaning, nullptr, kAny, 0, kJunk),
    ROW(8, QobGetItemKey, nullptr, kAny, 0, kJunk),
    ROW(9, QobGetItemTranslation, nullptr, kAny, 0, kJunk),
    ROW(10, QobGetItemType, nullptr, kAny, 0, kJunk),
    ROW(11, QobGetMeaning, nullptr, kAny, 0, kJunk, kJunk),
    ROW(12, QobGetMeaningEspeciality, nullptr, kAny, 0, kJunk, kJunk),
    ROW(13, QobGetMeaningGender, nullptr, kAny, 0, kJunk, kJunk),
    ROW(14, QobGetMeaningNumber, nullptr, kAny, 0, kJunk, kJunk),
    ROW(15, QobGetScanWord, nullptr, kPair, 0, 0),
    ROW(16, QobGetScanWordCant, nullptr, kPair, 0),
    ROW(17, QobGetScanWordFrecuency, nullptr, kPair, -1, 0),
    ROW(18, QobGetSentence, nullptr, kPair, 0),
    ROW(19, QobGetTranslatedWordCant, nullptr, kPair, -1),
    ROW(20, QobGetWordGender, nullptr, kAny, 0, kJunk),
    ROW(21, QobGetWordMood, nullptr, kAny, 0, kJunk),
    ROW(22, QobGetWordNumber, nullptr, kAny, 0, kJunk),
    ROW(23, QobGetWordPerson, nullptr, kAny, 0, kJunk),
    ROW(24, QobGetWordTime, nullptr, kAny, 0, kJunk),
    ROW(25, QobGetWordTranslation, nullptr, kAny, 0, kJunk),
    ROW(26, QobGetWordType, nullptr, kAny, 0, kJunk),
    ROW(27, QobInsertItem, nullptr, kPair, 0, "x", "x", "x"),
    ROW(28, QobIsWordInScanList, nullptr, kPair, 0, "x"),
    LIB(29, QobOpenTranslate, nullptr, -1, "20"),
    ROW(30, QobScanWordList, nullptr, kPair, kNothing),
    ROW(31, QobSetBeginNFMark, nullptr, kPair, kNothing, "x"),
    ROW(32, QobSetEndNFMark, nullptr, kPair, kNothing, "x"),
    ROW(33, QobSetEspecialities, nullptr, kPair, kNothing, "x"),
    ROW(34, QobSetFrameWnd, nullptr, kAny, kNothing),
    ROW(35, QobSetRtfSentence, nullptr, kPair, kNothing, "x", 0),
    ROW(36, QobSetSentence, nullptr, kPair, kNothing, "x", 0),
    ROW(37, QobSetWordGender, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(38, QobSetWordMood, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(39, QobSetWordNumber, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(40, QobSetWordPerson, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(41, QobSetWordTime, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(42, QobSetWordTranslation, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(43, QobSetWordType, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(44, QobTranslateSentence, nullptr, kPair, kNothing, 0),
    ROW(45, QobGetDictionary, nullptr, kAny, 0, kJunk),
    ROW(46, QobSetTrace, nullptr, kAny, kNothing, kJunk),
    ROW(47, QobFindPattern, nullptr, kPair, 0, "x", 0),
    ROW(48, QobDicFind, nullptr, kPair, 0, "x"),
    ROW(49, QobDicGetWord, nullptr, kPair, 0),
    ROW(50, QobDicGetType, nullptr, kPair, 0),
    ROW(51, QobDicGetTrans, nullptr, kPair, 0),
    ROW(52, QobDicPrevious, nullptr, kPair, 0),
    ROW(53, QobDicNext, nullptr, kPair, 0),
    ROW(54, QobDicLast, nullptr, kPair, 0),
    ROW(55, QobDicFirst, nullptr, kPair, 0),
    ROW(56, QobDicIsFirst, nullptr, kPair, 1),
    ROW(57, QobDicIsLast, nullptr, kPair, 0),
    ROW(58, QobDicIsUser, nullptr, kPair, 0),
    ROW(59, QobDicAddEsp, nullptr, kPair, 0, "x"),
    ROW(60, QobDicClearEsps, nullptr, kPair, 0),
    ROW(61, QobDicSetUser, nullptr, kPair, 0, "x"),
    ROW(62, QobGetProperNounCant, nullptr, kAny, 0),
    ROW(63, QobGetProperNounItem, nullptr, kAny, 0, kJunk),
    ROW(64, QobGetProperNounEmpty, nullptr, kAny, kNothing),
    ROW(65, QobGetWordStr, nullptr, kPair, 0, 0),
    ROW(66, QobGetTrdEsp, nullptr, kAny, 0, kJunk),
    ROW(67, QobGetTrdType, nullptr, kPair, 0, 0),
    ROW(68, QobMakeDictionary, nullptr, kAny, kNothing, kJunk, kJunk),
    ROW(69, QobGetWordKey, nullptr, kPair, 0, 0),
    LIB(70, QobSetRegPath, nullptr, kNothing, nullptr),
    ROW(71, QobGetWordDict, nullptr, kPair, 0),
    LIB(72, QobSetDataPath, nullptr, kNothing, nullptr),
    ROW(73, QobSetSentenceNumber, nullptr, kPair, kNothing, 0),
    ROW(74, QobAddWordToNotTranslationDic, nullptr, kPair, 0, "x"),
    ROW(75, QobClearFrecTermDataBaseList, "_QobClearFrecTermDataBaseList@4", kPair, kNothing),
    ROW(76, QobEmptyNotTranslationDic, nullptr, kPair, kNothing),
    ROW(77, QobAddDicToNotTranslationDicList, nullptr, kAny, 0, kJunk),
    ROW(78, QobEmptyToNotTranslationDicList, nullptr, kAny, kNothing),
    ROW(79, QobClearTermDataBaseList, nullptr, kPair, kNothing),
    ROW(80, QobAddTermDataBaseToList, nullptr, kPair, kNothing, "x"),
    ROW(81, QobClearUserData, nullptr, kUser, kNothing),
    ROW(82, QobSetUserBeginNFMark, nullptr, kUser, kNothing, "x"),
    ROW(83, QobSetUserEndNFMark, nullptr, kUser, kNothing, "x"),
    ROW(84, QobSetUserBeginNTMark, nullptr, kUser, kNothing, "x"),
    ROW(85, QobSetUserEndNTMark, nullptr, kUser, kNothing, "x"),
    ROW(86, QobSetUserSentence, nullptr, kUser, kNothing, "x", 0),
    ROW(87, QobTranslateUserSentence, nullptr, kUser, kNothing, 0),
    ROW(88, QobGetUserSentence, nullptr, kUser, 0),
    ROW(89, QobSetUserEspecialities, nullptr, kUser, kNothing, "x"),
    ROW(90, QobSetUserSentenceNumber, nullptr, kUser, kNothing, 0),
    ROW(91, QobGetUserNotFoundWordList, nullptr, kUser, 0),
    ROW(92, QobGetUserTranslatedWordList, nullptr, kUser, 0),
    ROW(93, QobGetUserTranslatedPhraseList, nullptr, kUser, 0),
    ROW(94, QobGetUserTranslatedByteCount, nullptr, kUser, -1),
    ROW(95, QobGetUserTranslatedWordCount, nullptr, kUser, -1),
    ROW(96, QobGetUserDocNotFoundWordList, nullptr, kUser, 0),
    ROW(97, QobGetUserDocTranslatedWordList, nullptr, kUser, 0),
    ROW(98, QobGetUserDocTranslatedPhraseList, nullptr, kUser, 0),
    ROW(99, QobGetUserDocTranslatedByteCount, nullptr, kUser, -1),
    ROW(100, QobGetUserDocTranslatedWordCount, nullptr, kUser, -1),
    ROW(101, QobGetUserTranslatedWord, nullptr, kUser, 0),
    ROW(102, QobGetUserTranslatedWordCant, nullptr, kUser, -1),
    ROW(103, QobGetUserWordStr, nullptr, kUser, 0, 0),
    ROW(104, QobGetUserWordKey, nullptr, kUser, 0, 0),
    ROW(105, QobGetUserTrdType, nullptr, kUser, 0, 0),
    ROW(106, QobUserGetCantItem, nullptr, kUser, 0),
    ROW(107, QobUserInsertItem, nullptr, kUser, 0, "x", "x", "x"),
    ROW(108, QobUserDeleteItem, nullptr, kUser, 0, "x"),
    ROW(109, QobUserDicFind, nullptr, kUser, 0, "x"),
    ROW(110, QobUserFindRootWord, nullptr, kUser, 0, "x"),
    ROW(111, QobUserDicGetWord, nullptr, kUser, 0),
    ROW(112, QobUserDicGetType, nullptr, kUser, 0),
    ROW(113, QobUserDicGetTrans, nullptr, kUser, 0),
    ROW(114, QobUserDicPrevious, nullptr, kUser, 0),
    ROW(115, QobUserDicNext, nullptr, kUser, 0),
    ROW(116, QobUserDicLast, nullptr, kUser, 0),
    ROW(117, QobUserDicFirst, nullptr, kUser, 0),
    ROW(118, QobUserDicIsFirst, nullptr, kUser, 1),
    ROW(119, QobUserDicIsLast, nullptr, kUser, 0),
    ROW(120, QobUserDicSetUser, nullptr, kUser, 0, "x"),
    ROW(121, QobUserDicIsUser, nullptr, kUser, 0),
    ROW(122, QobUserDicAddEsp, nullptr, kUser, 0, "x"),
    ROW(123, QobUserDicClearEsps, nullptr, kUser, 0),
    ROW(124, QobUserFindItem, nullptr, kUser, -1, "x"),
    ROW(125, QobUserGetWordDict, nullptr, kUser, 0),
    ROW(126, QobUserGetNTWordDict, nullptr, kUser, 0),
    ROW(127, QobUserGetDictionaryHandle, nullptr, kUser, 0, 100),
    ROW(128, QobUserAddWordToNotTranslationDic, nullptr, kUser, 0, "x"),
    ROW(129, QobUserAddDicToNotTranslationDicList, nullptr, kUser, 0, "x"),
    ROW(130, QobUserUseInformalPronoun, nullptr, kUser, kNothing, 0),
    ROW(131, QobUserEmptyToNotTranslationDicList, nullptr, kUser, kNothing),
    ROW(132, QobUserEmptyNotTranslationDic, nullptr, kUser, kNothing),
    ROW(133, QobUserClearTermDataBaseList, nullptr, kUser, kNothing),
    ROW(134, QobUserAddTermDataBaseToList, nullptr, kUser, kNothing, "x"),
    ROW(135, QobUserGenerateComodinInTMT, nullptr, kUser, kNothing, nullptr, nullptr),
    ROW(136, QobClearTMTList, nullptr, kPair, kNothing),
    ROW(137, QobAddTMTToList, nullptr, kPair, kNothing, "x"),
    ROW(138, QobGetUserTotalNgramInput, nullptr, kUser, -1),
    ROW(139, QobGetTotalNgramInput, nullptr, kPair, 0),
    ROW(140, QobGetUserMatchNgramInput, nullptr, kUser, -1),
    ROW(141, QobGetMatchNgramInput, nullptr, kPair, 0),
    ROW(142, QobUserClearFrecTermDataBaseList, nullptr, kUser, kNothing),
    ROW(143, QobUserAddFrecTermDataBaseToList, nullptr, kUser, kNothing, "x"),
    ROW(144, QobAddFrecTermDataBaseToList, nullptr, kPair, kNothing, "x"),
    ROW(145, QobGetUserOutput, nullptr, kUser, 0, 0),
    ROW(146, QobGetOutput, nullptr, kPair, 0, 0),
    ROW(147, QobSetMeanings, nullptr, kPair, kNothing, "x"),
    ROW(148, QobUserSetMeanings, nullptr, kUser, kNothing, "x"),
    ROW(149, QobUserGetTMTArraySize, nullptr, kUser, 0),
    ROW(150, QobUserGetTMTSource, nullptr, kUser, 0, 0),
    ROW(151, QobUserGetTMTTarget, nullptr, kUser, 0, 0),
    ROW(152, QobGetTMTArraySize, nullptr, kPair, 0),
    ROW(153, QobGetTMTSource, nullptr, kPair, 0, 0),
    ROW(154, QobGetTMTTarget, nullptr, kPair, 0, 0),
    ROW(155, QobCloseUser, "_QobCloseUser@4", kUser, 0),
    ROW(156, QobGenerateComodinInTMT, "_QobGenerateComodinInTMT@12", kPair, kNothing, nullptr,
        nullptr),
    ROW(157, QobGetDictionaryHandle, "_QobGetDictionaryHandle@8", kPair, 0, 100),
    ROW(158, QobGetUserDocTranslatedWord, "_QobGetUserDocTranslatedWord@4", kUser, 0),
    LIB(159, QobOpenTranslationByLanguageId, "_QobOpenTranslationByLanguageId@8", -1, 0, 9),
    LIB(160, QobOpenTranslationByLanguageName, "_QobOpenTranslationByLanguageName@8", -1, "Pt", "Es"),
    ROW(161, QobOpenUser, "_QobOpenUser@4", kPair, 0),
    ROW(162, QobSaveNgramDic, "_QobSaveNgramDic@4", kPair, 0),
    ROW(163, QobUserAddTMTToList, "_QobUserAddTMTToList@8", kUser, kNothing, "x"),
    ROW(164, QobUserClearTMTList, "_QobUserClearTMTList@4", kUser, kNothing),
    ROW(165, QobUserGenerateEBTDictionary, "_QobUserGenerateEBTDictionary@4", kUser, kNothing),
};

// All tests in this suite share one loaded module. Each test asserts IsLoaded before using it, so
// a failed load fails the test instead of reading a table that is not there.
class Exports : public ::testing::Test {
 protected:
  // The module is loaded once per suite, by the bare name rather than a path. It is kept on the
  // heap so it outlives every test in the suite.
  static void SetUpTestSuite() { module_ = new Module(Module::Load("Qob")); }
  static void TearDownTestSuite() {
    delete module_;
    // The pointer is reset after delete, so nothing can reach the destroyed Module once the suite
    // ends.
    module_ = nullptr;
  }
  static Module* module_;
};
Module* Exports::module_ = nullptr;

TEST_F(Exports, TheLibraryLoadsByName) {
  ASSERT_TRUE(module_->IsLoaded());
  // Loading by "Qob" must resolve to a file whose path contains libqob.so.
  EXPECT_NE(module_->Path().find("libqob.so"), std::string::npos);
  ASSERT_NE(module_->Table(), nullptr);
  // The table holds 165 entries, the same as the number of rows in kRows.
  EXPECT_EQ(module_->Table()->count, 165u);
}

TEST_F(Exports, OrdinalsAndNamesAreUnique) {
  std::set<uint32_t> ordinals;
  std::set<std::string> names;
  for (const Row& r : kRows) {
    // insert().second is false on a duplicate, so each repeated ordinal or name fails and prints
    // its value.
    EXPECT_TRUE(ordinals.insert(r.ordinal).second) << r.ordinal;
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    if (r.decorated) {
      // Decorated names go into the same set as plain names. An alias therefore may not equal any
      // plain name either.
      EXPECT_TRUE(names.insert(r.decorated).second) << r.decorated;
    }
  }
  // Ordinals are checked here as 165 distinct values with minimum 1 and maximum 165. Together
  // these mean exactly 1 to 165 with no gap.
  EXPECT_EQ(ordinals.size(), 165u);
  EXPECT_EQ(*ordinals.begin(), 1u);
  EXPECT_EQ(*ordinals.rbegin(), 165u);

  // The library's own table says the same.
  ASSERT_TRUE(module_->IsLoaded());
  const auto* table = module_->Table();
  std::map<uint32_t, const Row*> by_ordinal;
  // Rows are indexed by ordinal so that table entries can be matched whatever order they come in.
  for (const Row& r : kRows) by_ordinal[r.ordinal] = &r;
  std::set<uint32_t> table_ordinals;
  std::set<std::string> table_names;
  int decorated = 0;
  for (uint32_t i = 0; i < table->count; ++i) {
    const auto& e = table->entries[i];
    EXPECT_TRUE(table_ordinals.insert(e.ordinal).second) << e.ordinal;
    EXPECT_TRUE(table_names.insert(e.name).second) << e.name;
    // This must be an ASSERT. On an unknown ordinal, the next line's operator[] would insert a
    // null pointer and then dereference it.
    ASSERT_TRUE(by_ordinal.count(e.ordinal)) << e.ordinal;
    const Row& r = *by_ordinal[e.ordinal];
    EXPECT_STREQ(e.name, r.name);
    // Either both the entry and the row have a decorated name or neither does.
    EXPECT_EQ(e.decorated == nullptr, r.decorated == nullptr) << r.name;
    if (e.decorated && r.decorated) {
      EXPECT_STREQ(e.decorated, r.decorated);
      ++decorated;
    }
  }
  // Only entries whose decorated names matched are counted. This ties the library's table to the
  // twelve aliases in kRows.
  EXPECT_EQ(decorated, 12);
}

TEST_F(Exports, EachIsFoundByNameOrdinalDecoratedNameAndDlsym) {
  ASSERT_TRUE(module_->IsLoaded());
  // RTLD_NOLOAD gives a handle only if the library is already mapped. It checks that the module
  // loader's library is the one the dynamic linker knows, without mapping a second copy.
  void* so = dlopen(module_->Path().c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(so, nullptr);
  for (const Row& r : kRows) {
    void* by_name = module_->Find(r.name);
    ASSERT_NE(by_name, nullptr) << r.name;
    // Finding by ordinal must give the very address that finding by name gave.
    EXPECT_EQ(module_->Find(r.ordinal), by_name) << r.name;
    // dlsym with the plain name must agree, which shows the export is an unmangled symbol in the
    // dynamic symbol table.
    EXPECT_EQ(dlsym(so, r.name), by_name) << r.name;  // a plain C symbol
    if (r.decorated) {
      EXPECT_EQ(module_->Find(r.decorated), by_name) << r.decorated;
      // The decorated alias resolves through the module's own table, and dlsym with that name must
      // give null. So the alias exists only in that table, not as a dynamic symbol.
      EXPECT_EQ(dlsym(so, r.decorated), nullptr) << r.decorated;
    }
  }
  // This releases the reference that the NOLOAD open added.
  dlclose(so);
  EXPECT_EQ(module_->Find("_QobOpenUser@4"), module_->Find(161u));
  EXPECT_EQ(module_->Find("_QobGetDictionaryHandle@8"), module_->Find("QobGetDictionaryHandle"));
  EXPECT_EQ(module_->Find("QobNoOperation1"), nullptr);  // bodies are not exports
  // Ordinal 166 is one past the last export and finds nothing.
  EXPECT_EQ(module_->Find(166u), nullptr);
}

TEST_F(Exports, WithoutAPairOrUserEachGivesItsTableValue) {
  ASSERT_TRUE(module_->IsLoaded());
  // A nonzero handle that no open call returned.
  const intptr_t made_up = 0x7000;
  for (const Row& r : kRows) {
    void* fn = module_->Find(r.ordinal);
    ASSERT_NE(fn, nullptr) << r.name;
    std::vector<intptr_t> handles;
    switch (r.handles) {
      case kPair: handles = {0, -1, made_up}; break;
      case kUser: handles = {0, made_up}; break;
      case kAny: handles = {0, -1, made_up, kJunk}; break;
      case kNone: handles = {0}; break;
    }
    // Every handle in the list must give the row's value. For a void row the call only has to
    // return, and Invoke then gives kNothing.
    for (intptr_t h : handles) EXPECT_EQ(r.call(fn, h), r.expected) << r.name << " with " << h;
  }
}

TEST_F(Exports, ExportsOfOneBodyShareItsAddress) {
  ASSERT_TRUE(module_->IsLoaded());
  // Each group lists ordinals expected to share one function body, and its first ordinal is the
  // reference address. One-element groups such as {62} and {77} compare an address with itself.
  const std::vector<std::vector<uint32_t>> bodies = {
      {92, 101}, {97, 158}, {35, 36}, {131, 132},
      {34, 64, 78}, {1, 46}, {37, 38, 39, 40, 41, 42, 43, 68}, {62},
      {7, 8, 9, 10, 20, 21, 22, 23, 24, 25, 26, 45, 63, 66}, {11, 12, 13, 14}, {77},
  };
  for (const auto& body : bodies) {
    for (uint32_t ordinal : body) {
      // The failure message prints both ordinals, so a split group shows which member moved away.
      EXPECT_EQ(module_->Find(ordinal), module_->Find(body[0])) << ordinal << " and " << body[0];
    }
  }
}

// The callers' typed binding names exactly the library's export table, in
// its order, and binding from the loaded library fills every slot with the
// export's address; a required name that is no export is reported missing.
TEST_F(Exports, TheBindingIsTheExportTable) {
  ASSERT_TRUE(module_->IsLoaded());
  const auto* table = module_->Table();
  ASSERT_NE(table, nullptr);
  // Slots in the binding are filled by BindEngine from the loaded module.
  qob::EngineBinding binding;
  std::string missing;
  // The list names the exports the caller requires. On failure BindEngine returns false and writes
  // the missing name into `missing`, which is printed here.
  ASSERT_TRUE(qob::BindEngine(*module_, &binding, {"QobOpenUser", "QobGetUserOutput"}, &missing))
      << missing;
  uint32_t i = 0;
  // ForEachEngineExport visits the binding's slots in its own order. The counter i pairs slot i
  // with table entry i, so the binding must follow the table's order exactly.
  qob::ForEachEngineExport(binding, [&](std::string_view name, const auto& slot) {
    // An ASSERT inside the lambda returns only from the lambda, not from the test. The loop goes
    // on, and the count check after it still reports the mismatch.
    ASSERT_LT(i, table->count) << name << " is bound but not exported";
    EXPECT_EQ(name, table->entries[i].name);
    // The slot holds a typed function pointer. It is cast to void* so it can be compared with the
    // raw address in the table.
    EXPECT_EQ(reinterpret_cast<void*>(slot), table->entries[i].address) << name;
    ++i;
  });
  // Equal counts plus the check at each index make the binding's names and the table identical in
  // order.
  EXPECT_EQ(i, table->count) << "exports the binding lacks";

  // QobSetBeginNTMark is not in kRows, although QobSetUserBeginNTMark is. Requiring it must fail,
  // and it must be the name reported.
  EXPECT_FALSE(qob::BindEngine(*module_, &binding, {"QobOpenUser", "QobSetBeginNTMark"}, &missing));
  EXPECT_EQ(missing, "QobSetBeginNTMark");
}

}  // namespace
