/* The engine library Qob (libqob.so): its exported C interface.
 *
 * Every function is a plain C symbol under the name below; the library also
 * exports `Qob_ExportTable` with each export's ordinal and, for twelve of
 * them, the decorated name older callers look up (see the comments).
 *
 * Handles are pointer-sized integers. A pair handle of 0 or -1 means "no
 * pair"; a user handle of 0 means "no user". A handle that names no live pair
 * or user (closed, made up, or of the other kind) behaves as no handle: each
 * export then returns the value noted as "none".
 *
 * Texts are zero-terminated Windows-1252 bytes. A text returned belongs to the
 * library (the user, its current sentence, or for QobGetScanWord the library
 * itself) and stays valid until the next call that rewrites it; the caller
 * frees nothing. Dictionary pointers returned stay owned by the library.
 * Call the library from one thread at a time. */
#ifndef QOB_QOB_H_
#define QOB_QOB_H_

#include <stdint.h>

#define QOB_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef intptr_t QobTranslateHandle; /* an open pair; 0 and -1: none */
typedef intptr_t QobUserHandle;      /* a user; 0: none */

/* ---- Library-wide ---- */
QOB_EXPORT void QobSetRegPath(const char* path);                  /* 70; null = empty */
/* The path is kept by the application object under its mutex and, when set, is used instead of the
   registry path; every open works the data root out afresh, so a change to either path only
   affects opens made after it. */
QOB_EXPORT void QobSetDataPath(const char* path);                 /* 72; null = empty */
/* The code is read as the usual decimal conversion reads it: leading blanks, a sign, then digits
   up to the first other character, so "  12x" gives 12 and a text without digits gives 0. An open
   fails when no data root resolves, when the pair data or a language's conjugation data do not
   load, or when the default user cannot open the pair dictionary. */
QOB_EXPORT QobTranslateHandle QobOpenTranslate(const char* code); /* 29; -1 on failure */
/* Like every open, a pair that opens comes with its default user, which the per-pair exports below
   work on. */
QOB_EXPORT QobTranslateHandle QobOpenTranslationByLanguageName(const char* source,
                                                               const char* target); /* 160 _@8 */
QOB_EXPORT QobTranslateHandle QobOpenTranslationByLanguageId(int source, int target); /* 159 _@8 */
/* Destroys the pair and its default user through the handle registry; nothing is done while a mode
   runs for the default user. Users opened on the pair with QobOpenUser stay open and keep the
   pair's data. */
QOB_EXPORT void QobCloseTranslate(QobTranslateHandle pair);          /* 2 */
/* The user is owned by the handle registry until QobCloseUser, and it outlives a QobCloseTranslate
   of its pair. */
QOB_EXPORT QobUserHandle QobOpenUser(QobTranslateHandle pair);       /* 161 _@4; none: 0 */
/* Refuses a pair's default user, which lives and dies with its pair, and refuses any user while a
   mode runs for it. */
QOB_EXPORT QobUserHandle QobCloseUser(QobUserHandle user);           /* 155 _@4; closed handle or 0 */

/* ---- Per user (none: the value after "none:") ---- */
QOB_EXPORT void QobSetUserSentence(QobUserHandle user, const char* text, int unused); /* 86 */
/* While a mode runs for a user, the pattern tests and the root look-up answer 0 or an empty text
   and change nothing, and the user cannot be closed. */
QOB_EXPORT void QobTranslateUserSentence(QobUserHandle user, int mode);   /* 87 */
QOB_EXPORT const char* QobGetUserSentence(QobUserHandle user);            /* 88 none: 0 */
QOB_EXPORT const char* QobGetUserOutput(QobUserHandle user, unsigned kind); /* 145 none: 0 */
QOB_EXPORT void QobClearUserData(QobUserHandle user);                     /* 81 */
QOB_EXPORT void QobSetUserBeginNFMark(QobUserHandle user, const char* mark); /* 82 */
QOB_EXPORT void QobSetUserEndNFMark(QobUserHandle user, const char* mark);   /* 83 */
QOB_EXPORT void QobSetUserBeginNTMark(QobUserHandle user, const char* mark); /* 84 */
QOB_EXPORT void QobSetUserEndNTMark(QobUserHandle user, const char* mark);   /* 85 */
QOB_EXPORT void QobSetUserEspecialities(QobUserHandle user, const char* text); /* 89 */
QOB_EXPORT void QobUserSetMeanings(QobUserHandle user, const char* text);    /* 148 */
QOB_EXPORT void QobUserUseInformalPronoun(QobUserHandle user, int flag);     /* 130 */
QOB_EXPORT void QobSetUserSentenceNumber(QobUserHandle user, int number);    /* 90 */
QOB_EXPORT const char* QobGetUserNotFoundWordList(QobUserHandle user);       /* 91 none: 0 */
QOB_EXPORT const char* QobGetUserTranslatedWordList(QobUserHandle user);     /* 92 none: 0 */
QOB_EXPORT const char* QobGetUserTranslatedWord(QobUserHandle user);         /* 101 = 92 */
QOB_EXPORT const char* QobGetUserTranslatedPhraseList(QobUserHandle user);   /* 93 none: 0 */
/* A count is never negative, so -1 marks a bad handle apart from any real count. */
QOB_EXPORT int QobGetUserTranslatedByteCount(QobUserHandle user);            /* 94 none: -1 */
QOB_EXPORT int QobGetUserTranslatedWordCount(QobUserHandle user);            /* 95 none: -1 */
QOB_EXPORT int QobGetUserTranslatedWordCant(QobUserHandle user);             /* 102 none: -1 */
QOB_EXPORT const char* QobGetUserDocNotFoundWordList(QobUserHandle user);    /* 96 none: 0 */
QOB_EXPORT const char* QobGetUserDocTranslatedWordList(QobUserHandle user);  /* 97 none: 0 */
QOB_EXPORT const char* QobGetUserDocTranslatedWord(QobUserHandle user);      /* 158 _@4 = 97 */
QOB_EXPORT const char* QobGetUserDocTranslatedPhraseList(QobUserHandle user); /* 98 none: 0 */
QOB_EXPORT int QobGetUserDocTranslatedByteCount(QobUserHandle user);         /* 99 none: -1 */
QOB_EXPORT int QobGetUserDocTranslatedWordCount(QobUserHandle user);         /* 100 none: -1 */
QOB_EXPORT const char* QobGetUserWordStr(QobUserHandle user, int index);     /* 103 none: 0 */
QOB_EXPORT const char* QobGetUserWordKey(QobUserHandle user, int index);     /* 104 none: 0 */
QOB_EXPORT const char* QobGetUserTrdType(QobUserHandle user, int index);     /* 105 none: 0 */
QOB_EXPORT int QobGetUserTotalNgramInput(QobUserHandle user);                /* 138 none: -1 */
QOB_EXPORT int QobGetUserMatchNgramInput(QobUserHandle user);                /* 140 none: -1 */
QOB_EXPORT int QobUserGetCantItem(QobUserHandle user);                       /* 106 none: 0 */
/* The key is normalised as the look-up expects it, so "a  -  b" is stored under "a-b". Returns 1
   when stored. Returns 0, changing nothing, for an empty key, for a user without a user part of
   its dictionary, for a failed add, or for a type or translation holding "#", which would split
   the entry into wrong fields. */
QOB_EXPORT int QobUserInsertItem(QobUserHandle user, const char* key, const char* type,
                                 const char* translation);                   /* 107 none: 0 */
/* Deletes only from the user part. An entry of a speciality or of the installed dictionary under
   the same key stays, and 0 is returned. */
QOB_EXPORT int QobUserDeleteItem(QobUserHandle user, const char* key);       /* 108 none: 0 */
/* Returns 1 when the normalised key is found. Otherwise the part whose current key is smallest
   becomes current and 0 is returned, so a browsing caller lands on the nearest entry. The none
   result of -1 keeps a bad handle apart from a miss. */
QOB_EXPORT int QobUserFindItem(QobUserHandle user, const char* key);         /* 124 none: -1 */
/* A single word, one without blanks or commas, is looked up by its root; any other text is looked
   up as given. */
QOB_EXPORT int QobUserDicFind(QobUserHandle user, const char* word);         /* 109 none: 0 */
/* Builds a sentence of its own for the word, so the user's current sentence is left untouched. The
   result is the Root of its first word, empty when the tokenizer makes no word of it. */
QOB_EXPORT const char* QobUserFindRootWord(QobUserHandle user, const char* word); /* 110 none: 0 */
/* The three texts share the user's ReturnText, so each call overwrites the text the previous one
   returned. For an entry "#Tnoun#Ehouse" the type is "noun" and the translation is "house". */
QOB_EXPORT const char* QobUserDicGetWord(QobUserHandle user);                /* 111 none: 0 */
QOB_EXPORT const char* QobUserDicGetType(QobUserHandle user);                /* 112 none: 0 */
QOB_EXPORT const char* QobUserDicGetTrans(QobUserHandle user);               /* 113 none: 0 */
QOB_EXPORT int QobUserDicPrevious(QobUserHandle user);                       /* 114 none: 0 */
QOB_EXPORT int QobUserDicNext(QobUserHandle user);                           /* 115 none: 0 */
QOB_EXPORT int QobUserDicLast(QobUserHandle user);                           /* 116 none: 0 */
QOB_EXPORT int QobUserDicFirst(QobUserHandle user);                          /* 117 none: 0 */
/* With no user the answer is 1, so a loop that steps back until the first entry ends at once on a
   bad handle. */
QOB_EXPORT int QobUserDicIsFirst(QobUserHandle user);                        /* 118 none: 1 */
QOB_EXPORT int QobUserDicIsLast(QobUserHandle user);                         /* 119 none: 0 */
QOB_EXPORT int QobUserDicSetUser(QobUserHandle user, const char* file);      /* 120 none: 0 */
QOB_EXPORT int QobUserDicIsUser(QobUserHandle user);                         /* 121 none: 0 */
QOB_EXPORT int QobUserDicAddEsp(QobUserHandle user, const char* file);       /* 122 none: 0 */
QOB_EXPORT intptr_t QobUserDicClearEsps(QobUserHandle user);                 /* 123 none: 0 */
QOB_EXPORT void* QobUserGetWordDict(QobUserHandle user);                     /* 125 none: 0 */
QOB_EXPORT void* QobUserGetNTWordDict(QobUserHandle user);                   /* 126 none: 0 */
QOB_EXPORT void* QobUserGetDictionaryHandle(QobUserHandle user, int selector); /* 127 none: 0 */
QOB_EXPORT int QobUserAddWordToNotTranslationDic(QobUserHandle user, const char* word); /* 128 */
QOB_EXPORT int QobUserAddDicToNotTranslationDicList(QobUserHandle user,
                                                    const char* file);       /* 129 none: 0 */
QOB_EXPORT void QobUserEmptyToNotTranslationDicList(QobUserHandle user);     /* 131 */
QOB_EXPORT void QobUserEmptyNotTranslationDic(QobUserHandle user);           /* 132 = 131 */
QOB_EXPORT void QobUserClearTermDataBaseList(QobUserHandle user);            /* 133 */
QOB_EXPORT void QobUserAddTermDataBaseToList(QobUserHandle user, const char* file); /* 134 */
QOB_EXPORT void QobUserClearFrecTermDataBaseList(QobUserHandle user);        /* 142 */
QOB_EXPORT void QobUserAddFrecTermDataBaseToList(QobUserHandle user, const char* file); /* 143 */
QOB_EXPORT void QobUserClearTMTList(QobUserHandle user);                     /* 164 _@4 */
QOB_EXPORT void QobUserAddTMTToList(QobUserHandle user, const char* file);   /* 163 _@8 */
QOB_EXPORT int QobUserGetTMTArraySize(QobUserHandle user);                   /* 149 none: 0 */
QOB_EXPORT const char* QobUserGetTMTSource(QobUserHandle user, int index);   /* 150 none: 0 */
QOB_EXPORT const char* QobUserGetTMTTarget(QobUserHandle user, int index);   /* 151 none: 0 */
QOB_EXPORT void QobUserGenerateComodinInTMT(QobUserHandle user, const char* text,
                                            const char* name); /* 135 */
QOB_EXPORT void QobUserGenerateEBTDictionary(QobUserHandle user);            /* 165 _@4 */

/* ---- Per pair: each runs its per-user twin on the pair's default user ---- */
QOB_EXPORT void QobSetRtfSentence(QobTranslateHandle pair, const char* text, int unused); /* 35 */
QOB_EXPORT void QobSetSentence(QobTranslateHandle pair, const char* text, int unused); /* 36 = 35 */
/* Each per-pair form finds the pair's default user through the registry, so a pair handle of 0 or
   -1, or one of a closed pair, gives the none result instead of touching memory. */
QOB_EXPORT void QobTranslateSentence(QobTranslateHandle pair, int mode);    /* 44 */
QOB_EXPORT const char* QobGetSentence(QobTranslateHandle pair);             /* 18 none: 0 */
QOB_EXPORT const char* QobGetOutput(QobTranslateHandle pair, unsigned kind); /* 146 none: 0 */
QOB_EXPORT void QobSetBeginNFMark(QobTranslateHandle pair, const char* mark); /* 31 */
QOB_EXPORT void QobSetEndNFMark(QobTranslateHandle pair, const char* mark);   /* 32 */
QOB_EXPORT void QobSetEspecialities(QobTranslateHandle pair, const char* text); /* 33 */
QOB_EXPORT void QobSetMeanings(QobTranslateHandle pair, const char* text);    /* 147 */
QOB_EXPORT void QobSetSentenceNumber(QobTranslateHandle pair, int number);    /* 73 */
QOB_EXPORT int QobGetTranslatedWordCant(QobTranslateHandle pair);             /* 19 none: -1 */
QOB_EXPORT const char* QobGetWordStr(QobTranslateHandle pair, int index);     /* 65 none: 0 */
QOB_EXPORT const char* QobGetWordKey(QobTranslateHandle pair, int index);     /* 69 none: 0 */
QOB_EXPORT const char* QobGetTrdType(QobTranslateHandle pair, int index);     /* 67 none: 0 */
/* Unlike its per-user twin, which gives -1, this one gives 0 without a pair, so a zero count and a
   bad handle look the same. The same holds for QobGetMatchNgramInput. */
QOB_EXPORT int QobGetTotalNgramInput(QobTranslateHandle pair);                /* 139 none: 0 */
QOB_EXPORT int QobGetMatchNgramInput(QobTranslateHandle pair);                /* 141 none: 0 */
QOB_EXPORT int QobGetCantItem(QobTranslateHandle pair);                       /* 6 none: 0 */
QOB_EXPORT int QobInsertItem(QobTranslateHandle pair, const char* key, const char* type,
                             const char* translation);                        /* 27 none: 0 */
QOB_EXPORT int QobDeleteItem(QobTranslateHandle pair, const char* key);       /* 3 none: 0 */
/* As with QobUserFindItem, -1 stands apart from the 0 of a key that is not found. */
QOB_EXPORT int QobFindItem(QobTranslateHandle pair, const char* key);         /* 5 none: -1 */
QOB_EXPORT int QobDicFind(QobTranslateHandle pair, const char* word);         /* 48 none: 0 */
QOB_EXPORT const char* QobDicGetWord(QobTranslateHandle pair);                /* 49 none: 0 */
QOB_EXPORT const char* QobDicGetType(QobTranslateHandle pair);                /* 50 none: 0 */
QOB_EXPORT const char* QobDicGetTrans(QobTranslateHandle pair);               /* 51 none: 0 */
QOB_EXPORT int QobDicPrevious(QobTranslateHandle pair);                       /* 52 none: 0 */
QOB_EXPORT int QobDicNext(QobTranslateHandle pair);                           /* 53 none: 0 */
QOB_EXPORT int QobDicLast(QobTranslateHandle pair);                           /* 54 none: 0 */
QOB_EXPORT int QobDicFirst(QobTranslateHandle pair);                          /* 55 none: 0 */
QOB_EXPORT int QobDicIsFirst(QobTranslateHandle pair);                        /* 56 none: 1 */
QOB_EXPORT int QobDicIsLast(QobTranslateHandle pair);                         /* 57 none: 0 */
QOB_EXPORT int QobDicIsUser(QobTranslateHandle pair);                         /* 58 none: 0 */
QOB_EXPORT int QobDicSetUser(QobTranslateHandle pair, const char* file);      /* 61 none: 0 */
QOB_EXPORT int QobDicAddEsp(QobTranslateHandle pair, const char* file);       /* 59 none: 0 */
QOB_EXPORT intptr_t QobDicClearEsps(QobTranslateHandle pair);                 /* 60 none: 0 */
QOB_EXPORT void* QobGetWordDict(QobTranslateHandle pair);                     /* 71 none: 0 */
QOB_EXPORT int QobAddWordToNotTranslationDic(QobTranslateHandle pair, const char* word); /* 74 */
QOB_EXPORT void QobEmptyNotTranslationDic(QobTranslateHandle pair);           /* 76 */
QOB_EXPORT void QobClearTermDataBaseList(QobTranslateHandle pair);            /* 79 */
QOB_EXPORT void QobAddTermDataBaseToList(QobTranslateHandle pair, const char* file); /* 80 */
QOB_EXPORT void QobClearFrecTermDataBaseList(QobTranslateHandle pair);        /* 75 _@4 */
QOB_EXPORT void QobAddFrecTermDataBaseToList(QobTranslateHandle pair, const char* file); /* 144 */
QOB_EXPORT void QobClearTMTList(QobTranslateHandle pair);                     /* 136 */
QOB_EXPORT void QobAddTMTToList(QobTranslateHandle pair, const char* file);   /* 137 */
QOB_EXPORT int QobGetTMTArraySize(QobTranslateHandle pair);                   /* 152 none: 0 */
QOB_EXPORT const char* QobGetTMTSource(QobTranslateHandle pair, int index);   /* 153 none: 0 */
QOB_EXPORT const char* QobGetTMTTarget(QobTranslateHandle pair, int index);   /* 154 none: 0 */
QOB_EXPORT void QobGenerateComodinInTMT(QobTranslateHandle pair, const char* text,
                                        const char* name); /* 156 _@12 */

/* ---- Only per pair ---- */
QOB_EXPORT void QobEmptyScanList(QobTranslateHandle pair);                    /* 4 */
/* The scan list belongs to the pair, so it has no per-user twin. */
QOB_EXPORT int QobGetScanWordCant(QobTranslateHandle pair);                   /* 16 none: 0 */
/* The text is a copy held by the application object, not by the pair. It stays valid until the
   next QobGetScanWord on any pair in the process, so a caller that keeps several words must copy
   each before asking for the next. */
QOB_EXPORT const char* QobGetScanWord(QobTranslateHandle pair, int index);    /* 15 none: 0 */
/* -1 lies outside any frequency, so it tells a bad handle apart from a word that was never
   counted. */
QOB_EXPORT int QobGetScanWordFrecuency(QobTranslateHandle pair, int index);   /* 17 none: -1 */
QOB_EXPORT int QobIsWordInScanList(QobTranslateHandle pair, const char* word); /* 28 none: 0 */
QOB_EXPORT void QobScanWordList(QobTranslateHandle pair);                     /* 30 */
/* Rebuilds the words of the default user's current sentence with statistics off, then tests them.
   With kind 0, the blank- or tab-separated items of the pattern must hold the types of consecutive
   words. With kind 1, the lower-cased pattern, wrapped in ";", must hold some word's Root or Key:
   "Casa;Perro" becomes ";casa;perro;" and matches a word with Root "perro". Any other kind, a
   pattern shorter than two characters, or a sentence without words gives 0. */
QOB_EXPORT int QobFindPattern(QobTranslateHandle pair, const char* pattern, int kind); /* 47 none: 0 */
QOB_EXPORT void* QobGetDictionaryHandle(QobTranslateHandle pair, int selector); /* 157 _@8 none: 0 */
QOB_EXPORT int QobSaveNgramDic(QobTranslateHandle pair);                      /* 162 _@4 none: 0 */

/* ---- Kept for old callers; they do nothing and touch no handle ---- */
QOB_EXPORT void QobSetFrameWnd(intptr_t a);                                   /* 34 */
QOB_EXPORT void QobGetProperNounEmpty(intptr_t a);                            /* 64 */
QOB_EXPORT void QobEmptyToNotTranslationDicList(intptr_t a);                  /* 78 */
QOB_EXPORT void QobClearMeaning(intptr_t a, intptr_t b);                      /* 1 */
QOB_EXPORT void QobSetTrace(intptr_t a, intptr_t b);                          /* 46 */
QOB_EXPORT void QobSetWordGender(intptr_t a, intptr_t b, intptr_t c);         /* 37 */
QOB_EXPORT void QobSetWordMood(intptr_t a, intptr_t b, intptr_t c);           /* 38 */
QOB_EXPORT void QobSetWordNumber(intptr_t a, intptr_t b, intptr_t c);         /* 39 */
QOB_EXPORT void QobSetWordPerson(intptr_t a, intptr_t b, intptr_t c);         /* 40 */
QOB_EXPORT void QobSetWordTime(intptr_t a, intptr_t b, intptr_t c);           /* 41 */
QOB_EXPORT void QobSetWordTranslation(intptr_t a, intptr_t b, intptr_t c);    /* 42 */
QOB_EXPORT void QobSetWordType(intptr_t a, intptr_t b, intptr_t c);           /* 43 */
QOB_EXPORT void QobMakeDictionary(intptr_t a, intptr_t b, intptr_t c);        /* 68 */
/* Each of the remaining stubs returns 0 whatever its arguments, and
   QobAddDicToNotTranslationDicList returns false. */
QOB_EXPORT intptr_t QobGetProperNounCant(intptr_t a);                         /* 62: 0 */
QOB_EXPORT intptr_t QobGetCantMeaning(intptr_t a, intptr_t b);                /* 7: 0 */
QOB_EXPORT intptr_t QobGetItemKey(intptr_t a, intptr_t b);                    /* 8: 0 */
QOB_EXPORT intptr_t QobGetItemTranslation(intptr_t a, intptr_t b);            /* 9: 0 */
QOB_EXPORT intptr_t QobGetItemType(intptr_t a, intptr_t b);                   /* 10: 0 */
QOB_EXPORT intptr_t QobGetWordGender(intptr_t a, intptr_t b);                 /* 20: 0 */
QOB_EXPORT intptr_t QobGetWordMood(intptr_t a, intptr_t b);                   /* 21: 0 */
QOB_EXPORT intptr_t QobGetWordNumber(intptr_t a, intptr_t b);                 /* 22: 0 */
QOB_EXPORT intptr_t QobGetWordPerson(intptr_t a, intptr_t b);                 /* 23: 0 */
QOB_EXPORT intptr_t QobGetWordTime(intptr_t a, intptr_t b);                   /* 24: 0 */
QOB_EXPORT intptr_t QobGetWordTranslation(intptr_t a, intptr_t b);            /* 25: 0 */
QOB_EXPORT intptr_t QobGetWordType(intptr_t a, intptr_t b);                   /* 26: 0 */
QOB_EXPORT intptr_t QobGetDictionary(intptr_t a, intptr_t b);                 /* 45: 0 */
QOB_EXPORT intptr_t QobGetProperNounItem(intptr_t a, intptr_t b);             /* 63: 0 */
QOB_EXPORT intptr_t QobGetTrdEsp(intptr_t a, intptr_t b);                     /* 66: 0 */
QOB_EXPORT intptr_t QobGetMeaning(intptr_t a, intptr_t b, intptr_t c);        /* 11: 0 */
QOB_EXPORT intptr_t QobGetMeaningEspeciality(intptr_t a, intptr_t b, intptr_t c); /* 12: 0 */
QOB_EXPORT intptr_t QobGetMeaningGender(intptr_t a, intptr_t b, intptr_t c);  /* 13: 0 */
QOB_EXPORT intptr_t QobGetMeaningNumber(intptr_t a, intptr_t b, intptr_t c);  /* 14: 0 */
QOB_EXPORT int QobAddDicToNotTranslationDicList(intptr_t a, intptr_t b);      /* 77: false */

#ifdef __cplusplus
}
#endif

#endif /* QOB_QOB_H_ */
