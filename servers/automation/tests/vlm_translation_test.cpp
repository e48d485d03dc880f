// The translation object over in-process fakes of the component server's
// Translate, UserTranslate and TrdParse objects (call logs), a real options
// object and an application whose other companions are the fakes.
#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "directions.h"
#include "options/direction_list.h"
#include "platform/component/activation.h"
#include "platform/modules/locator.h"
#include "translation/vlm_translation.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::BSTR;
using platform::component::BstrFromAnsi;
using platform::component::HRESULT;
using platform::component::IUnknown;
using platform::component::Object;
using platform::component::S_OK;
using platform::component::VARIANT_BOOL;
using glosshub::ITrdParse;
using glosshub::IUserTranslate;
using glosshub::IVlmDict;
using glosshub::IVlmListDicts;

// Methods the tests never reach return this.
constexpr HRESULT kNotImpl = platform::component::E_NOTIMPL;

// What the fakes were asked, in order.
struct World {
  // LogOf filters entries by their "User.", "Translate" or "Parse." prefix. pair_windows lets Open
  // see whether a pair window is up. translators counts and numbers constructions. users set to
  // false makes GetUserTranslate return null, and opens set to false makes Open report failure.
  std::vector<std::string> log;
  platform::ui::FakeProgressViews* pair_windows = nullptr;
  int translators = 0;
  bool users = true;
  bool opens = true;
};
// A global, because the factory lambdas capture nothing. The fixture sets it in its constructor
// and clears it in its destructor, so a fake used outside a fixture would dereference null.
World* g_world = nullptr;

void Note(const std::string& line) { g_world->log.push_back(line); }

// Translates by wrapping the text in "u(...)", which tells its output apart from the translator's
// "t(...)". Dictionary, marker and close calls are logged under "User.".
class FakeUser final : public Object<IUserTranslate> {
 public:
  FakeUser() : Object(CLingoportModule::Counts()) {}
  HRESULT Translate(BSTR text, BSTR* out) override {
    *out = BstrFromAnsi("u(" + BstrToAnsi(text) + ")");
    return S_OK;
  }
  HRESULT AddDict(BSTR path, int32_t type, int32_t* index) override {
    Note("User.AddDict " + BstrToAnsi(path) + " " + std::to_string(type));
    *index = 0;
    return S_OK;
  }
  HRESULT ClearDict(int32_t type) override {
    Note("User.ClearDict " + std::to_string(type));
    return S_OK;
  }
  HRESULT SetInfo(BSTR info, int32_t sw) override {
    Note("User.SetInfo " + BstrToAnsi(info) + " " + std::to_string(sw));
    return S_OK;
  }
  HRESULT CloseUser() override {
    Note("User.CloseUser");
    return S_OK;
  }
  HRESULT TranslateText(ITrdParse*, int32_t*) override { return kNotImpl; }
  HRESULT GetDict(int32_t, int32_t, IVlmDict**) override { return kNotImpl; }
  HRESULT GetDictList(int32_t, IVlmListDicts**) override { return kNotImpl; }
  HRESULT GetInfo(int32_t, int32_t*) override { return kNotImpl; }
  HRESULT GetInfoStr(int32_t, int32_t, BSTR*) override { return kNotImpl; }
  HRESULT AddDictObj(IVlmDict*, int32_t, VARIANT_BOOL) override { return kNotImpl; }
  HRESULT InitUser(intptr_t, intptr_t*) override { return kNotImpl; }
  HRESULT GetWordRoot(BSTR, BSTR*) override { return kNotImpl; }
};

class FakeTranslate final : public Object<glosshub::ITranslate> {
 public:
  // Translators are numbered from 1 in order of construction. GetTrdHandle adds 1000, so the first
  // handle is 1001 and the second 1002.
  FakeTranslate() : Object(CLingoportModule::Counts()), number_(++g_world->translators) {
    Note("Translate#" + std::to_string(number_) + " made");
  }
  HRESULT SetInfo(BSTR info, int32_t sw) override {
    Note("Translate.SetInfo " + BstrToAnsi(info) + " " + std::to_string(sw));
    return S_OK;
  }
  HRESULT Open(int32_t from, int32_t to, int16_t* ret) override {
    Note("Translate#" + std::to_string(number_) + ".Open " + std::to_string(from) + " " +
         std::to_string(to));
    const auto& views = g_world->pair_windows->views;
    // Only the most recent progress view is checked, so this line appears only when a window shown
    // for this open is still alive.
    if (!views.empty() && !views.back()->destroyed) Note("pair window up");
    *ret = g_world->opens ? -1 : 0;
    return S_OK;
  }
  HRESULT Translate(BSTR text, BSTR* out) override {
    *out = BstrFromAnsi("t(" + BstrToAnsi(text) + ")");
    return S_OK;
  }
  HRESULT Close() override {
    Note("Translate#" + std::to_string(number_) + ".Close");
    return S_OK;
  }
  HRESULT GetTrdHandle(intptr_t* ret) override {
    *ret = 1000 + number_;
    return S_OK;
  }
  HRESULT GetUserTranslate(IUserTranslate** user) override {
    *user = nullptr;
    // Returning S_OK with a null user makes the translation object fall back to the translator
    // itself.
    if (!g_world->users) return S_OK;
    *user = new FakeUser;
    (*user)->AddRef();
    return S_OK;
  }
  HRESULT AddDict(BSTR path, int32_t type, int32_t* index) override {
    Note("Translate.AddDict " + BstrToAnsi(path) + " " + std::to_string(type));
    *index = 0;
    return S_OK;
  }
  HRESULT ClearDict(int32_t type) override {
    Note("Translate.ClearDict " + std::to_string(type));
    return S_OK;
  }
  HRESULT IsInstalled(int32_t, int32_t, VARIANT_BOOL*) override { return kNotImpl; }
  HRESULT GetNSents(int32_t*) override { return kNotImpl; }
  HRESULT GetSentFrom(int32_t, int16_t*) override { return kNotImpl; }
  HRESULT GetSentTo(int32_t, int16_t*) override { return kNotImpl; }
  HRESULT TranslateText(ITrdParse*, int32_t*) override { return kNotImpl; }
  HRESULT GetWordRoot(BSTR, BSTR*) override { return kNotImpl; }
  HRESULT GetDict(int32_t, int32_t, IVlmDict**) override { return kNotImpl; }
  HRESULT GetDictList(int32_t, IVlmListDicts**) override { return kNotImpl; }
  HRESULT GetInfo(int32_t, int32_t*) override { return kNotImpl; }
  HRESULT GetInfoStr(int32_t, int32_t, BSTR*) override { return kNotImpl; }
  HRESULT AddDictObj(IVlmDict*, int32_t, VARIANT_BOOL) override { return kNotImpl; }

 private:
  int number_;
};

// Items are the pieces of the text between "|"; every one is translatable.
class FakeParse final : public Object<ITrdParse> {
 public:
  FakeParse() : Object(CLingoportModule::Counts()) {}
  HRESULT SetText(BSTR text) override {
    items_.clear();
    const std::string t = BstrToAnsi(text);
    // Splits on "|": "x|y |z" gives "x", "y " and "z". When no bar is left, substr with npos -
    // start takes the rest. An empty text or a trailing bar therefore yields one empty item.
    for (size_t start = 0;;) {
      const size_t bar = t.find('|', start);
      items_.push_back({t.substr(start, bar - start), ""});
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    return S_OK;
  }
  HRESULT Parse(VARIANT_BOOL* ret) override {
    *ret = platform::component::ToVariantBool(true);
    return S_OK;
  }
  HRESULT GetNumItems(int32_t* count) override {
    *count = static_cast<int32_t>(items_.size());
    return S_OK;
  }
  HRESULT GetItemText(int32_t index, BSTR* text) override {
    *text = BstrFromAnsi(items_[static_cast<size_t>(index)].first);
    return S_OK;
  }
  HRESULT SetItemTrd(int32_t index, BSTR translation) override {
    items_[static_cast<size_t>(index)].second = BstrToAnsi(translation);
    return S_OK;
  }
  HRESULT GetTrdText(BSTR* text) override {
    std::string all;
    // The separator is skipped while the joined text is still empty. Translations "u(a)", "" and
    // "" give "u(a)||", whereas leading empty translations leave no bars.
    for (const auto& item : items_) all += (all.empty() ? "" : "|") + item.second;
    *text = BstrFromAnsi(all);
    return S_OK;
  }
  HRESULT FindNextTrdItem(int32_t index, int32_t* found) override {
    *found = index >= 0 && static_cast<size_t>(index) < items_.size() ? index : -1;
    return S_OK;
  }
  HRESULT SetNTMarks(BSTR begin, BSTR end) override {
    Note("Parse.SetNTMarks " + BstrToAnsi(begin) + " " + BstrToAnsi(end));
    return S_OK;
  }
  HRESULT put_TextFormat(int32_t) override { return S_OK; }
  HRESULT GetItemType(int32_t, uint8_t*) override { return kNotImpl; }
  HRESULT GetItemTrd(int32_t, BSTR*) override { return kNotImpl; }
  HRESULT get_TextFormat(int32_t*) override { return kNotImpl; }
  HRESULT SetTextFromFile(BSTR, VARIANT_BOOL*) override { return kNotImpl; }
  HRESULT SetTextFromUrl(BSTR, VARIANT_BOOL*) override { return kNotImpl; }
  HRESULT SetTextFromClipboard(VARIANT_BOOL*) override { return kNotImpl; }
  HRESULT GetSrcText(BSTR*) override { return kNotImpl; }
  HRESULT putref_HtmlModify(glosshub::IHtmlModify*) override { return kNotImpl; }
  HRESULT SetTextAndFilter(BSTR, BSTR, VARIANT_BOOL*) override { return kNotImpl; }
  HRESULT GetTextId(BSTR*) override { return kNotImpl; }
  HRESULT GetValue(int32_t, int32_t*) override { return kNotImpl; }
  HRESULT SetValue(int32_t, int32_t) override { return kNotImpl; }
  HRESULT AddItem(int32_t, uint8_t, BSTR, BSTR) override { return kNotImpl; }

 private:
  std::vector<std::pair<std::string, std::string>> items_;
};

// The fixture also creates and identifies a separate application from the server library, so that
// the library's catalogue is loaded before its options object reads directions. A failed creation
// is only skipped here.
class VlmTranslationTest : public AppFixture {
 protected:
  VlmTranslationTest() {
    g_world = &world_;
    world_.pair_windows = &services_.progress;
    // The options object is the server library's own and reads its
    // directions from that library's catalogue, which an application
    // object of the library loads when it is identified.
    Register(CLSID_AppOptions, Built("liblingoport.so"));
    Register(CLSID_VlmApplication, Built("liblingoport.so"));
    ComPtr<IVlmApplication> server_app;
    if (platform::component::CreateInstance(CLSID_VlmApplication, server_app) == S_OK)
      Identify(server_app, 2, 1);
  }
  // The translation object goes first because releasing it may still call fakes that log through
  // g_world. Clearing g_world afterwards leaves no pointer to the destroyed world_.
  ~VlmTranslationTest() override {
    translation_.Reset();
    app_object_.Reset();
    g_world = nullptr;
  }

  // Each call writes new settings and builds a new application and translation object over fakes,
  // replacing any earlier pair. Both logs are cleared last so that tests see only their own calls,
  // not those made by Init.
  void Start(const std::string& settings = "") {
    WriteSettings(settings);
    app_object_ = NewApp();
    Identify(app_object_, 2, 1);
    CVlmTranslation::Factories factories{
        [] { return ComPtr<glosshub::ITranslate>(new FakeTranslate); },
        [] { return ComPtr<ITrdParse>(new FakeParse); }};
    translation_ = ComPtr<CVlmTranslation>(
        new CVlmTranslation(CLingoportModule::Counts(), std::move(factories), app_));
    ASSERT_EQ(translation_->Init(app_object_.Get()), S_OK);
    world_.log.clear();
    Log().calls.clear();
  }
  // The -7 sentinel shows whether ret was written.
  std::pair<std::string, int32_t> Sentence(const std::string& text) {
    Bstr out;
    int32_t ret = -7;
    EXPECT_EQ(translation_->TranslateSentence(Text(text).Get(), out.Put(), &ret), S_OK);
    return {BstrToAnsi(out.Get()), ret};
  }
  std::pair<std::string, int32_t> Whole(const std::string& text) {
    Bstr out;
    int32_t ret = -7;
    EXPECT_EQ(translation_->TranslateText(Text(text).Get(), out.Put(), &ret), S_OK);
    return {BstrToAnsi(out.Get()), ret};
  }
  std::vector<std::string> LogOf(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : world_.log)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }
  intptr_t OpenDirection(int32_t trd_lang) {
    intptr_t handle = -7;
    EXPECT_EQ(translation_->InitTranslation(trd_lang, &handle), S_OK);
    return handle;
  }

  World world_;
  ComPtr<IVlmApplication> app_object_;
  ComPtr<CVlmTranslation> translation_;
};

TEST_F(VlmTranslationTest, OpensOnceAndReplacesTheTranslatorForANewDirection) {
  Start();
  const intptr_t first = OpenDirection(kEn2Es);
  // The first open makes translator #1, whose handle is 1000 + 1.
  EXPECT_EQ(first, 1001);
  // Opening the same direction again returns the same handle without making a new translator.
  EXPECT_EQ(OpenDirection(kEn2Es), first);
  EXPECT_EQ(world_.translators, 1);
  // A new direction closes #1 before #2 is made and opened. The log below shows this order.
  EXPECT_EQ(OpenDirection(kEs2En), 1002);
  EXPECT_EQ(LogOf("pair window").size(), 2u);  // up during each open
  ASSERT_EQ(services_.progress.views.size(), 2u);
  EXPECT_TRUE(services_.progress.views.back()->destroyed);
  // The window of its own that a pair shows while it opens, never a second
  // progress dialog with a Cancel that nothing reads.
  for (const auto& view : services_.progress.views) EXPECT_EQ(view->kind, "pair");
  EXPECT_EQ(LogOf("Translate#"),
            (std::vector<std::string>{"Translate#1 made", "Translate#1.Open 1 0",
                                      "Translate#1.Close", "Translate#2 made",
                                      "Translate#2.Open 0 1"}));
  IUnknown* current = nullptr;
  ASSERT_EQ(translation_->GetCurITrdTranslate(&current), S_OK);
  ASSERT_NE(current, nullptr);
  current->Release();

  ASSERT_EQ(translation_->CloseTranslate(), S_OK);
  intptr_t handle = 0;
  ASSERT_EQ(translation_->GetTrdHandle(&handle), S_OK);
  EXPECT_EQ(handle, -1);
  int32_t direction = 0;
  ASSERT_EQ(translation_->GetCurrTrdLang(&direction), S_OK);
  // Closing resets the handle to -1 but keeps the direction that the last open saved to the
  // application.
  EXPECT_EQ(direction, kEs2En);  // the application's, saved by the open

  world_.opens = false;
  EXPECT_EQ(OpenDirection(kEn2Es), -1);
  // A failed open leaves the direction unset: it is chosen again, then fails.
  Log().selection = kEn2Es;
  // With Log().selection set, the direction is chosen again and the open fails again, giving an
  // empty result and 0.
  EXPECT_EQ(Sentence("x"), std::make_pair(std::string(), 0));
}

TEST_F(VlmTranslationTest, HandsMarkersAndDictionariesToEachUser) {
  // Both spellings must produce "/dicts/SpEn2EsLaw.dic", so a separator is only added when the
  // folder lacks one. Only the specialty for the En2Es direction is added, while the Es2En one is
  // skipped.
  for (const char* folder : {"/dicts", "/dicts/"}) {
    SCOPED_TRACE(folder);
    Start(
        "[Qob]\r\nMarkEnd = #\r\nUserRootDir = /users\r\n"
        "[SelectedSpecialties]\r\nSpEn2EsLaw.dic = Law\r\nSpEs2EnX.dic = X\r\n");
    translation_->SetDictPath(Text(folder).Get());
    translation_->SetTrdLanguage(kEn2Es);
    EXPECT_EQ(Sentence("hello"), std::make_pair(std::string("u(hello)"), 1));
    // The markers go first (MarkEnd supplies "#"), then type 1 is cleared, then the specialty and
    // the user dictionary from UserRootDir are added. The user object is closed after each
    // sentence.
    EXPECT_EQ(LogOf("User."),
              (std::vector<std::string>{"User.SetInfo | 2", "User.SetInfo # 3",
                                        "User.SetInfo [ 6", "User.SetInfo ] 7",
                                        "User.ClearDict 1", "User.AddDict /dicts/SpEn2EsLaw.dic 1",
                                        "User.AddDict /users/UserEn2Es.dic 2",
                                        "User.CloseUser"}));
  }
  // Without a user object the translator translates and receives them.
  world_.users = false;
  world_.log.clear();
  // With no user object the translator receives the dictionaries and translates the text itself.
  EXPECT_EQ(Sentence("hello"), std::make_pair(std::string("t(hello)"), 1));
  EXPECT_EQ(LogOf("Translate.ClearDict").size(), 1u);
  EXPECT_TRUE(LogOf("User.").empty());
}

TEST_F(VlmTranslationTest, AnUnsetDirectionIsChosenByTheOutermostCall) {
  Start();
  Log().selection = -1;
  // While no direction is set, the first translating call asks for one with its own text. A cancel
  // (-1) returns an empty text and -1.
  EXPECT_EQ(Sentence("the house"), std::make_pair(std::string(), -1));
  EXPECT_EQ(Log().selection_texts, std::vector<std::string>{"the house"});
  Log().selection = kEn2Es;
  EXPECT_EQ(Whole("x|y |z"), std::make_pair(std::string("u(x)|u(y )|u(z)"), 1));
  // The whole text is asked about once, using the space-joined sample of its items rather than one
  // question per item.
  EXPECT_EQ(Log().selection_texts.back(), "x y z");
  // Set now: no further question.
  EXPECT_EQ(Sentence("again").second, 1);
  // The chosen direction is kept, so the count of questions stays at 2.
  EXPECT_EQ(Log().selection_texts.size(), 2u);
}

TEST_F(VlmTranslationTest, SampleOfAParsedText) {
  struct Case {
    std::string text;
    std::string sample;
  } cases[] = {
      {"x|y|z", "x y z"},
      {"x|y |z", "x y z"},
      {std::string(2000, 'a') + "|b", std::string(2000, 'a')},
      {std::string(1023, 'a') + "|bb|c", std::string(1023, 'a') + " bb"},
  };
  for (const Case& c : cases) {
    FakeParse parse;
    parse.SetText(Text(c.text).Get());
    EXPECT_EQ(CVlmTranslation::Sample(parse), c.sample);
  }
}

TEST_F(VlmTranslationTest, ProgressModesAndCancel) {
  struct Case {
    int32_t mode;
    bool shown;
    bool driven;
  } cases[] = {{0, false, false}, {1, true, true}, {2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Start("[Qob]\r\nCurrTrdLang = 1\r\n");
    translation_->SetTrdLanguage(kEn2Es);
    translation_->SetTrdAutoProgress(c.mode);
    EXPECT_EQ(Whole("a|b").second, 1);
    const auto& calls = Log().calls;
    const auto has = [&](const std::string& call) {
      return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    EXPECT_EQ(has("UI.ShowDlgProgress"), c.shown);
    EXPECT_EQ(has("UI.EndDlgProgress"), c.shown);
    EXPECT_EQ(has("UI.SetProgressRange 4"), c.driven);
    EXPECT_EQ(has("UI.SetProgressRange 2"), c.driven);  // the items
    EXPECT_EQ(has("UI.SetParent 77"), c.shown);
    EXPECT_TRUE(has("UI.RestoreParent"));
  }
  Log().cancelled = true;
  world_.log.clear();
  // A cancel reported by the UI aborts the text, returning an empty text and -1, and the user
  // object is still closed exactly once.
  EXPECT_EQ(Whole("a|b"), std::make_pair(std::string(), -1));
  EXPECT_EQ(LogOf("User.CloseUser").size(), 1u);
}

TEST_F(VlmTranslationTest, DirectionSettersSaveOnce) {
  Start("[Qob]\r\nCurrTrdLang = 65536\r\n");
  int32_t direction = 0;
  ASSERT_EQ(translation_->SetTrdLanguages(1, 0), S_OK);
  ASSERT_EQ(translation_->GetCurrTrdLang(&direction), S_OK);
  // Directions 1 and 0 combine into kEn2Es, and "CurrTrdLang = 1" is written to the file.
  EXPECT_EQ(direction, kEn2Es);
  const auto saved = [&] {
    std::ifstream in(SettingsFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_NE(saved().find("CurrTrdLang = 1\r\n"), std::string::npos);
  // The same direction again saves nothing: a change made meanwhile stays.
  WriteSettings("[Qob]\r\nCurrTrdLang = 65536\r\n");
  ASSERT_EQ(translation_->SetTrdLanguages(1, 0), S_OK);
  // Because the direction is unchanged, nothing is written and the rewritten 65536 stays. A save
  // happens only when the value differs from the object's own current direction.
  EXPECT_NE(saved().find("CurrTrdLang = 65536\r\n"), std::string::npos);
}

TEST_F(VlmTranslationTest, ANestedCloseEndsTheItemLoopWithoutFreeingTheObject) {
  Start();
  translation_->SetTrdLanguage(kEn2Es);
  ComPtr<CVlmTranslation> holder = translation_;
  translation_.Reset();  // the application's reference, as it were
  CVlmTranslation* raw = holder.Get();
  // The poll callback closes the translation from inside TranslateText and drops the last outside
  // reference. Only raw is left, so the running call must keep the object alive on its own.
  Log().on_poll = [&] {
    if (!holder) return;
    raw->CloseTranslate();
    holder.Reset();  // the last outside reference goes while the call runs
  };
  Bstr out;
  int32_t ret = -7;
  ASSERT_EQ(raw->TranslateText(Text("a|b|c").Get(), out.Put(), &ret), S_OK);
  Log().on_poll = nullptr;
  EXPECT_EQ(ret, 1);
  // The loop ends after the first item. The unfilled items join as empty strings, as traced in
  // GetTrdText.
  EXPECT_EQ(BstrToAnsi(out.Get()), "u(a)||");  // the text assembled so far
}

TEST_F(VlmTranslationTest, LookUpsSkipTheStepsOfMissingEntryPoints) {
  const auto saved_folders = platform::modules::InstallationFolders();
  // The program folder is the only installation folder, so the engine probe module is found there.
  // The previous folders are restored at the end.
  platform::modules::SetInstallationFolders({platform::system::testing::ProgramFolder()});
  Start("[Qob]\r\nMarkBeg = <\r\n[SelectedSpecialties]\r\nSpEn2EsLaw.dic = Law\r\n");
  CVlmTranslation::Factories factories{
      [] { return ComPtr<glosshub::ITranslate>(new FakeTranslate); },
      [] { return ComPtr<ITrdParse>(new FakeParse); }, "LingoportEngineProbe"};
  translation_ = ComPtr<CVlmTranslation>(
      new CVlmTranslation(CLingoportModule::Counts(), std::move(factories), app_));
  ASSERT_EQ(translation_->Init(app_object_.Get()), S_OK);
  translation_->SetDictPath(Text("/d").Get());
  Bstr type, trad;
  uint64_t dict = 7;
  // Without an open pair nothing is looked up.
  ASSERT_EQ(translation_->FindWordInDict(Text("house").Get(), type.Put(), trad.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(trad.Get()), "");
  ASSERT_EQ(translation_->GetPtrGenDict(&dict), S_OK);
  // Before any pair is open, both look-ups answer empty without calling the engine.
  EXPECT_EQ(dict, 0u);

  const intptr_t handle = OpenDirection(kEn2Es);
  ASSERT_EQ(translation_->FindWordInDict(Text("house").Get(), type.Put(), trad.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(type.Get()), "N");
  EXPECT_EQ(BstrToAnsi(trad.Get()), "casa");
  ASSERT_EQ(translation_->FindWordInDict(Text("tree").Get(), type.Put(), trad.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(trad.Get()), "");
  ASSERT_EQ(translation_->GetPtrGenDict(&dict), S_OK);
  // The probe's dictionary pointer is expected to be twice the open handle, 2 × 1001 = 2002.
  EXPECT_EQ(dict, static_cast<uint64_t>(handle * 2));
  ASSERT_EQ(translation_->InitEditDict(), S_OK);
  platform::modules::Module probe = platform::modules::LoadLocatedModule("LingoportEngineProbe");
  ASSERT_TRUE(probe.IsLoaded());
  const auto log = reinterpret_cast<const char* (*)()>(probe.Find("ProbeLog"));
  ASSERT_NE(log, nullptr);
  // The probe received handle 1001 with MarkBeg "<" for the begin marker and "|" for the end
  // marker, and the En2Es specialty path under "/d".
  EXPECT_EQ(std::string(log()), "begin 1001 <;end 1001 |;esp /d/SpEn2EsLaw.dic;");
  platform::modules::SetInstallationFolders(saved_folders);
}

TEST_F(VlmTranslationTest, TheEngineIsSoughtInTheRegistrysSharedFolderNeverTheSettingsOne) {
  const auto saved_folders = platform::modules::InstallationFolders();
  const std::string shared = Path("common/Velmora Shared/Qob 7.0");
  const std::string named = Path("named");
  fs::create_directories(named);
  // Without the registry's folder the settings file's one is still never
  // taken for code.
  for (const bool installed : {false, true}) {
    SCOPED_TRACE(installed);
    if (installed) fs::create_directories(shared);
    platform::modules::SetInstallationFolders({});
    Start("[Options]\r\nCommonFilesDir = " + named + "\r\n");
    OpenDirection(kEn2Es);
    Bstr type, trad;
    ASSERT_EQ(translation_->FindWordInDict(Text("house").Get(), type.Put(), trad.Put()), S_OK);
    const std::vector<std::string> folders = platform::modules::InstallationFolders();
    const auto has = [&](const std::string& folder) {
      return std::any_of(folders.begin(), folders.end(), [&](const std::string& f) {
        return fs::path(f).lexically_normal() == fs::path(folder).lexically_normal();
      });
    };
    EXPECT_EQ(has(shared), installed) << ::testing::PrintToString(folders);
    EXPECT_FALSE(has(named)) << ::testing::PrintToString(folders);
    EXPECT_EQ(folders.size(), installed ? 3u : 2u) << ::testing::PrintToString(folders);
  }
  platform::modules::SetInstallationFolders(saved_folders);
}

}  // namespace
}  // namespace lingoport
