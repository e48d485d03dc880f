/* Verbforge: conjugation, declension and agreement of the suite's languages.
 *
 * A plain C interface. The language argument is always the LanguageId as
 * decimal text ("0" Spanish, "1" English, ...; see verbforge/codes.h for
 * every code). Texts are Windows-1252, lower case as the data spells them.
 *
 * Data: a language's text files are
 *   <data path>/verbforge/<code>/language.txt (and the files it includes),
 * <code> being "es", "en", "it", "de", "fr" or "pt". The data path is the
 * folder given to VfSetDataPath or, when only a registry path was given, the
 * value QobRootDir under HKEY_LOCAL_MACHINE\<registry path>.
 *
 * Ownership: a text returned by a VfUser... call belongs to the user handle
 * and stays valid until the next call on that handle or VfCloseUser; callers
 * copy it at once. A null result means "no text" (bad handle, language not
 * open or its files do not load); "-" means that the form does not exist.
 *
 * Handles: VfOpenUser gives a handle that is never 0 or -1 and is never
 * reused in a process; a closed or unknown handle gives null instead of a
 * crash. No exception leaves the library.
 *
 * Threads: every call may be made from any thread; a user handle must not be
 * used by two threads at once (its result text is shared). VfOpen and
 * VfClose count references: a language stays loaded until it has been
 * closed as often as it was opened.
 *
 * Ordinals of the export table: VfOpen 1, VfClose 2, VfTenseCount 5,
 * VfTenseMood 7, VfTenseTime 8, VfTenseFlag 9, VfGetDictionary 28,
 * VfSetDataPath 32, VfSetRegPath 36; the user calls, found by name, are
 * also listed: VfOpenUser 40, VfCloseUser 41, VfUserConjugaVerb 42,
 * VfUserDeclineNoun 43, VfUserDeclineNounIndex 44, VfUserDeclineAdjective 45,
 * VfUserConcordWords 46, VfUserConcordWordsIndex 47.
 */
#ifndef VERBFORGE_VERBFORGE_H_
#define VERBFORGE_VERBFORGE_H_

#include <stdint.h>

#include "verbforge/codes.h"

#define VERBFORGE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Sets the data path used by later VfOpen calls (null or "" clears it). */
VERBFORGE_API void VfSetDataPath(const char* folder);

/* Sets the registry key path whose value QobRootDir names the data path when
 * no data path is set (null or "" clears it). */
VERBFORGE_API void VfSetRegPath(const char* key_path);

/* Opens a language, or counts one more reference to it. 1 when the language
 * is open afterwards, 0 when its language.txt is missing. Its files are read
 * by the first call that needs them; a language whose files do not load
 * answers those calls as a language not open. */
VERBFORGE_API int VfOpen(const char* language);

/* Drops one reference; the last one unloads the language. */
VERBFORGE_API void VfClose(const char* language);

/* A new user handle; 0 on failure. */
VERBFORGE_API intptr_t VfOpenUser(void);

/* Closes a user handle; unknown handles are ignored. */
VERBFORGE_API void VfCloseUser(intptr_t user);

/* The form of `infinitive` in the given mood, time, person and number, with
 * the negation value and the further feature (verbforge/codes.h). */
VERBFORGE_API const char* VfUserConjugaVerb(intptr_t user, const char* language,
                                            const char* infinitive, int mood, int time,
                                            int person, int number, int negation, int feature);

/* A noun in the given gender, number and case (1-4; 0 and 5 answer as the
 * nominative). A language with cases takes the gender from its data and
 * keeps the noun's capital; languages without cases give the agreement of
 * VfUserConcordWords in number. */
VERBFORGE_API const char* VfUserDeclineNoun(intptr_t user, const char* language, const char* word,
                                            int gender, int number, int grammatical_case);

/* Variant `variant_index` of VfUserDeclineNoun; *variant_count (when not
 * null) receives the number of variants. An index past them gives "-". */
VERBFORGE_API const char* VfUserDeclineNounIndex(intptr_t user, const char* language,
                                                 const char* word, int gender, int number,
                                                 int grammatical_case,
                                                 unsigned short* variant_count,
                                                 int variant_index);

/* An adjective in the given gender, number, case and declension kind, or a
 * determiner ("der", "ein", "dieser", "mein") from its table (the kind does
 * not apply; a form the determiner lacks, "ein" in the plural, is the
 * empty text). Languages without cases give the agreement of
 * VfUserConcordWords. */
VERBFORGE_API const char* VfUserDeclineAdjective(intptr_t user, const char* language,
                                                 const char* word, int gender, int number,
                                                 int grammatical_case, int kind);

/* `word` made to agree in gender, number and degree. A feature given as 0
 * is left as the word has it, so a call changes only what it names:
 * "blanca" with number 1 gives "blancas", and a word that already agrees
 * comes back unchanged. A word with no form of its own for a feature keeps
 * its text. `reserved_a` and `reserved_b` are passed as 0. */
VERBFORGE_API const char* VfUserConcordWords(intptr_t user, const char* language,
                                             const char* word, int reserved_a, int reserved_b,
                                             int gender, int number, int degree);

/* Variant `variant_index` of VfUserConcordWords ("people", "persons");
 * *variant_count (when not null) receives the number of variants. */
VERBFORGE_API const char* VfUserConcordWordsIndex(intptr_t user, const char* language,
                                                  const char* word, int reserved_a,
                                                  int reserved_b, int gender, int number,
                                                  int degree, unsigned short* variant_count,
                                                  int variant_index);

/* The tense rows: every simple tense of the language, in a fixed order.
 * Count 0 for a language that is not open; -1 for a row out of range. */
VERBFORGE_API short VfTenseCount(const char* language);
VERBFORGE_API short VfTenseMood(const char* language, int row);
VERBFORGE_API short VfTenseTime(const char* language, int row);
/* 1 (VF_TENSE_NOT_ENUMERATED) on rows that form matching must skip. */
VERBFORGE_API short VfTenseFlag(const char* language, int row);

/* A dictionary the library owns for an open language: number 14 holds its
 * separable verbs, each infinitive with "." + its particle as data
 * ("anfangen" -> ".an"), in the layout of the suite's dictionary object
 * (CHugeDic). Null when the language has none by that number. It stays
 * valid until the language's last VfClose; callers never free it. */
VERBFORGE_API void* VfGetDictionary(const char* language, int number);

#ifdef __cplusplus
}
#endif

#endif /* VERBFORGE_VERBFORGE_H_ */
