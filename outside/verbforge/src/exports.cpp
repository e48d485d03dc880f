// The exported C functions of libverbforge.so and its export table.
//
// Each function checks its handle and language, runs the C++ engine and
// keeps the answer in the user's result text. Nothing throws past this file:
// a failure inside (memory) gives the call's failure result.
#include "verbforge/verbforge.h"

#include <string>
#include <vector>

#include "concord.h"
#include "conjugator.h"
#include "declension.h"
#include "library.h"
#include "platform/modules/export_table.h"

namespace {

using verbforge::Language;
using verbforge::Library;
using verbforge::User;

// The open language named by a language text, or null.
std::shared_ptr<const Language> OpenLanguage(const char* language) {
  // Only a single-digit language text parses; GetKept serves this thread's kept copy while no
  // language has been opened or closed since.
  int id = 0;
  if (!verbforge::ParseLanguageId(language, id)) return nullptr;
  return Library::Instance().GetKept(id);
}

// Runs `make` for a live user and an open language and keeps its text.
template <typename Make>
const char* Answer(intptr_t handle, const char* language, const char* word, Make make) {
  try {
    // The user and language are held as shared pointers for the whole call, so a close on another
    // thread cannot free them under it.
    const std::shared_ptr<User> user = Library::Instance().FindUser(handle);
    if (!user || word == nullptr) return nullptr;
    const std::shared_ptr<const Language> lang = OpenLanguage(language);
    if (!lang) return nullptr;
    // The returned pointer points into the user's result, so the next answer for the same handle
    // replaces the text.
    user->result = make(*lang);
    return user->result.c_str();
  } catch (...) {
    return nullptr;
  }
}

// One variant out of a list of forms; "-" past the last one.
std::string Variant(const std::vector<std::string>& forms, unsigned short* count, int index) {
  // The count is set even for an index past the end, so a caller can ask with index 0 and then
  // walk the variants.
  if (count != nullptr) *count = static_cast<unsigned short>(forms.size());
  if (index < 0 || static_cast<size_t>(index) >= forms.size()) return "-";
  return forms[static_cast<size_t>(index)];
}

short TenseField(const char* language, int row, int field) {
  try {
    const std::shared_ptr<const Language> lang = OpenLanguage(language);
    // -1 answers both an unopened language and a row outside the tense list.
    if (!lang || row < 0 || static_cast<size_t>(row) >= lang->tenses.size()) return -1;
    const verbforge::TenseRow& t = lang->tenses[static_cast<size_t>(row)];
    // Field 0 gives the mood, 1 the time, and any other value the flag.
    return static_cast<short>(field == 0 ? t.mood : field == 1 ? t.time : t.flag);
  } catch (...) {
    return -1;
  }
}

}  // namespace

extern "C" {

VERBFORGE_API void VfSetDataPath(const char* folder) {
  try {
    // A null folder clears the path, and DataRoot then falls back to the registry key.
    Library::Instance().SetDataPath(folder == nullptr ? std::string() : std::string(folder));
  } catch (...) {
  }
}

VERBFORGE_API void VfSetRegPath(const char* key_path) {
  try {
    Library::Instance().SetRegPath(key_path == nullptr ? std::string() : std::string(key_path));
  } catch (...) {
  }
}

VERBFORGE_API int VfOpen(const char* language) {
  try {
    int id = 0;
    // Returns 1 for a valid id whose folder holds language.txt. The data itself is read on the
    // first request that needs it, not here.
    return verbforge::ParseLanguageId(language, id) && Library::Instance().Open(id) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

VERBFORGE_API void VfClose(const char* language) {
  try {
    int id = 0;
    // Each call undoes one VfOpen; an unparsable language text is ignored.
    if (verbforge::ParseLanguageId(language, id)) Library::Instance().Close(id);
  } catch (...) {
  }
}

VERBFORGE_API intptr_t VfOpenUser(void) {
  try {
    return Library::Instance().OpenUser();
  } catch (...) {
    return 0;
  }
}

VERBFORGE_API void VfCloseUser(intptr_t user) {
  try {
    Library::Instance().CloseUser(user);
  } catch (...) {
  }
}

VERBFORGE_API const char* VfUserConjugaVerb(intptr_t user, const char* language,
                                            const char* infinitive, int mood, int time,
                                            int person, int number, int negation, int feature) {
  // Answer rejects a null infinitive before the lambda runs, so Conjugate never sees one.
  return Answer(user, language, infinitive, [&](const Language& lang) {
    return verbforge::Conjugate(lang, infinitive, mood, time, person, number, negation, feature);
  });
}

VERBFORGE_API const char* VfUserDeclineNoun(intptr_t user, const char* language, const char* word,
                                            int gender, int number, int grammatical_case) {
  return Answer(user, language, word, [&](const Language& lang) {
    // DeclineNoun always returns at least one text; this call gives only the first variant.
    return verbforge::DeclineNoun(lang, word, gender, number, grammatical_case).front();
  });
}

VERBFORGE_API const char* VfUserDeclineNounIndex(intptr_t user, const char* language,
                                                 const char* word, int gender, int number,
                                                 int grammatical_case,
                                                 unsigned short* variant_count,
                                                 int variant_index) {
  return Answer(user, language, word, [&](const Language& lang) {
    return Variant(verbforge::DeclineNoun(lang, word, gender, number, grammatical_case),
                   variant_count, variant_index);
  });
}

VERBFORGE_API const char* VfUserDeclineAdjective(intptr_t user, const char* language,
                                                 const char* word, int gender, int number,
                                                 int grammatical_case, int kind) {
  return Answer(user, language, word, [&](const Language& lang) {
    // A determiner without the asked form answers with the empty text, not null.
    return verbforge::DeclineAdjective(lang, word, gender, number, grammatical_case, kind).front();
  });
}

VERBFORGE_API const char* VfUserConcordWords(intptr_t user, const char* language,
                                             const char* word, int /*reserved_a*/,
                                             int /*reserved_b*/, int gender, int number,
                                             int degree) {
  return Answer(user, language, word, [&](const Language& lang) {
    // The two reserved arguments are accepted and ignored.
    return verbforge::Concord(lang, word, gender, number, degree).front();
  });
}

VERBFORGE_API const char* VfUserConcordWordsIndex(intptr_t user, const char* language,
                                                  const char* word, int /*reserved_a*/,
                                                  int /*reserved_b*/, int gender, int number,
                                                  int degree, unsigned short* variant_count,
                                                  int variant_index) {
  return Answer(user, language, word, [&](const Language& lang) {
    return Variant(verbforge::Concord(lang, word, gender, number, degree), variant_count,
                   variant_index);
  });
}

VERBFORGE_API short VfTenseCount(const char* language) {
  try {
    const std::shared_ptr<const Language> lang = OpenLanguage(language);
    // 0 answers both an unopened language and a language that failed to load.
    return lang ? static_cast<short>(lang->tenses.size()) : 0;
  } catch (...) {
    return 0;
  }
}

VERBFORGE_API short VfTenseMood(const char* language, int row) { return TenseField(language, row, 0); }
VERBFORGE_API short VfTenseTime(const char* language, int row) { return TenseField(language, row, 1); }
VERBFORGE_API short VfTenseFlag(const char* language, int row) { return TenseField(language, row, 2); }

VERBFORGE_API void* VfGetDictionary(const char* language, int number) {
  // The separable verbs of a language's data (German) are dictionary 14;
  // the library owns it until the language's last VfClose.
  try {
    int id = 0;
    if (!verbforge::ParseLanguageId(language, id)) return nullptr;
    // Any number other than the separable-verb dictionary gives null.
    return Library::Instance().Dictionary(id, number);
  } catch (...) {
    return nullptr;
  }
}

}  // extern "C"

// Each entry pairs an exported function with its number in the platform's export table.
#define VERBFORGE_EXPORTS(X)            \
  X(1, VfOpen, nullptr)                 \
  X(2, VfClose, nullptr)                \
  X(5, VfTenseCount, nullptr)           \
  X(7, VfTenseMood, nullptr)            \
  X(8, VfTenseTime, nullptr)            \
  X(9, VfTenseFlag, nullptr)            \
  X(28, VfGetDictionary, nullptr)       \
  X(32, VfSetDataPath, nullptr)         \
  X(36, VfSetRegPath, nullptr)          \
  X(40, VfOpenUser, nullptr)            \
  X(41, VfCloseUser, nullptr)           \
  X(42, VfUserConjugaVerb, nullptr)     \
  X(43, VfUserDeclineNoun, nullptr)     \
  X(44, VfUserDeclineNounIndex, nullptr) \
  X(45, VfUserDeclineAdjective, nullptr) \
  X(46, VfUserConcordWords, nullptr)    \
  X(47, VfUserConcordWordsIndex, nullptr)

PLATFORM_DEFINE_EXPORT_TABLE(Verbforge, VERBFORGE_EXPORTS)
