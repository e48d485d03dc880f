// Translation items with fake translators: which translator an item binds,
// what it sends, and items stored in and loaded from an archive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/archive/archive.h"
#include "platform/archive/stream.h"
#include "platform/component/bstr.h"
#include "silent_translators.h"
#include "translator/item.h"

namespace translator::test {
namespace {

using platform::component::E_NOINTERFACE;
using platform::component::IID;
using platform::component::S_OK;

// What the fake saw: the interfaces asked for and the sentences sent.
struct Seen {
  // One entry per QueryInterface call for a known interface, in call order, refused ones included;
  // two selections leave both runs end to end.
  std::vector<std::string> queries;
  // Each sentence a fake Translate received, converted to ANSI.
  std::vector<std::string> sent;
};

// Records the sentence and answers the translator's name before it, so "app:" and "Hi" give
// "app:Hi"; it always returns S_OK.
HRESULT Answer(Seen& seen, const char* name, BSTR source, BSTR* out) {
  const std::string sentence = platform::component::BstrToAnsi(source);
  seen.sent.push_back(sentence);
  *out = platform::component::BstrFromAnsi(name + sentence);
  return S_OK;
}

// The three translators, each answering with its name before the sentence.
class ApplicationPart : public SilentApplication {
 public:
  HRESULT TranslateSentence(BSTR source, BSTR* out, int32_t* ret_code) override {
    *ret_code = 1;
    return Answer(*seen_, "app:", source, out);
  }
  // Null until FakeTranslators points it at its own Seen; it must be set before any Translate
  // reaches this part.
  Seen* seen_ = nullptr;
};
class TranslatePart : public SilentTranslate {
 public:
  // TranslatePart and WebPart override Translate with the same signature from different
  // interfaces; the prefix in the answer shows which interface pointer the item called.
  HRESULT Translate(BSTR source, BSTR* out) override {
    return Answer(*seen_, "glosshub:", source, out);
  }
  Seen* seen_ = nullptr;
};
class WebPart : public SilentWebTranslation {
 public:
  HRESULT Translate(BSTR source, BSTR* out) override { return Answer(*seen_, "web:", source, out); }
  Seen* seen_ = nullptr;
};

// One object that answers any of the three interfaces it is told to, and
// counts its references (it lives on the test's stack).
class FakeTranslators final : public ApplicationPart, public TranslatePart, public WebPart {
 public:
  // The flags choose which interfaces QueryInterface grants; the query order is the item's own.
  FakeTranslators(bool application, bool translate, bool web)
      : application_(application), translate_(translate), web_(web) {
    // All three parts write into the one Seen below.
    ApplicationPart::seen_ = TranslatePart::seen_ = WebPart::seen_ = &seen;
  }
  // An unknown iid yields E_NOINTERFACE without a record. Only a granted interface takes a
  // reference, so a refused query needs no Release.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    if (iid == lingoport::IVlmApplication::kIid) {
      seen.queries.push_back("application");
      // The static_cast picks the base subobject, whose address differs per interface, so each
      // granted pointer dispatches into its own part.
      if (application_) *out = static_cast<lingoport::IVlmApplication*>(this);
    } else if (iid == glosshub::ITranslate::kIid) {
      seen.queries.push_back("translate");
      if (translate_) *out = static_cast<glosshub::ITranslate*>(this);
    } else if (iid == lingoport::IVlmWebTranslation::kIid) {
      seen.queries.push_back("web");
      if (web_) *out = static_cast<lingoport::IVlmWebTranslation*>(this);
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // The count starts at zero and nothing deletes the object on Release, because it lives on the
  // test's stack.
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  // The IVlmApplication subobject serves as IUnknown; no reference is taken here, so the count
  // stays 0 until the item queries.
  platform::component::IUnknown* Unknown() { return static_cast<lingoport::IVlmApplication*>(this); }

  Seen seen;
  uint32_t references = 0;

 private:
  bool application_, translate_, web_;
};

// For {false, true, true} the item asks for "application", is refused, then gets "translate" and
// stops, so "web" is never queried and the answer is "glosshub:Hi".
TEST(CItemTest, SelectsTheFirstTranslatorInQueryOrder) {
  struct Case {
    bool application, translate, web;
    std::vector<std::string> queries;
    std::string translation;
  };
  const Case cases[] = {
      {true, true, true, {"application"}, "app:Hi"},
      {false, true, true, {"application", "translate"}, "glosshub:Hi"},
      {false, false, true, {"application", "translate", "web"}, "web:Hi"},
      {false, false, false, {"application", "translate", "web"}, ""},
  };
  for (const Case& c : cases) {
    FakeTranslators fake(c.application, c.translate, c.web);
    CItem item("", "Hi");
    const bool any = c.application || c.translate || c.web;
    EXPECT_EQ(item.SelectTranslator(fake.Unknown()), any ? S_OK : E_NOINTERFACE);
    // A second selection must release the first translator it held, which the count of 1 below
    // checks.
    EXPECT_EQ(item.SelectTranslator(fake.Unknown()), any ? S_OK : E_NOINTERFACE);
    EXPECT_EQ(fake.references, any ? 1u : 0u) << "one translator held, the first released";
    item.Translate(-1, 0);
    EXPECT_EQ(item.Translation(), c.translation);
    item.ReleaseTranslators();
    EXPECT_EQ(fake.references, 0u);
    // Two selections log their queries twice, e.g. application, translate, application, translate;
    // keeping the first two leaves one selection's order.
    fake.seen.queries.resize(c.queries.size());  // the first selection's queries
    EXPECT_EQ(fake.seen.queries, c.queries);
  }
}

TEST(CItemTest, WithoutTranslatorStatusDecides) {
  struct Case {
    int status;
    std::string translation;
  };
  // With no translator bound, status -1 or 0 keeps the earlier "app:Hello", while 1 or 2 falls
  // back to the untranslated sentence.
  const Case cases[] = {{-1, "app:Hello"}, {0, "app:Hello"}, {1, "Hello"}, {2, "Hello"}};
  for (const Case& c : cases) {
    FakeTranslators fake(true, false, false);
    CItem item("", "Hello");
    item.SelectTranslator(fake.Unknown());
    item.Translate(-1, 0);
    item.ReleaseTranslators();
    item.Translate(c.status, 7);
    EXPECT_EQ(item.Translation(), c.translation) << c.status;
  }
}

// An empty sentence still reaches the translator, so its answer is the bare prefix.
TEST(CItemTest, EmptySentenceIsStillSent) {
  FakeTranslators fake(false, true, false);
  CItem item("\\par}", "");
  item.SelectTranslator(fake.Unknown());
  item.Translate(-1, 3);
  EXPECT_EQ(fake.seen.sent, std::vector<std::string>{""});
  EXPECT_EQ(item.Translation(), "glosshub:");
  item.ClearTranslation();
  EXPECT_EQ(item.Translation(), "");
}

// Writes the item as an object and hands back the stream's bytes; a failed store is reported but
// still returns what was written.
std::string Store(const CItem& item) {
  platform::archive::MemoryStream stream;
  platform::archive::Archive ar(stream, platform::archive::Archive::Mode::kStore);
  ar.WriteObject(&item);
  EXPECT_TRUE(ar.ok()) << ar.error();
  return stream.TakeData();
}

TEST(CItemTest, SerializeRoundTripsRawPartAndSentence) {
  FakeTranslators fake(true, false, false);
  // Long enough for the string's wider length prefix.
  CItem item(std::string(300, 'r') + "{\\rtf1 ", "Caf\xe9 \\b bold\\b0");
  item.SelectTranslator(fake.Unknown());
  item.Translate(-1, 0);
  item.ReleaseTranslators();
  const std::string bytes = Store(item);
  // The stored bytes must open with the fixed object header that ends with the class name "CItem".
  EXPECT_EQ(bytes.substr(0, 11), std::string("\xff\xff\x00\x00\x05\x00" "CItem", 11));

  platform::archive::MemoryStream stream(bytes);
  platform::archive::Archive ar(stream, platform::archive::Archive::Mode::kLoad);
  std::unique_ptr<CItem> loaded = ar.ReadOwnedObjectAs<CItem>();
  ASSERT_TRUE(ar.ok()) << ar.error();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->RawPart(), item.RawPart());
  EXPECT_EQ(loaded->Sentence(), item.Sentence());
  EXPECT_EQ(loaded->Translation(), "");
  // Storing the loaded item again must give the same bytes; the translation is not part of them,
  // which is why it loads empty.
  EXPECT_EQ(Store(*loaded), bytes);

  // A cut archive fails and makes nothing.
  platform::archive::MemoryStream cut(bytes.substr(0, bytes.size() - 3));
  // Dropping the last three bytes must make the load report failure and yield a null pointer
  // rather than a partly filled item.
  platform::archive::Archive cut_ar(cut, platform::archive::Archive::Mode::kLoad);
  std::unique_ptr<CItem> none = cut_ar.ReadOwnedObjectAs<CItem>();
  EXPECT_FALSE(cut_ar.ok());
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace translator::test
