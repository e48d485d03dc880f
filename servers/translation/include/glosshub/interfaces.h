// Glosshub's component interfaces, their identifiers and its classes.
//
// Glosshub (libglosshub.so) is the in-process translation and parsing
// server. Clients create its objects by CLSID or ProgID through
// platform/component/activation.h ("Glosshub.Translate", ...), then call the
// interfaces below. Members stand in the slot order every client relies on.
//
// Conventions of every method of every class:
// - The result is the HRESULT S_OK (the exceptions say so: SetInfo of
//   IUserTranslate and IHtmlModify give S_FALSE for a code outside their
//   table); the value comes back through the last, pointer argument.
// - Booleans are VARIANT_BOOL, -1 true and 0 false. Results the dictionary
//   objects pass on from the storage library keep its own 1 for true.
// - [in] BSTRs stay the caller's and a null one reads as empty; [out] BSTRs
//   are new and the caller frees them. Text inside is Windows-1252; a
//   character outside it arrives as "?".
// - Engine handles, dictionary handles, open-file handles and dictionary-list
//   pointers cross as intptr_t; 0 and -1 mean none.
// - Objects hold no locks and are used on the thread that created them.
#pragma once

#include <cstdint>

#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/component/hresult.h"
#include "platform/component/unknown.h"

namespace glosshub {

using platform::component::BSTR;
using platform::component::CLSID;
using platform::component::HRESULT;
using platform::component::IID;
using platform::component::IUnknown;
using platform::component::MakeGuid;
using platform::component::VARIANT_BOOL;

// The classes of the server.
inline constexpr CLSID CLSID_Translate = MakeGuid("AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A");
inline constexpr CLSID CLSID_UserTranslate = MakeGuid("F37007B9-99EC-4979-BBAD-ACFD47536C41");
inline constexpr CLSID CLSID_TrdParse = MakeGuid("1B552E4F-93D1-4667-A7BE-292165DB947A");
inline constexpr CLSID CLSID_HtmlModify = MakeGuid("2276E633-06DF-4F04-8BAC-3FF9BF3EFCF7");
inline constexpr CLSID CLSID_VlmDict = MakeGuid("A704481C-EF8C-4824-8B38-56651022191E");
inline constexpr CLSID CLSID_VlmListDicts = MakeGuid("280077C4-B8FD-4BF7-AE5D-5394EA0F3AA6");
inline constexpr CLSID CLSID_VlmDictData = MakeGuid("C5E5126A-7D36-460E-8058-670338D5902B");

// The type library GlosshubLib and the server's application identifier.
inline constexpr platform::component::Guid LIBID_GlosshubLib =
    MakeGuid("158A02BB-CE88-4A5E-AD0C-32844D6EB93A");
inline constexpr platform::component::Guid APPID_Glosshub =
    MakeGuid("40095194-B982-4D12-A4BD-CBBDD7D40A01");

class ITrdParse;
class IHtmlModify;
class IVlmDict;
class IVlmListDicts;
class IUserTranslate;

// Translation of one language direction over the engine.
class ITranslate : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("857A98BE-A71E-4D90-B9CF-85B7BA7417DF");

  // Sets the data folder (sw 0), its registry key path (sw 1) or a user setting.
  virtual HRESULT SetInfo(BSTR info, int32_t sw) = 0;
  // Opens the pair from -> to; *ret -1 when it opened, else 0.
  virtual HRESULT Open(int32_t from, int32_t to, int16_t* ret) = 0;
  // Translates one sentence.
  virtual HRESULT Translate(BSTR text, BSTR* translation) = 0;
  // Closes the inner user and the pair.
  virtual HRESULT Close() = 0;
  // Whether the pair from -> to is installed.
  virtual HRESULT IsInstalled(int32_t from, int32_t to, VARIANT_BOOL* ret) = 0;
  // The engine handle of the open pair; -1 when none.
  virtual HRESULT GetTrdHandle(intptr_t* ret) = 0;
  // Searches the data folders for pair files; *ret the number of pairs.
  virtual HRESULT GetNSents(int32_t* ret) = 0;
  // Source language of installed pair `index`; -1 outside the list.
  virtual HRESULT GetSentFrom(int32_t index, int16_t* ret) = 0;
  // Target language of installed pair `index`; -1 outside the list.
  virtual HRESULT GetSentTo(int32_t index, int16_t* ret) = 0;
  // Translates the translatable items of a parsed text.
  virtual HRESULT TranslateText(ITrdParse* parse, int32_t* ret) = 0;
  // The root of a word.
  virtual HRESULT GetWordRoot(BSTR word, BSTR* root) = 0;
  // One dictionary of the user as a new VlmDict object, or null.
  virtual HRESULT GetDict(int32_t dict_type, int32_t index, IVlmDict** dict) = 0;
  // A dictionary list of the user as a new VlmListDicts object, or null.
  virtual HRESULT GetDictList(int32_t dict_type, IVlmListDicts** list) = 0;
  // Adds a dictionary file; *index -1 on failure.
  virtual HRESULT AddDict(BSTR path, int32_t dict_type, int32_t* index) = 0;
  // Clears a dictionary list of the user.
  virtual HRESULT ClearDict(int32_t dict_type) = 0;
  // A new UserTranslate object on the open pair, or null.
  virtual HRESULT GetUserTranslate(IUserTranslate** user) = 0;
  // A statistic of the last translation.
  virtual HRESULT GetInfo(int32_t sw, int32_t* count) = 0;
  // The data folder (type 0) or an item of a result list.
  virtual HRESULT GetInfoStr(int32_t type, int32_t index, BSTR* text) = 0;
  // Adds the dictionary of a VlmDict object to a list of the user.
  virtual HRESULT AddDictObj(IVlmDict* dict, int32_t dict_type, VARIANT_BOOL no_free) = 0;

 protected:
  ~ITranslate() = default;
};

// One engine user on an opened pair.
class IUserTranslate : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("77794D38-D7DA-491F-A9A6-CA8E9B50ADA9");

  // Translates one sentence.
  virtual HRESULT Translate(BSTR text, BSTR* translation) = 0;
  // Translates the translatable items of a parsed text; *ret how many.
  virtual HRESULT TranslateText(ITrdParse* parse, int32_t* ret) = 0;
  // One dictionary of the user as a new VlmDict object, or null.
  virtual HRESULT GetDict(int32_t dict_type, int32_t index, IVlmDict** dict) = 0;
  // A dictionary list of the user as a new VlmListDicts object, or null.
  virtual HRESULT GetDictList(int32_t dict_type, IVlmListDicts** list) = 0;
  // Adds a dictionary file; *index -1 on failure.
  virtual HRESULT AddDict(BSTR path, int32_t dict_type, int32_t* index) = 0;
  // Clears a dictionary list of the user.
  virtual HRESULT ClearDict(int32_t dict_type) = 0;
  // Stores a mark or option; S_FALSE for a code outside the table.
  virtual HRESULT SetInfo(BSTR info, int32_t sw) = 0;
  // A statistic of the last translation; 0 without a user.
  virtual HRESULT GetInfo(int32_t sw, int32_t* count) = 0;
  // An item of a result list, or a retranslation.
  virtual HRESULT GetInfoStr(int32_t type, int32_t index, BSTR* text) = 0;
  // Adds the dictionary of a VlmDict object to a list of the user.
  virtual HRESULT AddDictObj(IVlmDict* dict, int32_t dict_type, VARIANT_BOOL no_free) = 0;
  // Opens a new engine user on the pair handle; *user its handle (0 for none).
  virtual HRESULT InitUser(intptr_t pair, intptr_t* user) = 0;
  // The root of a word; the word itself without a user.
  virtual HRESULT GetWordRoot(BSTR word, BSTR* root) = 0;
  // Closes the engine user.
  virtual HRESULT CloseUser() = 0;

 protected:
  ~IUserTranslate() = default;
};

// A text or document cut into items to translate.
class ITrdParse : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("A2EDAF6D-12DD-485F-859E-35BD7C4466D1");

  // Cuts the source text into items; *ret always true.
  virtual HRESULT Parse(VARIANT_BOOL* ret) = 0;
  // The number of items.
  virtual HRESULT GetNumItems(int32_t* count) = 0;
  // The source text of an item.
  virtual HRESULT GetItemText(int32_t index, BSTR* text) = 0;
  // The type letter of an item.
  virtual HRESULT GetItemType(int32_t index, uint8_t* type) = 0;
  // The translation of an item.
  virtual HRESULT GetItemTrd(int32_t index, BSTR* translation) = 0;
  // Stores the translation of an item.
  virtual HRESULT SetItemTrd(int32_t index, BSTR translation) = 0;
  // The rebuilt translated text.
  virtual HRESULT GetTrdText(BSTR* text) = 0;
  // The first item to translate at or after `index`; -1 when none.
  virtual HRESULT FindNextTrdItem(int32_t index, int32_t* found) = 0;
  // Makes the text the source text.
  virtual HRESULT SetText(BSTR text) = 0;
  // The text format: 0 plain text, 1 RTF, 2 HTML.
  virtual HRESULT get_TextFormat(int32_t* format) = 0;
  // Sets the text format (0, 1 or 2; others are ignored).
  virtual HRESULT put_TextFormat(int32_t format) = 0;
  // Loads a document file.
  virtual HRESULT SetTextFromFile(BSTR file_name, VARIANT_BOOL* ret) = 0;
  // Loads a page by address, or a file address.
  virtual HRESULT SetTextFromUrl(BSTR page_url, VARIANT_BOOL* ret) = 0;
  // Loads the clipboard's text.
  virtual HRESULT SetTextFromClipboard(VARIANT_BOOL* ret) = 0;
  // The source text.
  virtual HRESULT GetSrcText(BSTR* text) = 0;
  // Attaches an HtmlModify object (null detaches); no reference is taken.
  virtual HRESULT putref_HtmlModify(IHtmlModify* modify) = 0;
  // Replaces the not-translate marks (empty arguments keep theirs).
  virtual HRESULT SetNTMarks(BSTR begin_mark, BSTR end_mark) = 0;
  // Converts a document with the named converter and loads the result.
  virtual HRESULT SetTextAndFilter(BSTR file_name, BSTR filter_name, VARIANT_BOOL* ret) = 0;
  // The text identifier.
  virtual HRESULT GetTextId(BSTR* id) = 0;
  // A parser value by type.
  virtual HRESULT GetValue(int32_t type, int32_t* value) = 0;
  // Sets a parser value by type.
  virtual HRESULT SetValue(int32_t type, int32_t value) = 0;
  // Inserts an item at `index` (at the end when out of range).
  virtual HRESULT AddItem(int32_t index, uint8_t type, BSTR source, BSTR translation) = 0;

 protected:
  ~ITrdParse() = default;
};

// What the last load of a TrdParse object has to say beyond its true or
// false: a second interface of the same object, so that ITrdParse keeps its
// slots and a client that never asks for it sees nothing new.
class ITrdParseImport : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("2172B97C-5417-4A68-9972-DA65F582AAD2");

  // The note of the last load: after a refused document, why the converter
  // refused it; after a converted one, the parts of it left out ("converted
  // the body only; left out: footnotes"); empty when there is nothing to
  // say or the last load was no document conversion.
  virtual HRESULT GetImportNote(BSTR* note) = 0;

 protected:
  ~ITrdParseImport() = default;
};

// Rewrites the links of web pages for translation.
class IHtmlModify : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("1ACEC232-6CB6-4159-9F19-C7E24B2D87DF");

  // Sets the options.
  virtual HRESULT SetOptions(int32_t sw) = 0;
  // Sets the setting of code sw; S_FALSE for a code outside the table.
  virtual HRESULT SetInfo(BSTR info, int32_t sw) = 0;
  // Adds a domain whose pages are translated.
  virtual HRESULT AddTrdDomain(BSTR domain_url) = 0;
  // Adds a base-address change.
  virtual HRESULT AddChgBase(BSTR url_web, BSTR url_base) = 0;
  // Adds a rewriting rule: tag list ("<A><IMG>"), pattern (matched without
  // case), replacement ("$1".."$99", "$&", "$`", "$'", "$$"; the project
  // adds "$0" and "${n}": the dialect is documented in html_rule.h).
  virtual HRESULT AddRE(BSTR tags, BSTR pattern, BSTR replacement) = 0;
  // Restores the initial settings and empties the lists.
  virtual HRESULT ClearSetting() = 0;
  // Computes the addresses and prepares the rules.
  virtual HRESULT Initialize() = 0;
  // Rewrites the tag text *tag (freed and replaced).
  virtual HRESULT ModifyTag(BSTR tag_name, BSTR* tag, VARIANT_BOOL tag_end) = 0;

 protected:
  ~IHtmlModify() = default;
};

// One dictionary file of the storage library.
class IVlmDict : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("D5A945BB-F4B8-411C-895C-2CC0567242F5");

  // Creates a dictionary file; -1 / 0.
  virtual HRESULT Create(BSTR path, int32_t mode, VARIANT_BOOL* ret) = 0;
  // Opens a dictionary file; -1 / 0.
  virtual HRESULT Open(BSTR path, int32_t mode, VARIANT_BOOL* ret) = 0;
  // Opens the dictionary at an open file's position; -1 / 0.
  virtual HRESULT OpenFrom(intptr_t file, VARIANT_BOOL* ret) = 0;
  // Holds a dictionary handle; with free false it is marked never to close.
  virtual HRESULT Attach(intptr_t handle, VARIANT_BOOL free) = 0;
  // Writes the dictionary, in place or to a path.
  virtual HRESULT Save(BSTR path, int16_t* ret) = 0;
  // Writes the dictionary at an open file's position.
  virtual HRESULT SaveIn(intptr_t file, int16_t* ret) = 0;
  // Releases the handle.
  virtual HRESULT Free() = 0;
  // Forgets the handle without closing it.
  virtual HRESULT Detach() = 0;
  // The number of records.
  virtual HRESULT GetRecNum(int32_t* count) = 0;
  // The number of deleted records.
  virtual HRESULT GetDelRecNum(int32_t* count) = 0;
  // The current position; -1 without a handle.
  virtual HRESULT GetActualPos(int32_t* pos) = 0;
  // Moves to a position.
  virtual HRESULT SetActualPos(int32_t pos, int16_t* ret) = 0;
  // Whether the key is in the dictionary (the position stays).
  virtual HRESULT IsKey(BSTR key, int16_t* ret) = 0;
  // Moves to the key; *pos its position, -1 when missing.
  virtual HRESULT SetActualKey(BSTR key, int32_t* pos) = 0;
  // The entry text of a key; empty when missing.
  virtual HRESULT GetKey(BSTR key, BSTR* data) = 0;
  // Adds an entry.
  virtual HRESULT AddKey(BSTR key, BSTR data, int16_t* ret) = 0;
  // Replaces an entry.
  virtual HRESULT Modify(BSTR key, BSTR data, int16_t* ret) = 0;
  // Moves to the next record.
  virtual HRESULT Next(int16_t* ret) = 0;
  // Moves to the previous record.
  virtual HRESULT Previous(int16_t* ret) = 0;
  // Moves to the first record.
  virtual HRESULT First(int16_t* ret) = 0;
  // Moves to the last record.
  virtual HRESULT Last(int16_t* ret) = 0;
  // Whether the current record is the last; -1 / 0.
  virtual HRESULT IsLast(VARIANT_BOOL* ret) = 0;
  // Whether the current record is the first; -1 / 0.
  virtual HRESULT IsFirst(VARIANT_BOOL* ret) = 0;
  // The key of the current record.
  virtual HRESULT GetActualKey(BSTR* key) = 0;
  // The entry text of the current record.
  virtual HRESULT GetActualData(BSTR* data) = 0;
  // Deletes the current record.
  virtual HRESULT DelActual(int16_t* ret) = 0;
  // Deletes the record of a key.
  virtual HRESULT Del(BSTR key, int16_t* ret) = 0;
  // Deletes the record at a position.
  virtual HRESULT DelAt(int32_t pos, int16_t* ret) = 0;
  // The key at a position.
  virtual HRESULT GetKeyAt(int32_t pos, BSTR* key) = 0;
  // The entry text at a position.
  virtual HRESULT GetDataAt(int32_t pos, BSTR* data) = 0;
  // Sets the modified flag.
  virtual HRESULT SetModifiedFlag(int32_t flag) = 0;
  // The modified flag.
  virtual HRESULT GetModifiedFlag(int16_t* ret) = 0;
  // The storage library's last error.
  virtual HRESULT GetLastError(int32_t* code) = 0;
  // Clears the storage library's last error.
  virtual HRESULT ResetError() = 0;
  // Packs the dictionary file.
  virtual HRESULT Pack(int16_t* ret) = 0;
  // Locks (non-zero) or unlocks the dictionary.
  virtual HRESULT LockDict(int32_t lock, int16_t* ret) = 0;
  // An attribute of the dictionary as text.
  virtual HRESULT GetAtribute(int32_t number, BSTR* text) = 0;
  // Sets an attribute of the dictionary.
  virtual HRESULT SetAtribute(int32_t number, BSTR text, int16_t* ret) = 0;
  // The dictionary handle; 0 when none.
  virtual HRESULT GetHandle(intptr_t* handle) = 0;

 protected:
  ~IVlmDict() = default;
};

// An ordered list of dictionaries searched as one (also answers IVlmDict).
class IVlmListDicts : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("13EC45BD-2B3F-469D-95D1-954E8134E2F6");

  // The number of dictionaries in the list.
  virtual HRESULT GetDictCount(int32_t* count) = 0;
  // Whether the list has a user dictionary; -1 / 0.
  virtual HRESULT HasUser(VARIANT_BOOL* ret) = 0;
  // Opens a dictionary file and inserts it at a list index code.
  virtual HRESULT InsertFile(BSTR file_name, int32_t index_code, int32_t mode, int32_t* ret) = 0;
  // Inserts the dictionary of a VlmDict object at a list index code.
  virtual HRESULT InsertDicc(IVlmDict* dict, int32_t index_code, VARIANT_BOOL no_free,
                             int32_t* ret) = 0;
  // Removes a dictionary (-1: all but the user and main dictionaries).
  virtual HRESULT DeleteDicc(int32_t pos, int32_t* ret) = 0;
  // Takes a dictionary list, owned unless no_free.
  virtual HRESULT AttachHandle(intptr_t list, VARIANT_BOOL no_free, int32_t* ret) = 0;
  // The current dictionary list.
  virtual HRESULT GetListHandle(intptr_t* list) = 0;
  // Inserts a dictionary handle at a list index code.
  virtual HRESULT InsertHandle(intptr_t handle, int32_t index_code, VARIANT_BOOL no_free,
                               int32_t* ret) = 0;

 protected:
  ~IVlmListDicts() = default;
};

// One dictionary entry text, read and edited by type groups and meanings.
class IVlmDictData : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("FA4389AA-BB96-4892-AF4F-2A0739A4018C");

  // The number of type groups.
  virtual HRESULT GetTypesCount(int32_t* count) = 0;
  // Selects the group of a type code, or prepares a new one; -1 when refused.
  virtual HRESULT SetActualType(BSTR type, int32_t* index) = 0;
  // The number of meanings of the group of a type code.
  virtual HRESULT MeanCount(BSTR type, int32_t* count) = 0;
  // The number of meanings of a group by index.
  virtual HRESULT MeanCountAt(int32_t group, int32_t* count) = 0;
  // Removes the selected group; -1 / 0.
  virtual HRESULT DelActualType(VARIANT_BOOL* ret) = 0;
  // The type code of the selected group.
  virtual HRESULT GetActualType(BSTR* type) = 0;
  // The commands of the selected group.
  virtual HRESULT get_ActualCmds(BSTR* commands) = 0;
  // Replaces the commands of the selected group.
  virtual HRESULT put_ActualCmds(BSTR commands) = 0;
  // Selects the last meaning with this text; -1 when none.
  virtual HRESULT SetActualMean(BSTR meaning, int32_t* index) = 0;
  // Adds a meaning to the group of a type code; -1 / 0.
  virtual HRESULT AddMean(BSTR type, BSTR meaning, VARIANT_BOOL* ret) = 0;
  // Adds a meaning to a group by index; -1 / 0.
  virtual HRESULT AddMeanAt(int32_t group, BSTR meaning, VARIANT_BOOL* ret) = 0;
  // Adds a meaning to the selected group; -1 / 0.
  virtual HRESULT AddActualMean(BSTR meaning, VARIANT_BOOL* ret) = 0;
  // Moves the selected meaning; -1 / 0.
  virtual HRESULT MoveActualMean(int32_t pos, VARIANT_BOOL* ret) = 0;
  // Removes the selected meaning; -1 / 0.
  virtual HRESULT DelActualMean(VARIANT_BOOL* ret) = 0;
  // The text of the selected meaning.
  virtual HRESULT get_ActualMean(BSTR* meaning) = 0;
  // Replaces the text of the selected meaning.
  virtual HRESULT put_ActualMean(BSTR meaning) = 0;
  // The speciality of the selected meaning.
  virtual HRESULT get_ActualEsp(BSTR* speciality) = 0;
  // Sets the speciality of the selected meaning.
  virtual HRESULT put_ActualEsp(BSTR speciality) = 0;
  // The gender of the selected meaning: "m", "f" or "n".
  virtual HRESULT get_ActualGen(BSTR* gender) = 0;
  // Sets the gender by its first character.
  virtual HRESULT put_ActualGen(BSTR gender) = 0;
  // The number of the selected meaning: "s" or "p".
  virtual HRESULT get_ActualNum(BSTR* number) = 0;
  // Sets the number by its first character.
  virtual HRESULT put_ActualNum(BSTR number) = 0;
  // The reference flag of the selected meaning: "y" or "n".
  virtual HRESULT get_ActualRef(BSTR* flag) = 0;
  // Sets the reference flag by its first character.
  virtual HRESULT put_ActualRef(BSTR flag) = 0;
  // The term flag of the selected meaning: "y" or "n".
  virtual HRESULT get_ActualTerm(BSTR* flag) = 0;
  // Sets the term flag by its first character.
  virtual HRESULT put_ActualTerm(BSTR flag) = 0;
  // Always an empty text.
  virtual HRESULT GetComplexType(BSTR* type) = 0;
  // Whether a type code may join the groups (but the one at `group`).
  virtual HRESULT CanAddType(BSTR type, int32_t group, int32_t* ret) = 0;
  // Parses an entry text; *count the groups, 0 on failure.
  virtual HRESULT ParseTxt(BSTR text, int32_t* count) = 0;
  // The entry text of the model.
  virtual HRESULT GetDataText(BSTR* text) = 0;
  // Always an empty text.
  virtual HRESULT GetDataXml(BSTR* text) = 0;
  // The selected type index.
  virtual HRESULT get_ActualTypeIndex(int32_t* index) = 0;
  // Selects a type index.
  virtual HRESULT put_ActualTypeIndex(int32_t index) = 0;
  // The selected meaning index.
  virtual HRESULT get_ActualMeanIndex(int32_t* index) = 0;
  // Selects a meaning index.
  virtual HRESULT put_ActualMeanIndex(int32_t index) = 0;
  // The type code of the selected group.
  virtual HRESULT get_ActualType(BSTR* type) = 0;
  // Renames the selected group when the code may take its place.
  virtual HRESULT put_ActualType(BSTR type) = 0;

 protected:
  ~IVlmDictData() = default;
};

}  // namespace glosshub
