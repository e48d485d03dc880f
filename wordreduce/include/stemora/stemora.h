/* The word reduction library Stemora (libstemora.so): its exported C
 * interface.
 *
 * Stemora reduces one inflected word of one language to the roots it may
 * come from, each with its grammatical features. It keeps no root dictionary
 * of its own: the caller hands in its root dictionary with every call.
 *
 * Language slots. Every function that takes a slot takes it as decimal text
 * ("0" to "9"), read as the usual decimal conversion does (leading blanks and
 * a sign accepted, reading stops at the first non-digit, no digits give 0).
 * The engine passes its language number: 0 Spanish, 1 English, 2 Italian,
 * 3 German, 4 French, 5 Portuguese; 6 to 9 use the language code "Xx". A
 * slot outside 0 to 9, or a null slot text, names no slot: the call gives 0
 * or null.
 *
 * Handles. StmReduceWord returns a reduction handle (pointer-sized integer,
 * 0 = none) that the caller owns and frees with StmDestroyHandle. Every
 * handle passed back is looked up among the live handles, so a freed or
 * made-up handle gives the failure value (-1 or null) instead of a crash.
 *
 * Texts are zero-terminated Windows-1252 bytes. A text returned by an
 * element accessor belongs to the handle and stays valid until
 * StmDestroyHandle; the text of StmGetDataPath belongs to the library and
 * stays valid until the next StmSetDataPath.
 *
 * Dictionaries. The root dictionary (a qob::CHugeDic of the caller) is only
 * read during StmReduceWord and never kept or freed. A dictionary returned by
 * StmGetPtrDicRef stays owned by the library and lives as long as it does;
 * it is for reading only, as the library keeps the answers its slot's
 * dictionaries gave.
 *
 * Threads. Open, close and the path setters must not run at the same time as
 * other calls; reductions on distinct handles may.
 *
 * Every export is a plain C symbol; the library also exports the table
 * `Stemora_ExportTable` with each export's ordinal (in brackets below). */
#ifndef STEMORA_STEMORA_H_
#define STEMORA_STEMORA_H_

#include <stdint.h>

#define STEMORA_API __attribute__((visibility("default")))

#ifdef __cplusplus
namespace qob {
class CHugeDic;
}
/* The caller's root dictionary, and the dictionaries of a slot. */
typedef qob::CHugeDic StmDictionary;
extern "C" {
#else
typedef struct StmDictionary StmDictionary;
#endif

typedef intptr_t StmHandle; /* a reduction handle; 0: none */

/* The dictionaries of a slot, for StmGetPtrDicRef. */
enum StmSlotDictionary {
  STM_IRREG_NOUN_DICT = 0,  /* irregular noun and adjective form -> root */
  STM_IRREG_VERB_DICT = 1,  /* irregular verb form -> infinitive */
  STM_NOUN_SUFFIX_DICT = 2, /* noun and adjective ending -> replacement endings */
  STM_PREFFIX_DICT = 3,     /* prefix -> its data */
  STM_VERB_SUFFIX_DICT = 4  /* verb ending -> replacement endings */
};

/* [1] Opens the slot: reads "StmData" + language code + ".dat" from the root
 * folder (the data path, else the registry value QobRootDir of
 * HKEY_LOCAL_MACHINE\<reg path>). 1 when the slot is open (already, or now;
 * an open slot is not read again); 0 when it cannot be opened (the slot stays
 * empty and may be opened later). */
STEMORA_API int StmOpen(const char* slot);

/* [2] 1. The slot stays open and loaded until the library is unloaded. 0 for
 * a slot outside 0 to 9. */
STEMORA_API int StmClose(const char* slot);

/* [3] Reduces `word` against `root_dictionary`. A new handle holding every
 * analysis found, or 0 when the slot is not open or nothing was found. */
STEMORA_API StmHandle StmReduceWord(const char* slot, StmDictionary* root_dictionary,
                                    const char* word);

/* [4] Frees a handle and its analyses; 0 and unknown handles are ignored. */
STEMORA_API void StmDestroyHandle(StmHandle handle);

/* [5] Number of analyses; -1 for 0, an unknown handle or an invalid one. */
STEMORA_API int StmTypeCount(StmHandle handle);

/* [6]-[18] One field of analysis `index`. For 0, unknown or invalid handles,
 * and for an index (read as unsigned) not below StmTypeCount: null for the
 * texts, -1 for the numbers. */
STEMORA_API const char* StmElementRoot(StmHandle handle, int index);     /* [6] root */
STEMORA_API const char* StmElementType(StmHandle handle, int index);     /* [7] category code */
STEMORA_API const char* StmElementPreffix(StmHandle handle, int index);  /* [9] prefix split off */
STEMORA_API int StmElementMood(StmHandle handle, int index);             /* [11] */
STEMORA_API int StmElementTime(StmHandle handle, int index);             /* [12] */
STEMORA_API int StmElementPerson(StmHandle handle, int index);           /* [13] */
STEMORA_API int StmElementNumber(StmHandle handle, int index);           /* [14] */
STEMORA_API int StmElementGender(StmHandle handle, int index);           /* [15] */
STEMORA_API int StmElementDegree(StmHandle handle, int index);           /* [16] */
STEMORA_API const char* StmElementDirect(StmHandle handle, int index);   /* [17] pronoun */
STEMORA_API const char* StmElementIndirect(StmHandle handle, int index); /* [18] pronoun */

/* [19] Dictionary `which` (StmSlotDictionary) of an open slot; null when
 * the slot is not open or `which` is above 4. */
STEMORA_API StmDictionary* StmGetPtrDicRef(const char* slot, unsigned which);

/* [20] The root data folder; null gives the empty text. */
STEMORA_API void StmSetDataPath(const char* folder);
/* [21] The data folder set (empty when never set). */
STEMORA_API const char* StmGetDataPath(void);
/* [22] The registry key path below HKEY_LOCAL_MACHINE; null gives "". */
STEMORA_API void StmSetRegPath(const char* key_path);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* STEMORA_STEMORA_H_ */
