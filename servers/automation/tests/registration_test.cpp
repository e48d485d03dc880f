// Registration of the server's classes, AppID and type library, class
// creation before the objects exist, and the CallUrl export run by
// qob_rundll.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "component_fixture.h"
#include "lingoport/interfaces.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/component/hresult.h"
#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "registration/type_library.h"
#include "support/module.h"

namespace lingoport {
namespace {

using namespace platform::component;
namespace reg = platform::system::registry;
using platform::system::ERROR_SUCCESS;
using platform::system::Hive;

// These values must appear in the written keys: the AppID under each class and under AppID, and
// the library id under each class and interface.
constexpr char kAppId[] = "{AA8CE32E-11B6-4B5E-983E-54EB40981C67}";
constexpr char kLibId[] = "{E3671A2A-0C83-4D06-B654-20B626A81175}";

// One row per registered class: the ProgID suffix after "Lingoport.", its CLSID and its
// interface's IID.
struct ClassRow {
  const char* name;
  const char* clsid;
  const char* iid;
};
constexpr ClassRow kRows[] = {
    {"AppSettings", "{3AAA6195-EB30-435C-ACEC-6453B15C1461}", "{C8643438-89C7-43F3-9523-659A90A4B614}"},
    {"UserInterface", "{8722F87F-D8F9-4294-848E-1383C11986CA}", "{22681501-F884-4542-B007-8EDD8DE460A8}"},
    {"AppOptions", "{4B683C79-2CF6-4A26-9527-1FE2CDF414D3}", "{93516917-2FC0-43D4-B8E5-E06B0DF0A671}"},
    {"VlmLanguage", "{F0DC7274-D512-46E3-962B-DED8EB78A5D5}", "{8A911340-62AD-4B46-89A6-640361C9E1A4}"},
    {"VlmTranslation", "{3166C381-7C99-45C5-B2CC-290F892C6DDE}", "{B249DD7B-B6A9-42A2-83BC-FFBF53ECFC68}"},
    {"VlmApplication", "{CAC9755A-E577-466C-942F-32A459E987F0}", "{5551C73A-78DD-4996-8B35-5801FAD71ED5}"},
    {"VlmWebTranslation", "{EA731124-3791-4F1D-BFEE-3AB9F05484BD}", "{BBC597CB-DF23-4EB2-A1D9-8A5F757865A0}"},
};

class LingoportRegistrationTest : public component_test::ComponentTest {
 protected:
  // This path is also the expected InprocServer32 value and type library path, so a library loaded
  // from elsewhere fails the comparisons.
  static std::string Library() { return BuiltFile("liblingoport.so"); }

  // Calls the library's own exported entry point, with no register tool in between.
  static HRESULT Run(bool unregister) {
    return CallEntry(Library(), unregister ? "DllUnregisterServer" : "DllRegisterServer");
  }

  // The keys of VlmApplication and of the AppID, as a golden table.
  static std::set<std::string> ApplicationAndAppIdKeys() {
    const std::string path = Library();
    const std::string g = "{CAC9755A-E577-466C-942F-32A459E987F0}", c = "CLSID\\" + g;
    const std::string d = "VlmApplication Class";
    return {
        "Lingoport.VlmApplication.1", "Lingoport.VlmApplication.1|=" + d,
        "Lingoport.VlmApplication.1\\CLSID", "Lingoport.VlmApplication.1\\CLSID|=" + g,
        "Lingoport.VlmApplication", "Lingoport.VlmApplication|=" + d,
        "Lingoport.VlmApplication\\CLSID", "Lingoport.VlmApplication\\CLSID|=" + g,
        "Lingoport.VlmApplication\\CurVer",
        "Lingoport.VlmApplication\\CurVer|=Lingoport.VlmApplication.1",
        c, c + "|=" + d, c + "|AppID=" + kAppId,
        c + "\\ProgID", c + "\\ProgID|=Lingoport.VlmApplication.1",
        c + "\\VersionIndependentProgID", c + "\\VersionIndependentProgID|=Lingoport.VlmApplication",
        c + "\\Programmable", c + "\\InprocServer32", c + "\\InprocServer32|=" + path,
        c + "\\InprocServer32|ThreadingModel=Apartment", c + "\\TypeLib",
        c + "\\TypeLib|=" + kLibId,
        std::string("AppID\\") + kAppId, std::string("AppID\\") + kAppId + "|=Lingoport",
        "AppID\\Lingoport.DLL", "AppID\\Lingoport.DLL|AppID=" + std::string(kAppId),
    };
  }

  // A count of 1 in a set only says the line is there; exact values catch a class that was
  // registered under the wrong CLSID, IID or library.
  static void ExpectEveryClassRegistered(const std::set<std::string>& dump) {
    for (const ClassRow& r : kRows) {
      const std::string n = std::string("Lingoport.") + r.name;
      EXPECT_EQ(dump.count(n + ".1\\CLSID|=" + r.clsid), 1u) << n;
      EXPECT_EQ(dump.count(n + "\\CLSID|=" + r.clsid), 1u) << n;
      EXPECT_EQ(dump.count(n + "\\CurVer|=" + n + ".1"), 1u) << n;
      EXPECT_EQ(dump.count(std::string("CLSID\\") + r.clsid + "\\InprocServer32|=" + Library()), 1u);
      EXPECT_EQ(dump.count(std::string("Interface\\") + r.iid + "\\TypeLib|=" + kLibId), 1u) << n;
    }
    // The type library is registered as version 1.0 under locale 409, with a "linux" subkey that
    // points at the built library.
    const std::string t1 = std::string("TypeLib\\") + kLibId + "\\1.0";
    EXPECT_EQ(dump.count(t1 + "|=Lingoport 1.0 Type Library"), 1u);
    EXPECT_EQ(dump.count(t1 + "\\409\\linux|=" + Library()), 1u);
  }
};

// A second registration must leave a dump identical to the first, so registering twice adds and
// changes nothing.
TEST_F(LingoportRegistrationTest, WritesTheClassesTheAppIdAndTheTypeLibraryOnce) {
  ASSERT_EQ(Run(false), S_OK);
  const auto once = component_test::DumpClassesRoot();
  for (const std::string& line : ApplicationAndAppIdKeys()) EXPECT_EQ(once.count(line), 1u) << line;
  ExpectEveryClassRegistered(once);
  ASSERT_EQ(Run(false), S_OK);
  EXPECT_EQ(component_test::DumpClassesRoot(), once);
}

// Only the four top-level roots survive, shared with other servers; every class, interface, AppID
// and TypeLib key the library wrote is gone.
TEST_F(LingoportRegistrationTest, UnregisteringRemovesAllButTheSharedKeys) {
  ASSERT_EQ(Run(false), S_OK);
  ASSERT_EQ(Run(true), S_OK);
  EXPECT_EQ(component_test::DumpClassesRoot(),
            (std::set<std::string>{"AppID", "CLSID", "Interface", "TypeLib"}));
}

// "/s" runs silently and "/u" unregisters; the tool's exit status is 0 and its keys match those
// from calling the entry points directly.
TEST_F(LingoportRegistrationTest, TheRegisterToolDoesTheSame) {
  auto outcome = RunRegisterTool({"/s", Library()});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const auto dump = component_test::DumpClassesRoot();
  for (const std::string& line : ApplicationAndAppIdKeys()) EXPECT_EQ(dump.count(line), 1u) << line;
  ExpectEveryClassRegistered(dump);
  outcome = RunRegisterTool({"/u", "/s", Library()});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(component_test::DumpClassesRoot(),
            (std::set<std::string>{"AppID", "CLSID", "Interface", "TypeLib"}));
}

// The versionless ProgID goes through CurVer to the same CLSID as the versioned one.
TEST_F(LingoportRegistrationTest, ProgIdsResolveAndUnbuiltClassesAreNotAvailable) {
  ASSERT_EQ(Run(false), S_OK);
  CLSID clsid{};
  ASSERT_EQ(ClsidFromProgId("Lingoport.VlmApplication", clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_VlmApplication);
  const std::set<std::string> built = {"AppOptions",     "AppSettings",    "UserInterface",
                                       "VlmApplication", "VlmLanguage",    "VlmTranslation",
                                       "VlmWebTranslation"};
  // Each class whose name is in the built set must create and be released here. Any other class
  // must fail with CLASS_E_CLASSNOTAVAILABLE and leave the out pointer null.
  for (const ClassRow& r : kRows) {
    IUnknown* object = nullptr;
    ASSERT_EQ(ClsidFromProgId(std::string("Lingoport.") + r.name + ".1", clsid), S_OK);
    const HRESULT hr =
        CreateInstance(clsid, nullptr, IUnknown::kIid, reinterpret_cast<void**>(&object));
    if (built.count(r.name)) {
      EXPECT_EQ(hr, S_OK) << r.name;
      ASSERT_NE(object, nullptr);
      object->Release();
    } else {
      EXPECT_EQ(hr, CLASS_E_CLASSNOTAVAILABLE) << r.name;
      EXPECT_EQ(object, nullptr);
    }
  }
}

TEST_F(LingoportRegistrationTest, AppSettingsIsCreatedByItsProgId) {
  ASSERT_EQ(Run(false), S_OK);
  CLSID clsid{};
  ASSERT_EQ(ClsidFromProgId("Lingoport.AppSettings", clsid), S_OK);
  ComPtr<IAppSettings> settings;
  ASSERT_EQ(CreateInstance(clsid, settings), S_OK);
  // A key path given to SaveRegKeyStr is written to the file as a section named after its last
  // component with a leading backslash, with " = " between name and value and CRLF line ends.
  const std::string path = Folder() + "/Velmora/VlmSettings.ini";
  auto text = [](std::string_view t) { return Bstr::FromAnsi(t); };
  ASSERT_EQ(settings->InitSettingsFile(text(path).Get()), S_OK);
  ASSERT_EQ(settings->SaveRegKeyStr(0, text("Software\\Velmora\\Quintor").Get(), text("V").Get(),
                                    text("made").Get()),
            S_OK);
  std::string saved;
  platform::system::ReadWholeFile(path, saved);
  EXPECT_EQ(saved, "[\\Quintor]\r\nV = made\r\n");
}

TEST_F(LingoportRegistrationTest, TheApplicationObjectIsCreatedByItsProgIdOverTheRealSettings) {
  ASSERT_EQ(Run(false), S_OK);
  // The common documents folder is pointed into the test folder for this scope, so the
  // application's settings file lands where the test can read it back.
  platform::system::testing::ScopedEnv documents("QOB_FOLDER_COMMON_DOCUMENTS", Folder() + "/documents");
  CLSID clsid{};
  ASSERT_EQ(ClsidFromProgId("Lingoport.VlmApplication", clsid), S_OK);
  ComPtr<IVlmApplication> app;
  ASSERT_EQ(CreateInstance(clsid, app), S_OK);
  int32_t app_type = 0;
  // The type asked for comes back unchanged as the type in effect.
  ASSERT_EQ(app->InitAppType(2, -1, &app_type), S_OK);
  EXPECT_EQ(app_type, 2);
  int32_t language = -7;
  EXPECT_EQ(app->GetParamLong(0x80, &language), S_OK);
  EXPECT_EQ(language, 1);  // the English catalogue beside the library
  // The settings object is the server's own.
  ASSERT_EQ(app->SaveSettingsFileDataStr(Bstr::FromAnsi("Options").Get(),
                                         Bstr::FromAnsi("User_Language").Get(),
                                         Bstr::FromAnsi("1").Get()),
            S_OK);
  std::string saved;
  platform::system::ReadWholeFile(Folder() + "/documents/Velmora/VlmSettings.ini", saved);
  EXPECT_EQ(saved, "[Options]\r\nUser_Language = 1\r\n");
  // The options object is the server's own too, over the built catalogue:
  // all fourteen directions of its list and its five text languages.
  ComPtr<IAppOptions> options;
  // The counts come from the built catalogue, so a catalogue missing or changed beside the library
  // changes them.
  ASSERT_EQ(app->GetIAppOptions(options.Put()), S_OK);
  int32_t count = 0;
  ASSERT_EQ(options->GetTrdLangCount(&count), S_OK);
  EXPECT_EQ(count, 14);
  ASSERT_EQ(options->GetTxtLangCount(&count), S_OK);
  EXPECT_EQ(count, 5);
  // The language object reaches the real options through the application.
  ComPtr<IVlmLanguage> language_object;
  ASSERT_EQ(app->GetIVlmLanguage(language_object.Put()), S_OK);
  EXPECT_TRUE(language_object);
}

// Unloading is allowed only when both the lock count and the live-object count are zero; either
// one alone returns S_FALSE, and releasing it returns S_OK again.
TEST_F(LingoportRegistrationTest, CanUnloadOnlyWithoutObjectsOrLocks) {
  const ServerDefinition& server = CLingoportModule::Definition();
  EXPECT_EQ(ServerCanUnloadNow(server), S_OK);
  CLingoportModule::Counts().Lock();  // as IClassFactory::LockServer takes it
  EXPECT_EQ(ServerCanUnloadNow(server), S_FALSE);
  CLingoportModule::Counts().Unlock();
  CLingoportModule::Counts().ObjectCreated();
  EXPECT_EQ(ServerCanUnloadNow(server), S_FALSE);
  CLingoportModule::Counts().ObjectDestroyed();
  EXPECT_EQ(ServerCanUnloadNow(server), S_OK);

  // The loaded library exports the same entry points and CallUrl.
  auto m = platform::modules::Module::LoadFile(Library());
  ASSERT_TRUE(m.IsLoaded());
  auto can_unload = reinterpret_cast<DllCanUnloadNowFn>(m.Find("DllCanUnloadNow"));
  ASSERT_NE(can_unload, nullptr);
  EXPECT_EQ(can_unload(), S_OK);
  EXPECT_NE(m.Find("CallUrl"), nullptr);
}

// The run's output goes to a file in the test folder, and the checks read it back as
// outcome.output.
TEST_F(LingoportRegistrationTest, QobRundllRunsCallUrl) {
  // No catalogue beside the tool's copy of the library would be a message;
  // the built catalogues lie beside it. An address that is not a web
  // address is refused and nothing starts.
  const auto outcome = component_test::RunChild(BuiltFile("qob_rundll"),
                                                {"Lingoport", "CallUrl", "xterm"},
                                                Folder() + "/rundll.out");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("refused to open \"xterm\""), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("missing file"), std::string::npos) << outcome.output;
  // Asking for an export the library lacks makes the tool exit with status 3.
  EXPECT_EQ(component_test::RunChild(BuiltFile("qob_rundll"), {"Lingoport", "NoSuchExport"},
                                     Folder() + "/rundll.out")
                .status,
            3);
}

// Each row gives the interface name, the expected member count and whether the dispatch ids must
// equal slot + 1.
TEST_F(LingoportRegistrationTest, TheTypeLibraryNumbersEveryMethodOfEachInterface) {
  // Every interface opens with Init (dispatch id 1); no id repeats; the
  // user-interface object's, which its table does not number, and the
  // options object's count from 1 in slot order.
  const struct {
    std::string_view name;
    size_t methods;
    bool counted;
  } expected[] = {
      {"IAppSettings", 30, false},   {"IVlmApplication", 112, false},
      {"IAppOptions", 47, true},     {"IUserInterface", 30, true},
      {"IVlmLanguage", 5, true},     {"IVlmTranslation", 17, false},
      {"IVlmWebTranslation", 7, true},
  };
  const TypeLibrary& library = LingoportLib();
  // The interfaces must come in exactly this order, since index i is matched to row i.
  ASSERT_EQ(library.interfaces.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const InterfaceInfo& info = library.interfaces[i];
    EXPECT_EQ(info.name, expected[i].name);
    ASSERT_EQ(info.members.size(), expected[i].methods) << info.name;
    EXPECT_EQ(info.members[0].name, "Init") << info.name;
    EXPECT_EQ(info.members[0].dispatch_id, 1) << info.name;
    std::set<int32_t> ids;
    for (size_t slot = 0; slot < info.members.size(); ++slot) {
      // insert().second is false on a repeated id, which names the member that repeats it.
      EXPECT_TRUE(ids.insert(info.members[slot].dispatch_id).second)
          << info.name << " " << info.members[slot].name;
      if (expected[i].counted) {
        EXPECT_EQ(info.members[slot].dispatch_id, static_cast<int32_t>(slot + 1))
            << info.name << " " << info.members[slot].name;
      }
    }
  }
}

}  // namespace
}  // namespace lingoport
