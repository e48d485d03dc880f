// The options object over a real application and settings object: the
// direction lists, the dictionary folder, the current direction, markers,
// specialities, acronyms and parameter codes.
#include <algorithm>

#include "app_fixture.h"
#include "directions.h"
#include "options/app_options.h"
#include "options/direction_format.h"
#include "options/direction_list.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::E_FAIL;
using platform::component::S_OK;

// Eight directions in this order; five text languages; the general field and
// three specialities.
constexpr const char* kCatalogue =
    "catalogue 1\nstring 1 = En\n"
    "string 700 = 0.1-1.0-0.2-2.0-1.2-2.1-2.3-3.2\n"
    "string 800 = Spanish\nstring 801 = English\nstring 802 = Italian\n"
    "string 803 = German\nstring 804 = French\nstring 805 = ?\nstring 806 = Portuguese\n"
    "string 900 = GG-General\nstring 901 = Jur-Law\nstring 902 =  Med - Medicine \n"
    "string 903 = NoDash\nstring 904 = ?\nstring 905 = Eco-Economics\n";

// Test fixture whose constructor puts the English catalogue into the server folder. Each Start
// call replaces the application and options objects with new ones built over a freshly written
// settings file, so state from an earlier Start does not carry over.
class AppOptionsTest : public AppFixture {
 protected:
  AppOptionsTest() {
    // The catalogue gives eight directions in string 700, text language names from 800 and
    // speciality descriptions from 900. A "?" entry ends a list, so Portuguese (806) and Eco (905)
    // are never reached.
    std::ofstream(Path("server/LingoportEn.cat")) << kCatalogue;
  }

  // The application identified over `settings` (the settings file's
  // text), and an options object initialised with it.
  void Start(const std::string& settings = "") {
    WriteSettings(settings);
    app_object_ = NewApp();
    Identify(app_object_, 2, 1);
    options_ = ComPtr<CAppOptions>(new CAppOptions(CLingoportModule::Counts(), app_));
    // ASSERT_EQ inside a void helper only leaves Start, so a failed Init still lets the calling
    // test go on.
    ASSERT_EQ(options_->Init(app_object_.Get()), S_OK);
  }
  // A pair dictionary in the server's folder.
  void Dictionary(int32_t trd_lang, const std::string& folder = "server") {
    // The file name comes from the direction's language codes. For example, kIt2De gives
    // "It2De.dic", which is the path the tests below expect.
    Touch(folder + "/" + FormatDirection("%s2%s.dic", trd_lang));
  }
  // Collects the direction codes of every kept entry in index order. The -7 start value shows when
  // a call leaves the code unwritten.
  std::vector<int32_t> Kept() {
    int32_t count = 0;
    EXPECT_EQ(options_->GetTrdLangCount(&count), S_OK);
    std::vector<int32_t> kept;
    for (int32_t i = 0; i < count; ++i) {
      Bstr name, dict;
      int32_t code = -7;
      EXPECT_EQ(options_->GetTrdLangData(i, name.Put(), &code, dict.Put()), S_OK);
      kept.push_back(code);
    }
    return kept;
  }
  int32_t Current() {
    int32_t trd_lang = -7;
    EXPECT_EQ(options_->GetCurrTrdLang(&trd_lang), S_OK);
    return trd_lang;
  }
  // Reads through the application's own settings object, not the options object, so it shows what
  // the options object actually saved.
  std::string Setting(const std::string& section, const std::string& name) {
    ComPtr<IAppSettings> settings;
    app_object_->GetIAppSettings(settings.Put());
    Bstr value;
    settings->ReadSettingsFileDataStr(Text(section).Get(), Text(name).Get(), value.Put());
    return BstrToAnsi(value.Get());
  }
  std::string DictPath() {
    Bstr path;
    EXPECT_EQ(options_->GetDictPath(path.Put()), S_OK);
    return BstrToAnsi(path.Get());
  }

  ComPtr<IVlmApplication> app_object_;
  ComPtr<CAppOptions> options_;
};

// The second argument, 5, is the number of text languages, so "9.1" names a language out of range
// and gives nothing. Same-language pairs ("0.0") and numbers too large to fit also give nothing.
// Spaces are ignored, and "," stands for "." as in "2,3" giving kIt2De.
TEST(DirectionListTest, Table) {
  struct Case {
    const char* text;
    std::vector<int32_t> listed;
  } cases[] = {
      {"0.1-1.0|2,3", {kEs2En, kEn2Es, kIt2De}},
      {"0.0", {}},
      {"9.1", {}},
      {"1", {kEn2Es}},
      {"|-: 0 . 1 / 2;0 -|", {kEs2En, kIt2Es}},
      {"99999999999.1", {}},
      {"1.99999999999", {}},
      {"-1.2", {kEn2It}},  // "-" separates items
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDirectionList(c.text, 5), c.listed) << c.text;
}

TEST_F(AppOptionsTest, DirectionListsFollowValidTrdLanguages) {
  // Same order as catalogue string 700. Language indices are 0 Es, 1 En, 2 It, 3 De, 4 Fr.
  const std::vector<int32_t> all = {kEs2En, kEn2Es, kEs2It, kIt2Es, kEn2It, kIt2En, kIt2De, kDe2It};
  Dictionary(kEs2En);
  Dictionary(kIt2Es);
  struct Case {
    const char* value;
    std::vector<int32_t> kept;
  } cases[] = {
      {"", all},
      {"aLL", all},
      {"InStAlLeD", {kEs2En, kIt2Es}},
      {"1.0|2,3", {kEn2Es, kIt2De}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The value is matched without case: "aLL" keeps every direction, "InStAlLeD" keeps only those
    // with a dictionary (Es2En and It2Es here), and an explicit list keeps what it names.
    Start(std::string("[Qob]\r\nValidTrdLanguages = ") + c.value + "\r\n");
    EXPECT_EQ(Kept(), c.kept);
  }
  int32_t count = 0;
  ASSERT_EQ(options_->GetTxtLangCount(&count), S_OK);
  EXPECT_EQ(count, 5);  // ends at "?"
  Bstr name, dict;
  int32_t code = -7;
  // After the last case ("1.0|2,3"), index 1 is the second kept direction, kIt2De. Its dictionary
  // path is built in the server folder even though that file does not exist.
  ASSERT_EQ(options_->GetTrdLangData(1, name.Put(), &code, dict.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(name.Get()), "Italian->German");
  EXPECT_EQ(BstrToAnsi(dict.Get()), Path("server/It2De.dic"));
  // Index 2 is past the two kept directions. The call still returns S_OK, with code -1 and an
  // empty name.
  ASSERT_EQ(options_->GetTrdLangData(2, name.Put(), &code, dict.Put()), S_OK);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(BstrToAnsi(name.Get()), "");
  // Text language 5 is past the five read before "?", so its code is -1.
  ASSERT_EQ(options_->GetTxtLangData(5, name.Put(), &code), S_OK);
  EXPECT_EQ(code, -1);
}

TEST_F(AppOptionsTest, DictionaryFolderTakesTheFirstCandidateHoldingTwo) {
  const std::string common = "common/Velmora Shared/Qob 7.0";
  fs::create_directories(Path(common));
  // One dictionary in the server's folder: passed over for the shared one.
  Dictionary(kEs2En);
  Dictionary(kEs2En, common);
  Dictionary(kEn2Es, common);
  // The server folder holds one dictionary and the shared folder two, so the shared folder is
  // chosen.
  Start();
  EXPECT_EQ(DictPath(), Path(common));
  // Neither holds two: the first non-empty candidate (the server's folder).
  fs::remove(Path(common + "/En2Es.dic"));
  Start();
  EXPECT_EQ(DictPath(), Path("server"));
  // Two in the server's folder win before the shared folder is looked at.
  Dictionary(kEn2Es);
  Dictionary(kEn2Es, common);
  Start();
  EXPECT_EQ(DictPath(), Path("server"));
}

TEST_F(AppOptionsTest, CurrentDirectionFallbacksAndSaves) {
  Dictionary(kEs2It);
  Dictionary(kIt2De);
  // The older setting names every second kept direction: 3 -> position 6.
  Start("[Qob]\r\nDef_Language = 3\r\n");
  EXPECT_EQ(Current(), kIt2De);
  EXPECT_EQ(Setting("Qob", "CurrTrdLang"), std::to_string(kIt2De));
  // Neither set: the first direction whose dictionary exists, saved.
  Start();
  EXPECT_EQ(Current(), kEs2It);
  EXPECT_EQ(Setting("Qob", "CurrTrdLang"), std::to_string(kEs2It));
  // A saved direction whose dictionary went is replaced and the replacement saved.
  Start("[Qob]\r\nCurrTrdLang = " + std::to_string(kIt2De) + "\r\n");
  EXPECT_EQ(Current(), kIt2De);
  // No new Start is needed: the next Current() call notices the missing file, falls back to kEs2It
  // and saves it.
  fs::remove(Path("server/It2De.dic"));
  EXPECT_EQ(Current(), kEs2It);
  EXPECT_EQ(Setting("Qob", "CurrTrdLang"), std::to_string(kEs2It));
  // An invalid direction is not saved.
  for (int32_t invalid : {-1, MakeTrdLang(kEn, kEn), MakeTrdLang(kEn, 4), 0x7FFF0001}) {
    // SetCurrTrdLang still returns S_OK for an invalid direction; only the stored setting shows
    // that nothing was taken. The cases are a negative code, a same-language pair and a direction
    // absent from the catalogue.
    EXPECT_EQ(options_->SetCurrTrdLang(invalid), S_OK);
    EXPECT_EQ(Setting("Qob", "CurrTrdLang"), std::to_string(kEs2It));
  }
  // No dictionary at all: -1.
  fs::remove(Path("server/Es2It.dic"));
  Start();
  EXPECT_EQ(Current(), -1);
  // -1 is never written, so the fresh settings file stays without CurrTrdLang.
  EXPECT_EQ(Setting("Qob", "CurrTrdLang"), "");
  // A Def_Language too large to fit does not wrap to some valid position.
  Start("[Qob]\r\nDef_Language = 99999999999\r\n");
  EXPECT_EQ(Current(), -1);
}

TEST_F(AppOptionsTest, MarkersAndWebService) {
  // Only the end marker is set, so the begin marker keeps its default "|".
  Start("[Qob]\r\nMarkEnd = #\r\n");
  Bstr begin, end;
  ASSERT_EQ(options_->GetMarkers(begin.Put(), end.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(begin.Get()), "|");
  EXPECT_EQ(BstrToAnsi(end.Get()), "#");
  int32_t value = -7;
  ASSERT_EQ(options_->GetParamLong(CAppOptions::kOptShowDownload, &value), S_OK);
  EXPECT_EQ(value, 1);  // dictionaries are missing
  ASSERT_EQ(options_->DictionaryExist(kEs2En, &value), S_OK);
  EXPECT_EQ(value, 0);

  // A web service address makes every direction count as present, even MakeTrdLang(4, 3) with no
  // file, and turns off the download prompt.
  Start("[Options]\r\nWebServiceUrl = https://translate.example.com\r\n");
  ASSERT_EQ(options_->DictionaryExist(MakeTrdLang(4, 3), &value), S_OK);
  EXPECT_EQ(value, 1);
  ASSERT_EQ(options_->GetParamLong(CAppOptions::kOptShowDownload, &value), S_OK);
  EXPECT_EQ(value, 0);
}

TEST_F(AppOptionsTest, SpecialitiesOfADirection) {
  Dictionary(kEs2En);
  Dictionary(kEn2Es);
  Touch("server/SpEs2EnMedic.dic");
  Touch("server/spes2enLAW.DIC");
  // Touching a path inside it creates a folder named like a dictionary, which must not be listed.
  Touch("server/SpEs2EnFolder.dic/inner");  // a folder, not a dictionary
  Touch("server/SpEn2EsTec.dic");
  // The key's case differs from the file "spes2enLAW.DIC", yet it still names that file. The
  // English interface is language 1, so the second piece, "Law", is chosen.
  Start("[SpecialtyNames]\r\nSpEs2EnLaw.dic = Derecho,Law:Diritto\r\n");
  int32_t count = 0;
  // SpEn2EsTec.dic belongs to the other direction, and SpEs2EnFolder.dic is a folder, so two
  // remain.
  ASSERT_EQ(options_->GetSpecCount(kEs2En, &count), S_OK);
  ASSERT_EQ(count, 2);
  // Returns (path, name) for an index into the list of the last GetSpecCount call.
  const auto item = [&](int32_t i) {
    Bstr name, dict;
    EXPECT_EQ(options_->GetSpecData(i, name.Put(), dict.Put()), S_OK);
    return std::make_pair(BstrToAnsi(dict.Get()), BstrToAnsi(name.Get()));
  };
  // Sorted without case; English interface: the second piece.
  EXPECT_EQ(item(0), std::make_pair(Path("server/spes2enLAW.DIC"), std::string("Law")));
  // Medic has no entry in SpecialtyNames, so its name is what follows the "SpEs2En" prefix in the
  // file name.
  EXPECT_EQ(item(1), std::make_pair(Path("server/SpEs2EnMedic.dic"), std::string("Medic")));
  EXPECT_EQ(item(2), std::make_pair(std::string(), std::string()));
  EXPECT_EQ(item(-1), std::make_pair(std::string(), std::string()));

  // Language 4 asks for a piece that "Derecho,Law" does not have, so the whole value is returned.
  EXPECT_EQ(SpecialityName("SpEs2EnLaw.dic", "Derecho,Law", 4), "Derecho,Law");
  // Piece 1 is empty, so the name falls back to the file name after its prefix.
  EXPECT_EQ(SpecialityName("SpEs2EnLaw.dic", "Derecho,,Diritto", 1), "Law");
  // Nothing follows the prefix and no names are given, so the result is empty.
  EXPECT_EQ(SpecialityName("SpEs2En.dic", "", 1), "");

  // With a web service the names of "SpecialtyNames" are the dictionaries.
  Start(
      "[Options]\r\nWebServiceUrl = https://translate.example.com\r\n"
      "[SpecialtyNames]\r\nSpEn2EsBank.dic = Banca,Banking\r\nSpEs2EnX.dic = X\r\n");
  // SpEn2EsTec.dic still sits in the server folder but is not counted. Only the SpecialtyNames key
  // for the direction is listed, given as a bare file name rather than a path.
  ASSERT_EQ(options_->GetSpecCount(kEn2Es, &count), S_OK);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(item(0), std::make_pair(std::string("SpEn2EsBank.dic"), std::string("Banking")));
}

TEST_F(AppOptionsTest, SelectedSpecialities) {
  Start(
      "[SelectedSpecialties]\r\nSpEs2EnLaw.dic = Law\r\nSpEn2EsTec.dic = Tec\r\n"
      "spes2enMedic.dic = Medic\r\n");
  int32_t count = 0;
  // Keys are matched to the direction without case ("spes2enMedic.dic" counts), and SpEn2EsTec.dic
  // is left out.
  ASSERT_EQ(options_->GetSelSpecCount(kEs2En, &count), S_OK);
  EXPECT_EQ(count, 2);
  Bstr name, dict;
  ASSERT_EQ(options_->GetSelSpecData(1, name.Put(), dict.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(dict.Get()), "spes2enMedic.dic");
  EXPECT_EQ(BstrToAnsi(name.Get()), "Medic");

  // Only the file name of the full path becomes the key.
  ASSERT_EQ(options_->SaveSelSpecData(Text("/some/folder/SpEs2EnEco.dic").Get(), Text("Eco").Get()),
            S_OK);
  EXPECT_EQ(Setting("SelectedSpecialties", "SpEs2EnEco.dic"), "Eco");
  // This removes every Es2En key, including the Eco entry just saved. The list read by
  // GetSelSpecData is emptied as well, so index 0 then gives an empty entry.
  ASSERT_EQ(options_->DeleteAllSelSpecialty(kEs2En), S_OK);
  ASSERT_EQ(options_->GetSelSpecData(0, name.Put(), dict.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(dict.Get()), "");
  ASSERT_EQ(options_->GetSelSpecCount(kEs2En, &count), S_OK);
  EXPECT_EQ(count, 0);
  // Selections of other directions survive the delete.
  ASSERT_EQ(options_->GetSelSpecCount(kEn2Es, &count), S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Setting("SelectedSpecialties", "SpEn2EsTec.dic"), "Tec");
}

TEST_F(AppOptionsTest, SpecialityDescriptions) {
  Start();
  struct Case {
    int32_t num;
    const char* name;
    const char* id;
  } cases[] = {{0, "General", "GG"}, {1, "Law", "Jur"}, {2, "Medicine", "Med"},
               {3, "", ""},         {4, "", ""},         {5, "", ""},
               {-1, "", ""}};
  for (const Case& c : cases) {
    Bstr name, id;
    ASSERT_EQ(options_->GetSpecInfo(c.num, name.Put(), id.Put()), S_OK);
    EXPECT_EQ(BstrToAnsi(name.Get()), c.name) << c.num;
    EXPECT_EQ(BstrToAnsi(id.Get()), c.id) << c.num;
  }
}

TEST_F(AppOptionsTest, LanguageAcronyms) {
  struct Case {
    const char* flags;
    int32_t language;
    const char* acronym;
  } cases[] = {
      {"es en it de fr", 1, "EN"}, {"x x x", 1, "EN"},   {"", 1, "EN"},
      {"es,,en;-it", 2, "IT"},     {"spa eng", 0, "SPA"}, {"es en", 4, "FR"},
  };
  for (const Case& c : cases) {
    Start(std::string("[Options]\r\nFlags = ") + c.flags + "\r\n");
    Bstr acronym;
    ASSERT_EQ(options_->GetLangAcronym(c.language, acronym.Put()), S_OK);
    EXPECT_EQ(BstrToAnsi(acronym.Get()), c.acronym) << c.flags;
  }
  // Codes outside 0..4 return S_OK but leave the output null.
  for (int32_t not_a_code : {-1, 5, 0x10000}) {
    BSTR untouched = nullptr;
    ASSERT_EQ(options_->GetLangAcronym(not_a_code, &untouched), S_OK);
    EXPECT_EQ(untouched, nullptr);
  }
}

TEST_F(AppOptionsTest, OlderDirectionNumbers) {
  Start();
  // A code's position in this table is the older number expected back.
  const int32_t table[] = {0x10000, 0x1,     0x10002, 0x20001, 0x2,     0x20000,
                           0x30002, 0x20003, 0x40002, 0x20004, 0x40001, 0x10004};
  for (int32_t old = 0; old < 12; ++old) {
    int32_t code = -7;
    ASSERT_EQ(options_->TrdLangNewToOld(table[old], &code), S_OK);
    EXPECT_EQ(code, old);
  }
  int32_t code = -7;
  // A code missing from the table gives -1.
  ASSERT_EQ(options_->TrdLangNewToOld(0x30004, &code), S_OK);
  EXPECT_EQ(code, -1);
}

TEST_F(AppOptionsTest, ParameterCodes) {
  Start("[Options]\r\nFlags = es en\r\nShowTips = 3\r\nShowDownload = 0\r\n");
  Bstr text;
  ASSERT_EQ(options_->GetParamStr(CAppOptions::kOptFlags, text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "es en");
  ASSERT_EQ(options_->SetParamStr(CAppOptions::kOptMacroStatus, Text("NY").Get()), S_OK);
  EXPECT_EQ(Setting("Options", "MacroStatus"), "NY");
  ASSERT_EQ(options_->SetParamLong(CAppOptions::kOptDoWordMark, 1), S_OK);
  EXPECT_EQ(Setting("Options", "DoWordMark"), "1");
  int32_t value = -7;
  ASSERT_EQ(options_->GetParamLong(CAppOptions::kOptShowTips, &value), S_OK);
  EXPECT_EQ(value, 3);
  // The settings' ShowDownload = 0 takes precedence here, although dictionaries are missing, the
  // case where it was 1 in MarkersAndWebService.
  ASSERT_EQ(options_->GetParamLong(CAppOptions::kOptShowDownload, &value), S_OK);
  EXPECT_EQ(value, 0);
  // The not-translate marks live in memory only.
  ASSERT_EQ(options_->GetParamStr(CAppOptions::kOptNTBeginMark, text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "[");
  ASSERT_EQ(options_->SetParamStr(CAppOptions::kOptNTEndMark, Text(">>").Get()), S_OK);
  ASSERT_EQ(options_->GetParamStr(CAppOptions::kOptNTEndMark, text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), ">>");

  // Unknown codes, and codes of the other kind: E_FAIL, nothing written.
  for (int32_t code : {0, 3, 16, 32, 144, 1024}) {
    BSTR untouched = nullptr;
    EXPECT_EQ(options_->GetParamStr(code, &untouched), E_FAIL) << code;
    EXPECT_EQ(untouched, nullptr);
  }
  for (int32_t code : {0, 1, 8, 16, 256, 1024}) {
    int32_t untouched = -7;
    EXPECT_EQ(options_->GetParamLong(code, &untouched), E_FAIL) << code;
    EXPECT_EQ(untouched, -7);
    EXPECT_EQ(options_->SetParamLong(code == 16 ? 8 : code, 1), E_FAIL) << code;
  }
  for (int32_t code : {0, 8, 16, 32, 144}) {
    EXPECT_EQ(options_->SetParamStr(code, Text("x").Get()), E_FAIL) << code;
  }
  // OptValidLangMode takes effect at the next Init.
  Dictionary(kEs2En);
  // The new mode is stored, but the kept list stays at all eight directions until Init. After Init
  // only kEs2En, the one direction with a dictionary, remains.
  ASSERT_EQ(options_->SetParamLong(CAppOptions::kOptValidLangMode, 1), S_OK);
  EXPECT_EQ(Kept().size(), 8u);
  ASSERT_EQ(options_->Init(app_object_.Get()), S_OK);
  EXPECT_EQ(Kept(), std::vector<int32_t>{kEs2En});
}

TEST_F(AppOptionsTest, NamesPathsAndAddresses) {
  // The trailing slash of UserRootDir is not doubled in the user dictionary path.
  Start("[Qob]\r\nUserRootDir = /users/me/\r\n");
  Bstr text;
  ASSERT_EQ(options_->GetUserDict(kEn2Es, text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "/users/me/UserEn2Es.dic");
  // Language 5 becomes "Pt" and unknown language 9 becomes "Xx". Only the two %s are filled, and
  // "%d" is left as literal text.
  ASSERT_EQ(options_->FormatLangCode(Text("%s2%s-%d.dic").Get(), MakeTrdLang(5, 9), text.Put()),
            S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "Pt2Xx-%d.dic");
  // With no address in the settings, the default download address is returned.
  ASSERT_EQ(options_->GetUrlDownloadDicts(text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "https://www.example.com/DTransDict.aspx");
  ASSERT_EQ(options_->GetTrdLangName(kIt2En, text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "Italian->English");

  int32_t status = -7;
  // English counts as installed because its catalogue was written. German and code 7 have none, so
  // both give 0.
  ASSERT_EQ(options_->IsInstalledIfazLng(kEn, &status), S_OK);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(options_->IsInstalledIfazLng(kDe, &status), S_OK);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(options_->IsInstalledIfazLng(7, &status), S_OK);
  EXPECT_EQ(status, 0);
}

TEST_F(AppOptionsTest, FillsAChoiceControlWithTheKeptDirections) {
  Dictionary(kIt2Es);
  Start("[Qob]\r\nValidTrdLanguages = 0.1-2.0\r\n");
  auto& windows = services_.windows;
  // Windows 5 and 6 exist; only 5 is a choice control, and it starts with a stale "old" entry.
  windows.live[5] = 0;
  windows.live[6] = 0;
  windows.choices[5].entries = {{"old", 1}};
  // The stale entry is replaced by the kept directions' names, each carrying its code as item
  // data. Only kIt2Es has a dictionary, so it is current and is selected at index 1.
  ASSERT_EQ(options_->TrdLangFillCombo(5), S_OK);
  const std::vector<std::pair<std::string, int64_t>> expected = {{"Spanish->English", kEs2En},
                                                                 {"Italian->Spanish", kIt2Es}};
  EXPECT_EQ(windows.choices[5].entries, expected);
  EXPECT_EQ(windows.choices[5].selected, 1);
  // A window that is no choice control, and no window: nothing changes.
  ASSERT_EQ(options_->TrdLangFillCombo(6), S_OK);
  ASSERT_EQ(options_->TrdLangFillCombo(99), S_OK);
  EXPECT_EQ(windows.choices.count(6), 0u);
}

TEST_F(AppOptionsTest, InitNeedsAnApplicationAndDetachEmptiesTheObject) {
  ComPtr<CAppOptions> lone(new CAppOptions(CLingoportModule::Counts(), app_));
  // Init without an application fails before any state is built.
  EXPECT_EQ(lone->Init(nullptr), E_FAIL);
  Dictionary(kEs2En);
  Start();
  // After Detach, the application-backed calls (current direction, parameters) fail. The list and
  // query calls return S_OK with empty results: count 0, DictionaryExist 0 although Es2En.dic
  // exists, and an empty path.
  options_->Detach();
  int32_t value = -7;
  EXPECT_EQ(options_->GetCurrTrdLang(&value), E_FAIL);
  EXPECT_EQ(options_->GetTrdLangCount(&value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(options_->GetParamLong(CAppOptions::kOptShowTips, &value), E_FAIL);
  EXPECT_EQ(options_->DictionaryExist(kEs2En, &value), S_OK);
  EXPECT_EQ(value, 0);
  Bstr text;
  EXPECT_EQ(options_->GetDictPath(text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "");
}

}  // namespace
}  // namespace lingoport
