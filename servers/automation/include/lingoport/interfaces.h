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

// The settings object: registry keys under an explicit root (the suite's
// own keys, "Software\Velmora...", served from the shared settings file),
// registry options found through an ordered list of find keys, and the
// sections and variables of the settings file. `hkey` is a 32-bit registry
// root (HKEY_LOCAL_MACHINE is 0x80000002), ignored for suite keys.
class IAppSettings : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C8643438-89C7-43F3-9523-659A90A4B614");

  // The root of the option calls.
  virtual HRESULT Init(int32_t hkey_root) = 0;
  // Empties the find keys, then adds each non-empty one in order.
  virtual HRESULT InitFindKeys(BSTR key1, BSTR key2, BSTR key3, BSTR key4) = 0;
  // A value as text; for suite keys "#1" / "*" walk the section as
  // "name=value".
  virtual HRESULT ReadRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR* data) = 0;
  virtual HRESULT ReadRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* data) = 0;
  virtual HRESULT SaveRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR data) = 0;
  virtual HRESULT SaveRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t data) = 0;
  virtual HRESULT ExistRegKey(int32_t hkey, BSTR key_path, int32_t* exist) = 0;
  virtual HRESULT ExistRegVar(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* exist) = 0;
  virtual HRESULT DeleteRegKey(int32_t hkey, BSTR key_path) = 0;
  virtual HRESULT DeleteRegVar(int32_t hkey, BSTR key_path, BSTR key_var) = 0;
  // Options: the variable under the first find key that holds it.
  virtual HRESULT GetRegistryOptionStr(BSTR var_name, BSTR* data) = 0;
  virtual HRESULT GetRegistryOptionDw(BSTR var_name, int32_t* data) = 0;
  // Writes only a variable that exists under a find key.
  virtual HRESULT SetRegistryOptionStr(BSTR var_name, BSTR data) = 0;
  virtual HRESULT SetRegistryOptionDw(BSTR var_name, int32_t data) = 0;
  virtual HRESULT ResetFindKeys() = 0;
  // 1 when appended, 0 when present (case ignored); an empty key is ignored.
  virtual HRESULT AddFindKey(BSTR key, int32_t* was_added) = 0;
  // -1 the last key, else the key at that index.
  virtual HRESULT DelFindKey(int32_t num_key) = 0;
  virtual HRESULT GetFindKeySize(int32_t* size) = 0;
  // The first find key (joined with `key_suffix`) holding the variable.
  virtual HRESULT FindRegistryVar(BSTR var_name, BSTR key_suffix, BSTR* found_key) = 0;
  // The settings file: its path, auto refresh, and its variables.
  virtual HRESULT InitSettingsFile(BSTR settings_file_name) = 0;
  virtual HRESULT SetAutoRefresh(int32_t auto_refresh) = 0;
  virtual HRESULT ReadSettingsFileDataStr(BSTR section, BSTR var_name, BSTR* data) = 0;
  virtual HRESULT SaveSettingsFileDataStr(BSTR section, BSTR var_name, BSTR data) = 0;
  // Fills at most `len` bytes (-1: `capacity`) of `data`, which holds
  // `capacity` bytes; never more than `capacity`.
  virtual HRESULT ReadSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len, uint8_t* data,
                                          int32_t capacity) = 0;
  virtual HRESULT SaveSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len,
                                          const uint8_t* data) = 0;
  virtual HRESULT ReadSettingsFileVarFirst(BSTR section, BSTR* var_name, BSTR* data) = 0;
  virtual HRESULT ReadSettingsFileVarNext(BSTR* var_name, BSTR* data) = 0;
  virtual HRESULT DeleteSettingsVariable(BSTR section, BSTR var_name) = 0;
  virtual HRESULT ReloadSettingsFile() = 0;
  virtual HRESULT SaveSettingsFile() = 0;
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
};

}  // namespace lingoport
