// The library Qob: its export table and its application object's life.
//
// Every export is defined (as a plain C symbol) with the engine; this file
// lists them once with their ordinals and, for twelve, the decorated names
// older callers look up, and runs the application object's start-up and
// shutdown when the library is loaded and unloaded.
#include "platform/modules/export_table.h"
#include "qob/app.h"
#include "qob/qob.h"

// (ordinal, name, decorated name or nullptr), in ordinal order.
#define QOB_EXPORTS(X) \
  X(1, QobClearMeaning, nullptr) \
  X(2, QobCloseTranslate, nullptr) \
  X(3, QobDeleteItem, nullptr) \
  X(4, QobEmptyScanList, nullptr) \
  X(5, QobFindItem, nullptr) \
  X(6, QobGetCantItem, nullptr) \
  X(7, QobGetCantMeaning, nullptr) \
  X(8, QobGetItemKey, nullptr) \
  X(9, QobGetItemTranslation, nullptr) \
  X(10, QobGetItemType, nullptr) \
  X(11, QobGetMeaning, nullptr) \
  X(12, QobGetMeaningEspeciality, nullptr) \
  X(13, QobGetMeaningGender, nullptr) \
  X(14, QobGetMeaningNumber, nullptr) \
  X(15, QobGetScanWord, nullptr) \
  X(16, QobGetScanWordCant, nullptr) \
  X(17, QobGetScanWordFrecuency, nullptr) \
  X(18, QobGetSentence, nullptr) \
  X(19, QobGetTranslatedWordCant, nullptr) \
  X(20, QobGetWordGender, nullptr) \
  X(21, QobGetWordMood, nullptr) \
  X(22, QobGetWordNumber, nullptr) \
  X(23, QobGetWordPerson, nullptr) \
  X(24, QobGetWordTime, nullptr) \
  X(25, QobGetWordTranslation, nullptr) \
  X(26, QobGetWordType, nullptr) \
  X(27, QobInsertItem, nullptr) \
  X(28, QobIsWordInScanList, nullptr) \
  X(29, QobOpenTranslate, nullptr) \
  X(30, QobScanWordList, nullptr) \
  X(31, QobSetBeginNFMark, nullptr) \
  X(32, QobSetEndNFMark, nullptr) \
  X(33, QobSetEspecialities, nullptr) \
  X(34, QobSetFrameWnd, nullptr) \
  X(35, QobSetRtfSentence, nullptr) \
  X(36, QobSetSentence, nullptr) \
  X(37, QobSetWordGender, nullptr) \
  X(38, QobSetWordMood, nullptr) \
  X(39, QobSetWordNumber, nullptr) \
  X(40, QobSetWordPerson, nullptr) \
  X(41, QobSetWordTime, nullptr) \
  X(42, QobSetWordTranslation, nullptr) \
  X(43, QobSetWordType, nullptr) \
  X(44, QobTranslateSentence, nullptr) \
  X(45, QobGetDictionary, nullptr) \
  X(46, QobSetTrace, nullptr) \
  X(47, QobFindPattern, nullptr) \
  X(48, QobDicFind, nullptr) \
  X(49, QobDicGetWord, nullptr) \
  X(50, QobDicGetType, nullptr) \
  X(51, QobDicGetTrans, nullptr) \
  X(52, QobDicPrevious, nullptr) \
  X(53, QobDicNext, nullptr) \
  X(54, QobDicLast, nullptr) \
  X(55, QobDicFirst, nullptr) \
  X(56, QobDicIsFirst, nullptr) \
  X(57, QobDicIsLast, nullptr) \
  X(58, QobDicIsUser, nullptr) \
  X(59, QobDicAddEsp, nullptr) \
  X(60, QobDicClearEsps, nullptr) \
  X(61, QobDicSetUser, nullptr) \
  X(62, QobGetProperNounCant, nullptr) \
  X(63, QobGetProperNounItem, nullptr) \
  X(64, QobGetProperNounEmpty, nullptr) \
  X(65, QobGetWordStr, nullptr) \
  X(66, QobGetTrdEsp, nullptr) \
  X(67, QobGetTrdType, nullptr) \
  X(68, QobMakeDictionary, nullptr) \
  X(69, QobGetWordKey, nullptr) \
  X(70, QobSetRegPath, nullptr) \
  X(71, QobGetWordDict, nullptr) \
  X(72, QobSetDataPath, nullptr) \
  X(73, QobSetSentenceNumber, nullptr) \
  X(74, QobAddWordToNotTranslationDic, nullptr) \
  X(75, QobClearFrecTermDataBaseList, "_QobClearFrecTermDataBaseList@4") \
  X(76, QobEmptyNotTranslationDic, nullptr) \
  X(77, QobAddDicToNotTranslationDicList, nullptr) \
  X(78, QobEmptyToNotTranslationDicList, nullptr) \
  X(79, QobClearTermDataBaseList, nullptr) \
  X(80, QobAddTermDataBaseToList, nullptr) \
  X(81, QobClearUserData, nullptr) \
  X(82, QobSetUserBeginNFMark, nullptr) \
  X(83, QobSetUserEndNFMark, nullptr) \
  X(84, QobSetUserBeginNTMark, nullptr) \
  X(85, QobSetUserEndNTMark, nullptr) \
  X(86, QobSetUserSentence, nullptr) \
  X(87, QobTranslateUserSentence, nullptr) \
  X(88, QobGetUserSentence, nullptr) \
  X(89, QobSetUserEspecialities, nullptr) \
  X(90, QobSetUserSentenceNumber, nullptr) \
  X(91, QobGetUserNotFoundWordList, nullptr) \
  X(92, QobGetUserTranslatedWordList, nullptr) \
  X(93, QobGetUserTranslatedPhraseList, nullptr) \
  X(94, QobGetUserTranslatedByteCount, nullptr) \
  X(95, QobGetUserTranslatedWordCount, nullptr) \
  X(96, QobGetUserDocNotFoundWordList, nullptr) \
  X(97, QobGetUserDocTranslatedWordList, nullptr) \
  X(98, QobGetUserDocTranslatedPhraseList, nullptr) \
  X(99, QobGetUserDocTranslatedByteCount, nullptr) \
  X(100, QobGetUserDocTranslatedWordCount, nullptr) \
  X(101, QobGetUserTranslatedWord, nullptr) \
  X(102, QobGetUserTranslatedWordCant, nullptr) \
  X(103, QobGetUserWordStr, nullptr) \
  X(104, QobGetUserWordKey, nullptr) \
  X(105, QobGetUserTrdType, nullptr) \
  X(106, QobUserGetCantItem, nullptr) \
  X(107, QobUserInsertItem, nullptr) \
  X(108, QobUserDeleteItem, nullptr) \
  X(109, QobUserDicFind, nullptr) \
  X(110, QobUserFindRootWord, nullptr) \
  X(111, QobUserDicGetWord, nullptr) \
  X(112, QobUserDicGetType, nullptr) \
  X(113, QobUserDicGetTrans, nullptr) \
  X(114, QobUserDicPrevious, nullptr) \
  X(115, QobUserDicNext, nullptr) \
  X(116, QobUserDicLast, nullptr) \
  X(117, QobUserDicFirst, nullptr) \
  X(118, QobUserDicIsFirst, nullptr) \
  X(119, QobUserDicIsLast, nullptr) \
  X(120, QobUserDicSetUser, nullptr) \
  X(121, QobUserDicIsUser, nullptr) \
  X(122, QobUserDicAddEsp, nullptr) \
  X(123, QobUserDicClearEsps, nullptr) \
  X(124, QobUserFindItem, nullptr) \
  X(125, QobUserGetWordDict, nullptr) \
  X(126, QobUserGetNTWordDict, nullptr) \
  X(127, QobUserGetDictionaryHandle, nullptr) \
  X(128, QobUserAddWordToNotTranslationDic, nullptr) \
  X(129, QobUserAddDicToNotTranslationDicList, nullptr) \
  X(130, QobUserUseInformalPronoun, nullptr) \
  X(131, QobUserEmptyToNotTranslationDicList, nullptr) \
  X(132, QobUserEmptyNotTranslationDic, nullptr) \
  X(133, QobUserClearTermDataBaseList, nullptr) \
  X(134, QobUserAddTermDataBaseToList, nullptr) \
  X(135, QobUserGenerateComodinInTMT, nullptr) \
  X(136, QobClearTMTList, nullptr) \
  X(137, QobAddTMTToList, nullptr) \
  X(138, QobGetUserTotalNgramInput, nullptr) \
  X(139, QobGetTotalNgramInput, nullptr) \
  X(140, QobGetUserMatchNgramInput, nullptr) \
  X(141, QobGetMatchNgramInput, nullptr) \
  X(142, QobUserClearFrecTermDataBaseList, nullptr) \
  X(143, QobUserAddFrecTermDataBaseToList, nullptr) \
  X(144, QobAddFrecTermDataBaseToList, nullptr) \
  X(145, QobGetUserOutput, nullptr) \
  X(146, QobGetOutput, nullptr) \
  X(147, QobSetMeanings, nullptr) \
  X(148, QobUserSetMeanings, nullptr) \
  X(149, QobUserGetTMTArraySize, nullptr) \
  X(150, QobUserGetTMTSource, nullptr) \
  X(151, QobUserGetTMTTarget, nullptr) \
  X(152, QobGetTMTArraySize, nullptr) \
  X(153, QobGetTMTSource, nullptr) \
  X(154, QobGetTMTTarget, nullptr) \
  X(155, QobCloseUser, "_QobCloseUser@4") \
  X(156, QobGenerateComodinInTMT, "_QobGenerateComodinInTMT@12") \
  X(157, QobGetDictionaryHandle, "_QobGetDictionaryHandle@8") \
  X(158, QobGetUserDocTranslatedWord, "_QobGetUserDocTranslatedWord@4") \
  X(159, QobOpenTranslationByLanguageId, "_QobOpenTranslationByLanguageId@8") \
  X(160, QobOpenTranslationByLanguageName, "_QobOpenTranslationByLanguageName@8") \
  X(161, QobOpenUser, "_QobOpenUser@4") \
  X(162, QobSaveNgramDic, "_QobSaveNgramDic@4") \
  X(163, QobUserAddTMTToList, "_QobUserAddTMTToList@8") \
  X(164, QobUserClearTMTList, "_QobUserClearTMTList@4") \
  X(165, QobUserGenerateEBTDictionary, "_QobUserGenerateEBTDictionary@4")

PLATFORM_DEFINE_EXPORT_TABLE(Qob, QOB_EXPORTS)

namespace {

// Starts the application object when the library is loaded and shuts it
// down when it is unloaded.
struct LibraryLifetime {
  LibraryLifetime() { qob::TheApp().InitInstance(); }
  ~LibraryLifetime() { qob::TheApp().ExitInstance(); }
};

const LibraryLifetime library_lifetime;

}  // namespace
