// Helpers of the Translate and UserTranslate tests: a registry store of the
// test's own with the server registered (the objects create their inner
// UserTranslate by class identifier), Translate objects over a module
// folder of the test's choice, the built language data, and a parsed-text
// double.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_fixture.h"
#include "conventions.h"
#include "dict_test_util.h"
#include "module.h"
#include "platform/component/activation.h"
#include "platform/system/registry.h"
#include "translate.h"

namespace glosshub::testing {

using platform::component::ComPtr;
using platform::component::S_OK;

// The folder of the built language data (En2Es.dat, It2De.dat ...).
inline std::string BuiltDataFolder() { return std::string(QOB_TEST_BINARY_DIR) + "/data/"; }

// A Translate object whose module folder is `module_folder`.
inline ComPtr<ITranslate> MakeTranslate(const std::string& module_folder) {
  auto* object = new CTranslate(CGlosshubModule::Counts(), module_folder);
  ComPtr<ITranslate> out;
  object->QueryInterface(ITranslate::kIid, out.PutVoid());
  return out;
}

// Open (from, to) gives *ret, and the engine handle afterwards.
inline std::pair<int16_t, intptr_t> OpenResult(ITranslate* t, int32_t from, int32_t to) {
  int16_t ret = 7;
  t->Open(from, to, &ret);
  intptr_t handle = 0;
  t->GetTrdHandle(&handle);
  return {ret, handle};
}

class TranslateTest : public component_test::ComponentTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(CallEntry(BuiltFile("libglosshub.so"), "DllRegisterServer"), S_OK);
  }

  // A Translate object over the built data with `from` -> `to` open.
  static ComPtr<ITranslate> OpenPair(int from, int to) {
    auto t = MakeTranslate(BuiltDataFolder());
    int16_t ret = 0;
    t->Open(from, to, &ret);
    EXPECT_EQ(ret, -1) << from << "->" << to;
    return t;
  }

  static std::string Translate(ITranslate* t, std::string_view text) {
    BSTR out = nullptr;
    EXPECT_EQ(t->Translate(B(text).Get(), &out), S_OK);
    return Take(out);
  }
  static std::string Translate(IUserTranslate* u, std::string_view text) {
    BSTR out = nullptr;
    EXPECT_EQ(u->Translate(B(text).Get(), &out), S_OK);
    return Take(out);
  }
  template <class T>
  static std::string InfoStr(T* t, int32_t type, int32_t index) {
    BSTR out = nullptr;
    EXPECT_EQ(t->GetInfoStr(type, index, &out), S_OK);
    return Take(out);
  }
  template <class T>
  static int32_t Info(T* t, int32_t code) {
    int32_t n = -99;
    t->GetInfo(code, &n);
    return n;
  }

  // Writes a plain string value below HKEY_LOCAL_MACHINE.
  static void SetMachineString(const std::string& key, const std::string& name,
                               const std::string& text) {
    using namespace platform::system;
    ASSERT_EQ(registry::WriteValue(Hive::kLocalMachine, key, name, RegValue::String(text)),
              ERROR_SUCCESS);
  }
};

// En -> Es open over the built data, with a UserTranslate of its own.
class OpenUserTest : public TranslateTest {
 protected:
  void SetUp() override {
    TranslateTest::SetUp();
    translate_ = OpenPair(1, 0);
    ASSERT_EQ(translate_->GetUserTranslate(user_.Put()), S_OK);
    ASSERT_TRUE(user_);
  }
  void TearDown() override {
    if (user_) user_->CloseUser();
  }
  ComPtr<ITranslate> translate_;
  ComPtr<IUserTranslate> user_;
};

// A parsed text of fixed items that records what is stored into it.
class FakeParse final : public platform::component::Object<ITrdParse> {
 public:
  struct Item {
    char type;
    std::string text;
    std::string translation;
  };
  explicit FakeParse(std::vector<Item> items)
      : Object(CGlosshubModule::Counts()), items_(std::move(items)) {}
  const std::vector<Item>& Items() const { return items_; }

  HRESULT GetNumItems(int32_t* count) override {
    *count = static_cast<int32_t>(items_.size());
    return S_OK;
  }
  HRESULT GetItemText(int32_t i, BSTR* text) override {
    *text = platform::component::BstrFromAnsi(items_.at(size_t(i)).text);
    return S_OK;
  }
  HRESULT GetItemType(int32_t i, uint8_t* type) override {
    *type = static_cast<uint8_t>(items_.at(size_t(i)).type);
    return S_OK;
  }
  HRESULT SetItemTrd(int32_t i, BSTR translation) override {
    items_.at(size_t(i)).translation = platform::component::BstrToAnsi(translation);
    return S_OK;
  }
  HRESULT Parse(VARIANT_BOOL*) override { return S_OK; }
  HRESULT GetItemTrd(int32_t, BSTR*) override { return S_OK; }
  HRESULT GetTrdText(BSTR*) override { return S_OK; }
  HRESULT FindNextTrdItem(int32_t, int32_t*) override { return S_OK; }
  HRESULT SetText(BSTR) override { return S_OK; }
  HRESULT get_TextFormat(int32_t*) override { return S_OK; }
  HRESULT put_TextFormat(int32_t) override { return S_OK; }
  HRESULT SetTextFromFile(BSTR, VARIANT_BOOL*) override { return S_OK; }
  HRESULT SetTextFromUrl(BSTR, VARIANT_BOOL*) override { return S_OK; }
  HRESULT SetTextFromClipboard(VARIANT_BOOL*) override { return S_OK; }
  HRESULT GetSrcText(BSTR*) override { return S_OK; }
  HRESULT putref_HtmlModify(IHtmlModify*) override { return S_OK; }
  HRESULT SetNTMarks(BSTR, BSTR) override { return S_OK; }
  HRESULT SetTextAndFilter(BSTR, BSTR, VARIANT_BOOL*) override { return S_OK; }
  HRESULT GetTextId(BSTR*) override { return S_OK; }
  HRESULT GetValue(int32_t, int32_t*) override { return S_OK; }
  HRESULT SetValue(int32_t, int32_t) override { return S_OK; }
  HRESULT AddItem(int32_t, uint8_t, BSTR, BSTR) override { return S_OK; }

 private:
  ~FakeParse() override = default;
  std::vector<Item> items_;
};

}  // namespace glosshub::testing
