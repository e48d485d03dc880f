/*
 * Tests the registrar against the fixture's own registry store. It covers applying class and
 * type-library scripts with substitutions, what a second registration and an unregistration leave
 * behind, and the %NAME% substitution rules. It also checks that a failing or unwritable run
 * leaves the store as it was. Results are compared as whole dumps of HKEY_CLASSES_ROOT, so any
 * extra or missing key or value fails a test.
 */
#include "platform/component/registrar.h"

#include <gtest/gtest.h>

#include "component_fixture.h"
#include "platform/component/type_library.h"
#include "platform/system/registry.h"

namespace component_test {
namespace {

using namespace platform::component;
namespace reg = platform::system::registry;
using platform::system::ERROR_SUCCESS;
using platform::system::Hive;

using RegistrarTest = ComponentTest;

// Only MODULE and APPID are known here; MODULEFOLDER is absent, so a script using it would fail
// substitution.
const Substitutions kSubs = {{"MODULE", "/opt/q/libthing.so"},
                             {"APPID", "{11111111-2222-3333-4444-555555555555}"}};

Script SampleScript() {
  // The fields give the CLSID, description, versioned and independent ProgIDs, threading model,
  // AppID and type library, as the expected dump below shows; "%APPID%" is left for substitution.
  return ClassScript({"{5C1D2E3F-0A1B-4C2D-8E3F-405162738495}", "Thing Class", "Q.Thing.1",
                      "Q.Thing", "Apartment", "%APPID%", "{5C1D2E3F-0A1B-4C2D-8E3F-4051627384A0}"});
}

const char kClsidKey[] = "CLSID\\{5C1D2E3F-0A1B-4C2D-8E3F-405162738495}";

TEST_F(RegistrarTest, WritesTheClassScriptWithSubstitutions) {
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kRegister), S_OK);
  const std::string c = kClsidKey;
  // Programmable is written as a key with no value; both ProgID keys carry the description and
  // point back to the CLSID, and only the independent one has CurVer.
  const std::set<std::string> expected = {
      "CLSID",
      c,
      c + "|=Thing Class",
      c + "|AppID={11111111-2222-3333-4444-555555555555}",
      c + "\\InprocServer32",
      c + "\\InprocServer32|=/opt/q/libthing.so",
      c + "\\InprocServer32|ThreadingModel=Apartment",
      c + "\\ProgID",
      c + "\\ProgID|=Q.Thing.1",
      c + "\\Programmable",
      c + "\\TypeLib",
      c + "\\TypeLib|={5C1D2E3F-0A1B-4C2D-8E3F-4051627384A0}",
      c + "\\VersionIndependentProgID",
      c + "\\VersionIndependentProgID|=Q.Thing",
      "Q.Thing",
      "Q.Thing|=Thing Class",
      "Q.Thing\\CLSID",
      "Q.Thing\\CLSID|={5C1D2E3F-0A1B-4C2D-8E3F-405162738495}",
      "Q.Thing\\CurVer",
      "Q.Thing\\CurVer|=Q.Thing.1",
      "Q.Thing.1",
      "Q.Thing.1|=Thing Class",
      "Q.Thing.1\\CLSID",
      "Q.Thing.1\\CLSID|={5C1D2E3F-0A1B-4C2D-8E3F-405162738495}",
  };
  EXPECT_EQ(DumpClassesRoot(), expected);
}

TEST_F(RegistrarTest, RegisteringTwiceLeavesOneSet) {
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kRegister), S_OK);
  const auto once = DumpClassesRoot();
  const std::string c = kClsidKey;
  // The values and the deep key planted under the class are gone after the second run, which
  // leaves the dump equal to the first one, so the CLSID key is replaced as a whole rather than
  // merged into.
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, c, "Planted", "x"), ERROR_SUCCESS);
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, c + "\\Programmable", "Planted", "x"),
            ERROR_SUCCESS);
  ASSERT_EQ(reg::CreateKey(Hive::kClassesRoot, c + "\\Stale\\Deep"), ERROR_SUCCESS);
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kRegister), S_OK);
  EXPECT_EQ(DumpClassesRoot(), once);
}

TEST_F(RegistrarTest, UnregisteringKeepsNeverRemovedAndForeignKeys) {
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "CLSID\\{OTHER}\\InprocServer32", "", "/x.so"),
            ERROR_SUCCESS);
  // A foreign value under a ProgID key that the script also writes.
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "Q.Thing\\Extra", "", "theirs"), ERROR_SUCCESS);
  const auto before = DumpClassesRoot();
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kRegister), S_OK);
  // Unregistering takes out only what the script wrote: the foreign entries and the CLSID root
  // match the dump taken before registering.
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kUnregister), S_OK);
  EXPECT_EQ(DumpClassesRoot(), before);  // "Q.Thing" stays for its foreign sub-key

  // Without the foreign sub-key, Q.Thing itself goes on the next unregistration, while the other
  // class's key still stands.
  ASSERT_EQ(reg::DeleteTree(Hive::kClassesRoot, "Q.Thing"), ERROR_SUCCESS);
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kRegister), S_OK);
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kUnregister), S_OK);
  EXPECT_NE(reg::KeyExists(Hive::kClassesRoot, "Q.Thing"), ERROR_SUCCESS);
  EXPECT_EQ(reg::KeyExists(Hive::kClassesRoot, "CLSID\\{OTHER}"), ERROR_SUCCESS);
  // Unregistering what is not there succeeds and changes nothing.
  const auto after = DumpClassesRoot();
  EXPECT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kUnregister), S_OK);
  EXPECT_EQ(DumpClassesRoot(), after);
}

// Substitute fails on any unknown or unclosed name, and out is checked only on success; "%%"
// writes a single percent sign.
TEST(Substitute, ReplacesKnownNamesOnly) {
  const struct {
    const char* in;
    bool ok;
    const char* out;
  } cases[] = {
      {"%MODULE%", true, "/opt/q/libthing.so"},
      {"x%APPID%y", true, "x{11111111-2222-3333-4444-555555555555}y"},
      {"100%%", true, "100%"},
      {"plain", true, "plain"},
      {"%module%", false, nullptr},  // names keep their case
      {"%NOPE%", false, nullptr},
      {"50% off", false, nullptr},   // unclosed
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(Substitute(c.in, kSubs, out), c.ok) << c.in;
    if (c.ok) {
      EXPECT_EQ(out, c.out) << c.in;
    }
  }
}

TEST_F(RegistrarTest, AnUnknownSubstitutionWritesNothing) {
  Script script = SampleScript();
  // An unknown name in the last value of the last key still leaves the store empty, so nothing
  // from earlier keys remains.
  script.back().keys.back().values.push_back(ScriptValue::String("Bad", "%MISSING%"));
  EXPECT_EQ(ApplyScript(script, kSubs, RegistrarMode::kRegister), E_INVALIDARG);
  EXPECT_TRUE(DumpClassesRoot().empty());
}

TEST_F(RegistrarTest, AFailurePartWayLeavesTheStoreAsItWas) {
  ASSERT_EQ(ApplyScript(SampleScript(), kSubs, RegistrarMode::kRegister), S_OK);
  const auto before = DumpClassesRoot();
  Script script = SampleScript();
  // The last key cannot be written: the whole run, CLSID key deletion
  // included, is discarded.
  script.push_back(ScriptKey::Key(std::string(300, 'k')));
  EXPECT_EQ(ApplyScript(script, kSubs, RegistrarMode::kRegister), E_INVALIDARG);
  EXPECT_EQ(DumpClassesRoot(), before);
  // The same script also fails in unregister mode, and the earlier registration stays whole.
  EXPECT_EQ(ApplyScript(script, kSubs, RegistrarMode::kUnregister), E_INVALIDARG);
  EXPECT_EQ(DumpClassesRoot(), before);
}

TEST_F(RegistrarTest, AStoreThatCannotBeWrittenFails) {
  // The registry root now lies below a plain file; the test requires only a failure, not a
  // particular code.
  MakeStoreUnwritable();
  const HRESULT hr = ApplyScript(SampleScript(), kSubs, RegistrarMode::kRegister);
  EXPECT_TRUE(Failed(hr)) << std::hex << hr;
}

// A small library, version 1.0, with two interfaces sharing one member list.
const MemberInfo kMembers[] = {{"Go", 1, MemberKind::kMethod, "method Go"}};
const InterfaceInfo kInterfaces[] = {
    {"IOne", MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-4051627384D1"), "IOne Interface", kMembers},
    {"ITwo", MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-4051627384D2"), "ITwo Interface", kMembers}};
const TypeLibrary kLib = {"OneLib", MakeGuid("5C1D2E3F-0A1B-4C2D-8E3F-4051627384DF"), 1, 0,
                          0x409, "One 1.0 Type Library", kInterfaces, {}};

TEST_F(RegistrarTest, TypeLibraryKeysGoInAndOut) {
  const Substitutions subs = {{"MODULE", "/opt/q/libone.so"}, {"MODULEFOLDER", "/opt/q/"}};
  // A 2.0 version written by someone else under the same libid must survive both the registration
  // and the unregistration of 1.0.
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "TypeLib\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384DF}\\2.0",
                             "", "a newer version"),
            ERROR_SUCCESS);
  ASSERT_EQ(ApplyScript(TypeLibraryScript(kLib), subs, RegistrarMode::kRegister), S_OK);
  const std::string t = "TypeLib\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384DF}";
  const std::string i1 = "Interface\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384D1}";
  const std::set<std::string> expected = {
      "Interface",
      i1,
      i1 + "|=IOne",
      i1 + "\\TypeLib",
      i1 + "\\TypeLib|={5C1D2E3F-0A1B-4C2D-8E3F-4051627384DF}",
      i1 + "\\TypeLib|Version=1.0",
      "Interface\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384D2}",
      "Interface\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384D2}|=ITwo",
      "Interface\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384D2}\\TypeLib",
      "Interface\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384D2}\\TypeLib|={5C1D2E3F-0A1B-4C2D-8E3F-4051627384DF}",
      "Interface\\{5C1D2E3F-0A1B-4C2D-8E3F-4051627384D2}\\TypeLib|Version=1.0",
      "TypeLib",
      t,
      t + "\\1.0",
      t + "\\1.0|=One 1.0 Type Library",
      t + "\\1.0\\409",
      t + "\\1.0\\409\\linux",
      t + "\\1.0\\409\\linux|=/opt/q/libone.so",
      t + "\\1.0\\FLAGS",
      t + "\\1.0\\FLAGS|=0",
      t + "\\1.0\\HELPDIR",
      t + "\\1.0\\HELPDIR|=/opt/q/",
      t + "\\2.0",
      t + "\\2.0|=a newer version",
  };
  EXPECT_EQ(DumpClassesRoot(), expected);

  ASSERT_EQ(ApplyScript(TypeLibraryScript(kLib), subs, RegistrarMode::kUnregister), S_OK);
  // After 1.0 is unregistered, the libid key stays because 2.0 is still below it, and the
  // Interface and TypeLib roots are never removed.
  EXPECT_EQ(DumpClassesRoot(),
            (std::set<std::string>{"Interface", "TypeLib", t, t + "\\2.0", t + "\\2.0|=a newer version"}));
  // Once 2.0 is gone, registering and unregistering 1.0 again removes the now empty libid key as
  // well.
  ASSERT_EQ(reg::DeleteTree(Hive::kClassesRoot, t + "\\2.0"), ERROR_SUCCESS);
  ASSERT_EQ(ApplyScript(TypeLibraryScript(kLib), subs, RegistrarMode::kRegister), S_OK);
  ASSERT_EQ(ApplyScript(TypeLibraryScript(kLib), subs, RegistrarMode::kUnregister), S_OK);
  EXPECT_EQ(DumpClassesRoot(), (std::set<std::string>{"Interface", "TypeLib"}));
}

}  // namespace
}  // namespace component_test
