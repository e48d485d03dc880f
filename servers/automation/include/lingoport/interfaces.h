// Lingoport's component interfaces, their identifiers and its classes.
//
// Lingoport (liblingoport.so) is the in-process automation server that every
// program of the suite creates first ("Lingoport.VlmApplication"). Its seven
// interfaces are declared here once, so that each object is built against
// the others (or their fakes) without a cycle between them.
//
// Conventions of every method: the result is an HRESULT; texts cross as
// BSTRs ([in] stays the caller's, a null one reads as empty; [out] is new
// and the caller frees it) and are Windows-1252 inside the server; window
// handles are ids of the window service (0 none). No IDispatch layer: no
// client binds late, and the type library lists the dispatch ids only for
// registration.
#pragma once

#include <cstdint>

#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/component/hresult.h"
#include "platform/component/unknown.h"

namespace lingoport {

using platform::component::BSTR;
using platform::component::CLSID;
using platform::component::HRESULT;
using platform::component::IID;
using platform::component::IUnknown;
using platform::component::MakeGuid;

// The classes of the server.
inline constexpr CLSID CLSID_AppSettings = MakeGuid("3AAA6195-EB30-435C-ACEC-6453B15C1461");
inline constexpr CLSID CLSID_UserInterface = MakeGuid("8722F87F-D8F9-4294-848E-1383C11986CA");
inline constexpr CLSID CLSID_AppOptions = MakeGuid("4B683C79-2CF6-4A26-9527-1FE2CDF414D3");
inline constexpr CLSID CLSID_VlmLanguage = MakeGuid("F0DC7274-D512-46E3-962B-DED8EB78A5D5");
inline constexpr CLSID CLSID_VlmTranslation = MakeGuid("3166C381-7C99-45C5-B2CC-290F892C6DDE");
inline constexpr CLSID CLSID_VlmApplication = MakeGuid("CAC9755A-E577-466C-942F-32A459E987F0");
inline constexpr CLSID CLSID_VlmWebTranslation = MakeGuid("EA731124-3791-4F1D-BFEE-3AB9F05484BD");

// The type library LingoportLib and the server's application identifier.
inline constexpr platform::component::Guid LIBID_LingoportLib =
    MakeGuid("E3671A2A-0C83-4D06-B654-20B626A81175");
inline constexpr platform::component::Guid APPID_Lingoport =
    MakeGuid("AA8CE32E-11B6-4B5E-983E-54EB40981C67");

class IVlmApplication : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5551C73A-78DD-4996-8B35-5801FAD71ED5");
};

class IAppSettings : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C8643438-89C7-43F3-9523-659A90A4B614");
};

class IAppOptions : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("93516917-2FC0-43D4-B8E5-E06B0DF0A671");
};

class IUserInterface : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("22681501-F884-4542-B007-8EDD8DE460A8");
};

class IVlmLanguage : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("8A911340-62AD-4B46-89A6-640361C9E1A4");
};

class IVlmTranslation : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B249DD7B-B6A9-42A2-83BC-FFBF53ECFC68");
};

class IVlmWebTranslation : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("BBC597CB-DF23-4EB2-A1D9-8A5F757865A0");

  // The web-service translation object: the methods of the translation
  // server's Translate object, and Init for the service's address.
  // Languages are language numbers; SetInfo takes the Translate object's
  // codes (2 and 3 not-found markers, 6 and 7 not-translate markers) and its
  // own 15, the sentence-parsing switch.
  virtual HRESULT Init(BSTR web_service_url, platform::component::VARIANT_BOOL* ok) = 0;
  virtual HRESULT Open(int32_t source_lang, int32_t destin_lang,
                       platform::component::VARIANT_BOOL* ok) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT SetInfo(BSTR info, int32_t param) = 0;
  virtual HRESULT ClearDict(int32_t dict_num) = 0;
  virtual HRESULT AddDict(BSTR dict_path, int32_t dict_type,
                          platform::component::VARIANT_BOOL* ok) = 0;
  virtual HRESULT Translate(BSTR source_text, BSTR* trd_text) = 0;
};

}  // namespace lingoport
