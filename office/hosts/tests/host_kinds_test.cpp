// Every kind of host: which application interface it answers, the add-ins
// registered for it, and its fixture through the driver.
#include <algorithm>

#include "component_fixture.h"
#include "document_host_support.h"
#include "office_hosts/access.h"
#include "office_hosts/excel.h"
#include "office_hosts/frontpage.h"
#include "office_hosts/outlook.h"
#include "office_hosts/powerpoint.h"
#include "office_hosts/publisher.h"
#include "office_hosts/visio.h"
#include "office_hosts/word.h"

namespace office_hosts_test {
namespace {

using platform::component::E_NOINTERFACE;

// A host of each kind on a small fixture of its form.
const struct {
  // Kind string handed to OpenHost and FindHostKind, and also the stem of the fixture's file name,
  // so each kind writes its own "<kind>.txt".
  const char* kind;
  // The host's document text. DriverDumpsEachFixtureAsRead expects the driver to print it back
  // byte for byte, so each fixture must be in the form the dump writes.
  const char* fixture;
  const IID* own;  // its application interface; null: none (InfoPath)
} kKinds[] = {
    {"excel", "x\n", &IExcelApplication::kIid},
    {"word", "Hello.\n", &IWordApplication::kIid},
    {"powerpoint", "slide\n\ttext\tHello\n", &IPowerPointApplication::kIid},
    {"access", "table\tT\n", &IAccessApplication::kIid},
    {"outlook", "mail\tHi\n", &IOutlookApplication::kIid},
    {"frontpage", "<html><body>Hi</body></html>\n", &IFrontPageApplication::kIid},
    {"visio", "page\n\tshape\tHi\n", &IVisioApplication::kIid},
    {"publisher", "page\n\ttextbox\tHi\n", &IPublisherApplication::kIid},
    {"infopath", "language\t3082\n", nullptr},
};

// Gives every kind-wide test one way to open a host from a fixture string. The fixture, the
// registry root and the add-in event log come from DocumentHostTest.
class HostKindsTest : public DocumentHostTest {
 protected:
  // Writes the fixture to "<kind>.txt" in the test folder and opens that file. A failed open is
  // recorded as a non-fatal failure with the open error and returns null, so callers still need
  // ASSERT_NE before using the host.
  std::unique_ptr<OfficeHost> OpenKind(const char* kind, const char* fixture) {
    std::string error;
    auto host = OpenHost(kind, WriteFixture(std::string(kind) + ".txt", fixture), &error);
    EXPECT_NE(host, nullptr) << kind << ": " << error;
    return host;
  }
};

// Checks each host against every application interface in the table: only its own may answer S_OK
// and every other one must give E_NOINTERFACE. The kind whose own is null therefore refuses all
// eight.
TEST_F(HostKindsTest, EachHostAnswersItsOwnInterfaceAndNoOther) {
  for (const auto& k : kKinds) {
    auto host = OpenKind(k.kind, k.fixture);
    ASSERT_NE(host, nullptr);
    for (const auto& other : kKinds) {
      // A null entry has no interface to ask for, so it is skipped as a question. It is still
      // opened and asked as a host in the outer loop.
      if (other.own == nullptr) continue;
      ComPtr<IUnknown> answer;
      const HRESULT hr = host->Application()->QueryInterface(*other.own, answer.PutVoid());
      // For example, the "excel" host asked as "word": the two own pointers differ, so
      // E_NOINTERFACE is expected.
      EXPECT_EQ(hr, other.own == k.own ? S_OK : E_NOINTERFACE) << k.kind << " asked as " << other.kind;
    }
    // Every host, InfoPath too, answers what all hosts share.
    auto office = AppAs<IOfficeApplication>(*host);
    ComPtr<ICommandBars> bars;
    EXPECT_EQ(office->get_CommandBars(bars.Put()), S_OK) << k.kind;
    // The shared interface's name must match app_name of the kind's registry entry, which is
    // looked up by the same kind string.
    EXPECT_EQ(TextOf(office.Get(), &IOfficeApplication::get_Name), std::string(FindHostKind(k.kind)->app_name));
  }
}

// An empty fixture gives the default id 1033, an explicit language line gives that id, and "none"
// makes get_LanguageSettings fail with kMemberNotFound.
TEST_F(HostKindsTest, InfoPathHasLanguageSettingsOrNoneAsItsFixtureSays) {
  const struct {
    const char* fixture;
    HRESULT result;
    int32_t language;
  } cases[] = {{"", S_OK, 1033}, {"language\t3082\n", S_OK, 3082}, {"language\tnone\n", kMemberNotFound, 0}};
  for (const auto& c : cases) {
    auto host = OpenKind("infopath", c.fixture);
    ASSERT_NE(host, nullptr);
    ComPtr<ILanguageSettings> settings;
    ASSERT_EQ(AppAs<IOfficeApplication>(*host)->get_LanguageSettings(settings.Put()), c.result) << c.fixture;
    // A failed get leaves settings empty, so the LanguageID check runs only on success.
    if (c.result != S_OK) continue;
    int32_t language = 0;
    EXPECT_EQ(settings->LanguageID(2, &language), S_OK);
    EXPECT_EQ(language, c.language);
  }
  EXPECT_EQ(Refusal("infopath", "slide\n"), "1: \"slide\" cannot stand at the top");
}

// For each kind, writes a LoadBehavior of 3 under that kind's add-ins key, then expects the test
// add-in to be loaded, connected, asked for that kind's ribbon id, and disconnected at Quit.
TEST_F(HostKindsTest, AddinRegisteredForAHostIsLoadedAndConnectedWhenItStarts) {
  RegisterAddinClasses();
  for (const auto& k : kKinds) {
    SCOPED_TRACE(k.kind);
    const HostKind& kind = *FindHostKind(k.kind);
    // The key is addins_key followed by "\\Addins\\" and the prog id, so each kind reads its own
    // subkey.
    const std::string key = std::string(kind.addins_key) + "\\Addins\\" + kAddinProgId;
    ASSERT_EQ(sys::registry::WriteDword(sys::Hive::kCurrentUser, key, "LoadBehavior", 3), sys::ERROR_SUCCESS);
    auto host = OpenKind(k.kind, k.fixture);
    ASSERT_NE(host, nullptr);
    // The add-in library stays loaded across iterations, so events keep piling up. `before` marks
    // where this host's events start.
    const size_t before = Events().size();
    host->Start();
    EXPECT_TRUE(host->problems().empty()) << host->problems().front();
    EXPECT_EQ(host->LoadedAddins(), std::vector<std::string>{kAddinProgId});
    host->Quit();
    const auto events = Events();
    // Only the events from this host's Start and Quit are kept, so an earlier kind's events cannot
    // satisfy the checks below.
    const std::vector<std::string> seen(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
    const auto has = [&](const std::string& e) { return std::find(seen.begin(), seen.end(), e) != seen.end(); };
    EXPECT_TRUE(has(std::string("OnConnection 1 ") + kAddinProgId));
    // The ribbon id asked for differs per kind and comes from the kind's registry entry.
    EXPECT_TRUE(has("GetCustomUI " + std::string(kind.ribbon_id)));
    EXPECT_TRUE(has(std::string("OnDisconnection 0 ") + kAddinProgId));
    // Registered for this host only: the next host's key is its own.
    ASSERT_EQ(sys::registry::DeleteKey(sys::Hive::kCurrentUser, key), sys::ERROR_SUCCESS);
  }
}

// Runs the built driver as a child process once per kind with "--dump". It must exit 0 and print
// exactly the fixture it was given.
TEST_F(HostKindsTest, DriverDumpsEachFixtureAsRead) {
  for (const auto& k : kKinds) {
    const std::string path = WriteFixture(std::string(k.kind) + ".txt", k.fixture);
    const auto o = component_test::RunChild(BuiltFile("qob_officehost"), {k.kind, path, "--dump"}, Folder() + "/out");
    EXPECT_EQ(o.status, 0) << k.kind << ": " << o.output;
    EXPECT_EQ(o.output, k.fixture) << k.kind;
  }
}

}  // namespace
}  // namespace office_hosts_test
