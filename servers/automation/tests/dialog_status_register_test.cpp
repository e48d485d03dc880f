// The dialog-status register: which stored values count as open dialogs,
// what -2, -1, 0 and a window do with them, the close request and its
// three waits on the test clock, and the register kept in the shared
// settings file through the user-interface object.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/fakes.h"
#include "user_interface/dialog_status.h"
#include "user_interface_fixture.h"

namespace lingoport {
namespace {

using platform::ui::WindowId;

class MemoryStore final : public DialogStatusStore {
 public:
  std::map<std::string, int32_t, std::less<>> values;

  int32_t Read(std::string_view name) override {
    const auto it = values.find(name);
    return it == values.end() ? 0 : it->second;
  }
  void Write(std::string_view name, int32_t value) override { values[std::string(name)] = value; }
  void Delete(std::string_view name) override { values.erase(std::string(name)); }
};

// A register over a store in memory, beside a user-interface object whose
// register is kept in the shared settings file (started by the tests that
// use it).
class DialogStatusRegisterTest : public testing::UserInterfaceFixture {
 protected:
  // Suite windows 50 (stays) and 60; 70 belongs to another program; 80 was
  // closed.
  DialogStatusRegisterTest() {
    fakes_.windows.live = {{50, 0}, {60, 0}};
    fakes_.windows.foreign = {70};
  }
  std::optional<int32_t> Stored(const std::string& name) const {
    const auto it = store_.values.find(name);
    return it == store_.values.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }

  platform::ui::FakeServices& fakes_ = services_;
  MemoryStore store_;
  DialogStatusRegister register_{store_, &fakes_.windows};
};

TEST_F(DialogStatusRegisterTest, StoredValuesAndRequests) {
  struct Case {
    const char* what;
    std::optional<int32_t> stored;
    intptr_t request;
    std::optional<int32_t> after;
    std::vector<WindowId> raised;
    std::vector<WindowId> close_requests;
  };
  const Case cases[] = {
      {"a live suite window is raised", 50, -2, 50, {50}, {}},
      {"a closed window's entry is deleted", 80, -2, std::nullopt, {}, {}},
      {"a foreign window is stale", 70, -2, std::nullopt, {}, {}},
      {"a foreign window is never asked to close", 70, -1, std::nullopt, {}, {}},
      {"1 is stale", 1, -2, std::nullopt, {}, {}},
      {"a value below 0 is left alone", -5, -2, -5, {}, {}},
      {"nothing stored, nothing raised", std::nullopt, -2, std::nullopt, {}, {}},
      {"0 removes the entry", 50, 0, std::nullopt, {}, {}},
      {"a window is recorded", std::nullopt, 60, 60, {}, {}},
      {"a window replaces the value", 80, 60, 60, {}, {}},
      {"an open dialog is asked to close", 60, -1, 60, {}, {60}},
      {"nothing open, nothing to close", std::nullopt, -1, std::nullopt, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store_.values.clear();
    fakes_.windows.live = {{50, 0}, {60, 0}};
    fakes_.windows.raised.clear();
    fakes_.windows.close_requests.clear();
    if (c.stored) store_.values["AboutDlgActive"] = *c.stored;
    register_.Set("AboutDlgActive", c.request);
    EXPECT_EQ(Stored("AboutDlgActive"), c.after);
    EXPECT_EQ(fakes_.windows.raised, c.raised);
    EXPECT_EQ(fakes_.windows.close_requests, c.close_requests);
    EXPECT_TRUE(fakes_.windows.foreign_requests.empty());
  }
}

TEST_F(DialogStatusRegisterTest, WithoutWindowServiceEveryEntryIsStale) {
  DialogStatusRegister no_display(store_, nullptr);
  store_.values["OptionDlgActive"] = 50;
  EXPECT_EQ(no_display.Find("OptionDlgActive"), 0);
  EXPECT_FALSE(Stored("OptionDlgActive"));
  store_.values["OptionDlgActive"] = 50;
  EXPECT_TRUE(no_display.Close("OptionDlgActive"));
}

TEST_F(DialogStatusRegisterTest, WindowThatStaysGetsOneRequestAndThreeSecondsOfWaiting) {
  fakes_.windows.refuse_close = true;
  store_.values["GlossmithDlgActiveEs2En"] = 50;
  const uint64_t start = fakes_.clock.now_ms;
  EXPECT_FALSE(register_.Close("GlossmithDlgActiveEs2En"));
  EXPECT_EQ(fakes_.windows.close_requests, std::vector<WindowId>{50});
  EXPECT_EQ(fakes_.clock.now_ms - start, 3000u);
  EXPECT_GE(fakes_.pumps, 3);  // messages are dispatched while it waits
  EXPECT_EQ(Stored("GlossmithDlgActiveEs2En"), 50);
}

TEST_F(DialogStatusRegisterTest, WindowClosingDuringTheWaitsEndsThemEarly) {
  fakes_.windows.refuse_close = true;
  store_.values["GlossmithDlgActiveEs2En"] = 50;
  const uint64_t start = fakes_.clock.now_ms;
  // The other program closes its editor a second and a half later.
  fakes_.on_pump = [&] {
    if (fakes_.clock.now_ms - start >= 1500) fakes_.windows.live.erase(50);
  };
  EXPECT_TRUE(register_.Close("GlossmithDlgActiveEs2En"));
  EXPECT_EQ(fakes_.clock.now_ms - start, 2000u);
  EXPECT_EQ(fakes_.windows.close_requests.size(), 1u);
}

// ---- through the user-interface object and the shared settings file ----

TEST_F(DialogStatusRegisterTest, EntriesLiveInTheSharedSettingsFile) {
  Start();
  ASSERT_FALSE(CompanyKey().empty());
  OpenWindow(4242);
  ui_->SetDialogStatus(testing::Text("AboutDlgActive").Get(), 4242);
  EXPECT_EQ(Entry("AboutDlgActive"), 4242);
  EXPECT_NE(SettingsText().find("AboutDlgActive"), std::string::npos);

  ui_->SetDialogStatus(testing::Text("AboutDlgActive").Get(), -2);
  EXPECT_EQ(services_.windows.raised, std::vector<WindowId>{4242});

  // The About box's program ended without removing its entry.
  services_.windows.live.erase(4242);
  ui_->SetDialogStatus(testing::Text("AboutDlgActive").Get(), -2);
  EXPECT_EQ(services_.windows.raised.size(), 1u);
  EXPECT_EQ(Entry("AboutDlgActive"), 0);
  EXPECT_EQ(SettingsText().find("AboutDlgActive"), std::string::npos);

  OpenWindow(4343);
  ui_->SetDialogStatus(testing::Text("OptionDlgActive").Get(), 4343);
  ui_->SetDialogStatus(testing::Text("OptionDlgActive").Get(), 0);
  EXPECT_EQ(SettingsText().find("OptionDlgActive"), std::string::npos);
}

TEST_F(DialogStatusRegisterTest, ForeignValueWrittenToTheFileIsDeletedUntouched) {
  Start();
  services_.windows.foreign = {777};
  SetEntry("OptionDlgActive", 777);
  ui_->SetDialogStatus(testing::Text("OptionDlgActive").Get(), -1);
  ui_->ShowDlgOptions(1);
  EXPECT_TRUE(services_.windows.foreign_requests.empty());
  EXPECT_TRUE(services_.windows.close_requests.empty());
  EXPECT_EQ(Entry("OptionDlgActive"), 0);
  // Not open after all: the dialog opens.
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"Lingoport.Options"});
}

TEST_F(DialogStatusRegisterTest, EditorThatStaysOpenIsRaisedInsteadOfASecondOne) {
  Start();
  PlantEditor("install");
  OpenWindow(5150);
  services_.windows.refuse_close = true;
  SetEntry("GlossmithDlgActiveEs2En", 5150);
  const uint64_t start = services_.clock.now_ms;
  ui_->ShowDlgEditDictionary(testing::Text("casa").Get(), testing::kEs2En);
  EXPECT_EQ(services_.windows.close_requests, std::vector<WindowId>{5150});
  EXPECT_EQ(services_.clock.now_ms - start, 3000u);
  EXPECT_EQ(services_.windows.raised, std::vector<WindowId>{5150});
  EXPECT_TRUE(Log().calls.empty());  // no pair opened for a second editor
  EXPECT_TRUE(EditorCalls().empty());
}

}  // namespace
}  // namespace lingoport
