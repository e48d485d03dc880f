/*
 * Describes the server's seven interfaces and seven classes as constant data for the component
 * layer's type library. Each member table lists one interface's members in slot order, each with a
 * dispatch id, a kind and a help string. kInterfaces joins each table to its interface name and
 * IID, kClasses gives each class its one interface by pointing at a kInterfaces entry, and
 * kGlosshubLib ties both arrays to the library id and version. Everything is constexpr, so the
 * description needs no runtime setup and GlosshubLib only hands out a reference to it.
 */
#include "type_library.h"

#include "glosshub/interfaces.h"

namespace glosshub {
namespace {

using platform::component::CoClassInfo;
using platform::component::InterfaceInfo;
using platform::component::MemberInfo;
using platform::component::MemberKind;
using platform::component::TypeLibrary;

// Members in slot order: name, dispatch id, kind, help string.
constexpr MemberInfo kTranslateMembers[] = {
    {"SetInfo", 1, MemberKind::kMethod, "method SetInfo"},
    {"Open", 3, MemberKind::kMethod, "method Open"},
    {"Translate", 4, MemberKind::kMethod, "method Translate"},
    {"Close", 5, MemberKind::kMethod, "method Close"},
    {"IsInstalled", 6, MemberKind::kMethod, "method IsInstalled"},
    {"GetTrdHandle", 7, MemberKind::kMethod, "method GetTrdHandle"},
    {"GetNSents", 8, MemberKind::kMethod, "method GetNSents"},
    {"GetSentFrom", 9, MemberKind::kMethod, "method GetSentFrom"},
    {"GetSentTo", 10, MemberKind::kMethod, "method GetSentTo"},
    {"TranslateText", 11, MemberKind::kMethod, "method TranslateText"},
    {"GetWordRoot", 12, MemberKind::kMethod, "method GetWordRoot"},
    {"GetDict", 13, MemberKind::kMethod, "method GetDict"},
    {"GetDictList", 14, MemberKind::kMethod, "method GetDictList"},
    {"AddDict", 15, MemberKind::kMethod, "method AddDict"},
    {"ClearDict", 16, MemberKind::kMethod, "method ClearDict"},
    {"GetUserTranslate", 17, MemberKind::kMethod, "method GetUserTranslate"},
    {"GetInfo", 18, MemberKind::kMethod, "method GetInfo"},
    {"GetInfoStr", 19, MemberKind::kMethod, "method GetInfoStr"},
    {"AddDictObj", 20, MemberKind::kMethod, "method AddDictObj"},
};

// IUserTranslate, the interface CUserTranslate implements; its ids run 1 to 13 with no gap.
// Dispatch ids belong to each interface alone: Translate is 1 here but 4 in ITranslate, and
// SetInfo is 7 here but 1 there. Unlike the other tables, whose help strings are just the kind and
// the name, these help strings are written-out descriptions and are published exactly as they
// stand.
constexpr MemberInfo kUserTranslateMembers[] = {
    {"Translate", 1, MemberKind::kMethod, "Translate a sentence"},
    {"TranslateText", 2, MemberKind::kMethod, "Translate a Text"},
    {"GetDict", 3, MemberKind::kMethod, "Get a Dictionary type"},
    {"GetDictList", 4, MemberKind::kMethod, "Get a Dictionary list type"},
    {"AddDict", 5, MemberKind::kMethod, "Add a Dictionary to list"},
    {"ClearDict", 6, MemberKind::kMethod, "Clear a Dictionary type"},
    {"SetInfo", 7, MemberKind::kMethod, "Set translation Info"},
    {"GetInfo", 8, MemberKind::kMethod, "Get translation Info"},
    {"GetInfoStr", 9, MemberKind::kMethod, "Get string tranalation Info"},
    {"AddDictObj", 10, MemberKind::kMethod, "Add a Dictionary to list"},
    {"InitUser", 11, MemberKind::kMethod, "Initialize translati\xF3n user"},
    {"GetWordRoot", 12, MemberKind::kMethod, "Get a word root"},
    {"CloseUser", 13, MemberKind::kMethod, "Close translati\xF3n user"},
};

// ITrdParse in the order of CTrdParse's overrides, ids 1 to 22 with 15 unused. A property takes
// one entry per accessor sharing one id: TextFormat has a get and a put on 10, matching
// get_TextFormat and put_TextFormat, while HtmlModify has only a put-by-reference on 16, matching
// putref_HtmlModify, so a caller can attach an HtmlModify object through this interface but has no
// member here to read it back.
constexpr MemberInfo kTrdParseMembers[] = {
    {"Parse", 1, MemberKind::kMethod, "method Parse"},
    {"GetNumItems", 2, MemberKind::kMethod, "method GetNumItems"},
    {"GetItemText", 3, MemberKind::kMethod, "method GetItemText"},
    {"GetItemType", 4, MemberKind::kMethod, "method GetItemType"},
    {"GetItemTrd", 5, MemberKind::kMethod, "method GetItemTrd"},
    {"SetItemTrd", 6, MemberKind::kMethod, "method SetItemTrd"},
    {"GetTrdText", 7, MemberKind::kMethod, "method GetTrdText"},
    {"FindNextTrdItem", 8, MemberKind::kMethod, "method FindNextTrdItem"},
    {"SetText", 9, MemberKind::kMethod, "method SetText"},
    {"TextFormat", 10, MemberKind::kPropertyGet, "property TextFormat"},
    {"TextFormat", 10, MemberKind::kPropertyPut, "property TextFormat"},
    {"SetTextFromFile", 11, MemberKind::kMethod, "method SetTextFromFile"},
    {"SetTextFromUrl", 12, MemberKind::kMethod, "method SetTextFromUrl"},
    {"SetTextFromClipboard", 13, MemberKind::kMethod, "method SetTextFromClipboard"},
    {"GetSrcText", 14, MemberKind::kMethod, "method GetSrcText"},
    {"HtmlModify", 16, MemberKind::kPropertyPutRef, "property HtmlModify"},
    {"SetNTMarks", 17, MemberKind::kMethod, "method SetNTMarks"},
    {"SetTextAndFilter", 18, MemberKind::kMethod, "method SetTextAndFilter"},
    {"GetTextId", 19, MemberKind::kMethod, "method GetTextId"},
    {"GetValue", 20, MemberKind::kMethod, "method GetValue"},
    {"SetValue", 21, MemberKind::kMethod, "method SetValue"},
    {"AddItem", 22, MemberKind::kMethod, "method AddItem"},
};

// IHtmlModify; CTrdParse::Parse reaches SetInfo, id 2 here, through the interface pointer to hand
// it the source address under the code kHtmlModifyAddress.
constexpr MemberInfo kHtmlModifyMembers[] = {
    {"SetOptions", 1, MemberKind::kMethod, "method SetOptions"},
    {"SetInfo", 2, MemberKind::kMethod, "method SetInfo"},
    {"AddTrdDomain", 3, MemberKind::kMethod, "method AddTrdDomain"},
    {"AddChgBase", 4, MemberKind::kMethod, "method AddChgBase"},
    {"AddRE", 5, MemberKind::kMethod, "method AddRE"},
    {"ClearSetting", 6, MemberKind::kMethod, "method ClearSetting"},
    {"Initialize", 7, MemberKind::kMethod, "method Initialize"},
    {"ModifyTag", 8, MemberKind::kMethod, "method ModifyTag"},
};

// IVlmDict, ids 1 to 39 in order, with methods only and no property entries. CUserTranslate calls
// two of these members: Attach, to wrap an engine part handle in GetDict, and GetHandle, to take
// the handle back out in AddDictObj.
constexpr MemberInfo kVlmDictMembers[] = {
    {"Create", 1, MemberKind::kMethod, "method Create"},
    {"Open", 2, MemberKind::kMethod, "method Open"},
    {"OpenFrom", 3, MemberKind::kMethod, "method OpenFrom"},
    {"Attach", 4, MemberKind::kMethod, "method Attach"},
    {"Save", 5, MemberKind::kMethod, "method Save"},
    {"SaveIn", 6, MemberKind::kMethod, "method SaveIn"},
    {"Free", 7, MemberKind::kMethod, "method Free"},
    {"Detach", 8, MemberKind::kMethod, "method Detach"},
    {"GetRecNum", 9, MemberKind::kMethod, "method GetRecNum"},
    {"GetDelRecNum", 10, MemberKind::kMethod, "method GetDelRecNum"},
    {"GetActualPos", 11, MemberKind::kMethod, "method GetActualPos"},
    {"SetActualPos", 12, MemberKind::kMethod, "method SetActualPos"},
    {"IsKey", 13, MemberKind::kMethod, "method IsKey"},
    {"SetActualKey", 14, MemberKind::kMethod, "method SetActualKey"},
    {"GetKey", 15, MemberKind::kMethod, "method GetKey"},
    {"AddKey", 16, MemberKind::kMethod, "method AddKey"},
    {"Modify", 17, MemberKind::kMethod, "method Modify"},
    {"Next", 18, MemberKind::kMethod, "method Next"},
    {"Previous", 19, MemberKind::kMethod, "method Previous"},
    {"First", 20, MemberKind::kMethod, "method First"},
    {"Last", 21, MemberKind::kMethod, "method Last"},
    {"IsLast", 22, MemberKind::kMethod, "method IsLast"},
    {"IsFirst", 23, MemberKind::kMethod, "method IsFirst"},
    {"GetActualKey", 24, MemberKind::kMethod, "method GetActualKey"},
    {"GetActualData", 25, MemberKind::kMethod, "method GetActualData"},
    {"DelActual", 26, MemberKind::kMethod, "method DelActual"},
    {"Del", 27, MemberKind::kMethod, "method Del"},
    {"DelAt", 28, MemberKind::kMethod, "method DelAt"},
    {"GetKeyAt", 29, MemberKind::kMethod, "method GetKeyAt"},
    {"GetDataAt", 30, MemberKind::kMethod, "method GetDataAt"},
    {"SetModifiedFlag", 31, MemberKind::kMethod, "method SetModifiedFlag"},
    {"GetModifiedFlag", 32, MemberKind::kMethod, "method GetModifiedFlag"},
    {"GetLastError", 33, MemberKind::kMethod, "method GetLastError"},
    {"ResetError", 34, MemberKind::kMethod, "method ResetError"},
    {"Pack", 35, MemberKind::kMethod, "method Pack"},
    {"LockDict", 36, MemberKind::kMethod, "method LockDict"},
    {"GetAtribute", 37, MemberKind::kMethod, "method GetAtribute"},
    {"SetAtribute", 38, MemberKind::kMethod, "method SetAtribute"},
    {"GetHandle", 39, MemberKind::kMethod, "method GetHandle"},
};

// IVlmListDicts; AttachHandle is the member CUserTranslate::GetDictList calls to wrap an engine
// dictionary list in one of these objects.
constexpr MemberInfo kVlmListDictsMembers[] = {
    {"GetDictCount", 1, MemberKind::kMethod, "method GetDictCount"},
    {"HasUser", 2, MemberKind::kMethod, "method HasUser"},
    {"InsertFile", 3, MemberKind::kMethod, "method InsertFile"},
    {"InsertDicc", 4, MemberKind::kMethod, "method InsertDicc"},
    {"DeleteDicc", 5, MemberKind::kMethod, "method DeleteDicc"},
    {"AttachHandle", 6, MemberKind::kMethod, "method AttachHandle"},
    {"GetListHandle", 7, MemberKind::kMethod, "method GetListHandle"},
    {"InsertHandle", 8, MemberKind::kMethod, "method InsertHandle"},
};

// IVlmDictData mixes methods with paired properties: ActualCmds, ActualMean, ActualEsp, ActualGen,
// ActualNum, ActualRef, ActualTerm, ActualTypeIndex, ActualMeanIndex and ActualType each have a
// get entry followed by a put entry on the same id, so the table holds more entries than its 27
// ids. A property added here needs both entries on one id, get first like the others.
constexpr MemberInfo kVlmDictDataMembers[] = {
    {"GetTypesCount", 1, MemberKind::kMethod, "method GetTypesCount"},
    {"SetActualType", 2, MemberKind::kMethod, "method SetActualType"},
    {"MeanCount", 3, MemberKind::kMethod, "method MeanCount"},
    {"MeanCountAt", 4, MemberKind::kMethod, "method MeanCountAt"},
    {"DelActualType", 5, MemberKind::kMethod, "method DelActualType"},
    {"GetActualType", 6, MemberKind::kMethod, "method GetActualType"},
    {"ActualCmds", 7, MemberKind::kPropertyGet, "property ActualCmds"},
    {"ActualCmds", 7, MemberKind::kPropertyPut, "property ActualCmds"},
    {"SetActualMean", 8, MemberKind::kMethod, "method SetActualMean"},
    {"AddMean", 9, MemberKind::kMethod, "method AddMean"},
    {"AddMeanAt", 10, MemberKind::kMethod, "method AddMeanAt"},
    {"AddActualMean", 11, MemberKind::kMethod, "method AddActualMean"},
    {"MoveActualMean", 12, MemberKind::kMethod, "method MoveActualMean"},
    {"DelActualMean", 13, MemberKind::kMethod, "method DelActualMean"},
    {"ActualMean", 14, MemberKind::kPropertyGet, "property ActualMean"},
    {"ActualMean", 14, MemberKind::kPropertyPut, "property ActualMean"},
    {"ActualEsp", 15, MemberKind::kPropertyGet, "property ActualEsp"},
    {"ActualEsp", 15, MemberKind::kPropertyPut, "property ActualEsp"},
    {"ActualGen", 16, MemberKind::kPropertyGet, "property ActualGen"},
    {"ActualGen", 16, MemberKind::kPropertyPut, "property ActualGen"},
    {"ActualNum", 17, MemberKind::kPropertyGet, "property ActualNum"},
    {"ActualNum", 17, MemberKind::kPropertyPut, "property ActualNum"},
    {"ActualRef", 18, MemberKind::kPropertyGet, "property ActualRef"},
    {"ActualRef", 18, MemberKind::kPropertyPut, "property ActualRef"},
    {"ActualTerm", 19, MemberKind::kPropertyGet, "property ActualTerm"},
    {"ActualTerm", 19, MemberKind::kPropertyPut, "property ActualTerm"},
    {"GetComplexType", 20, MemberKind::kMethod, "method GetComplexType"},
    {"CanAddType", 21, MemberKind::kMethod, "method CanAddType"},
    {"ParseTxt", 22, MemberKind::kMethod, "method ParseTxt"},
    {"GetDataText", 23, MemberKind::kMethod, "method GetDataText"},
    {"GetDataXml", 24, MemberKind::kMethod, "method GetDataXml"},
    {"ActualTypeIndex", 25, MemberKind::kPropertyGet, "property ActualTypeIndex"},
    {"ActualTypeIndex", 25, MemberKind::kPropertyPut, "property ActualTypeIndex"},
    {"ActualMeanIndex", 26, MemberKind::kPropertyGet, "property ActualMeanIndex"},
    {"ActualMeanIndex", 26, MemberKind::kPropertyPut, "property ActualMeanIndex"},
    {"ActualType", 27, MemberKind::kPropertyGet, "property ActualType"},
    {"ActualType", 27, MemberKind::kPropertyPut, "property ActualType"},
};

// The order of these entries carries meaning: kClasses refers to them by index, so inserting or
// moving an interface here would pair a class with the wrong interface unless kClasses is
// renumbered to match. Each entry carries the interface name, its kIid constant, a help string and
// its member table.
constexpr InterfaceInfo kInterfaces[] = {
    {"ITranslate", ITranslate::kIid, "ITranslate Interface", kTranslateMembers},
    {"IUserTranslate", IUserTranslate::kIid, "IUserTranslate Interface", kUserTranslateMembers},
    {"ITrdParse", ITrdParse::kIid, "ITrdParse Interface", kTrdParseMembers},
    {"IHtmlModify", IHtmlModify::kIid, "IHtmlModify Interface", kHtmlModifyMembers},
    {"IVlmDict", IVlmDict::kIid, "IVlmDict Interface", kVlmDictMembers},
    {"IVlmListDicts", IVlmListDicts::kIid, "IVlmListDicts Interface", kVlmListDictsMembers},
    {"IVlmDictData", IVlmDictData::kIid, "IVlmDictData Interface", kVlmDictDataMembers},
};

constexpr CoClassInfo kClasses[] = {
    {"Translate", CLSID_Translate, "Translate Class", &kInterfaces[0]},
    {"UserTranslate", CLSID_UserTranslate, "UserTranslate Class", &kInterfaces[1]},
    {"TrdParse", CLSID_TrdParse, "TrdParse Class", &kInterfaces[2]},
    {"HtmlModify", CLSID_HtmlModify, "HtmlModify Class", &kInterfaces[3]},
    {"VlmDict", CLSID_VlmDict, "VlmDict Class", &kInterfaces[4]},
    {"VlmListDicts", CLSID_VlmListDicts, "VlmListDicts Class", &kInterfaces[5]},
    {"VlmDictData", CLSID_VlmDictData, "VlmDictData Class", &kInterfaces[6]},
};

// The library record: name, LIBID, major version 1, minor version 0, the locale id, a help string,
// and then the two arrays above; a version change means editing the 1 and the 0 here.
constexpr TypeLibrary kGlosshubLib = {
    "GlosshubLib", LIBID_GlosshubLib, 1, 0, 0x409, "Glosshub 1.0 Type Library",
    kInterfaces, kClasses,
};

}  // namespace

// The record is a constant with static storage, so the returned reference stays valid for the life
// of the process and no caller has to build or free anything.
const TypeLibrary& GlosshubLib() { return kGlosshubLib; }

}  // namespace glosshub
