// CTranslationUser: the n-gram dictionaries written as text files, and the
// term candidates found among the longer n-grams.
//
// The text files go to the current folder under fixed names, each replaced
// whole (ExportText writes a new file and renames it over the old one), so
// a reader never sees half a file. The two sort dictionaries are made in
// the user's own folder: users and processes exporting at once each sort
// in their own.
#include <string>
#include <vector>

#include "platform/text/case_table.h"
#include "qob/pattern/text_utils.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The words around a term (the sentence boundary word xxxx among them), and
// the connectors a term keeps in small letters; each between commas.
constexpr std::string_view kOpeningWords =
    ",xxxx,to,at,for,with,by,about,in,the,a,an,your,his,her,using,utilizing,";
constexpr std::string_view kClosingWords =
    ",xxxx,to,at,for,with,by,about,in,form,menu,step,documentation,document,plan,section,box,"
    "article,amendment,block,program,user,is,has,was,will,";
constexpr std::string_view kConnectors = ",for,of,and,or,";
// Where an n-gram key splits into words.
constexpr std::string_view kWordSeparators = " \t\n\r\"()*[]{}|\xA1!\xBF?/+=&%$^#<>";
// The least count of a term's own n-gram.
constexpr int kMinTermCount = 3;

bool Listed(std::string_view list, const std::string& word) {
  return list.find("," + word + ",") != std::string_view::npos;
}

// The words joined by single blanks.
std::string Joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last) {
  std::string text;
  for (auto it = first; it != last; ++it) {
    if (it != first) text += ' ';
    text += *it;
  }
  return text;
}

// Each word with its first letter upper-cased, the connectors as they are.
std::string TitleForm(std::vector<std::string> words) {
  for (std::string& word : words) {
    if (!Listed(kConnectors, word)) CapitalizeFirst(word);
  }
  return Joined(words.begin(), words.end());
}

// Calls `visit` (key, data) for every entry of `dictionary` by position,
// stopping at the first entry that cannot be read.
template <class Visit>
void ForEachEntry(CHugeDic& dictionary, Visit visit) {
  const int32_t count = dictionary.GetCount();
  dictionary.First();
  for (int32_t p = 0; p < count; ++p) {
    std::string key;
    std::string data;
    if (dictionary.SetPosition(p) != 1 || dictionary.ReadCurrentEntry(key, data) != 1) return;
    visit(key, data);
  }
}

// Writes `dictionary` to `file`; clears `all_written` when that fails.
void Export(CHugeDic& dictionary, const std::string& file, bool& all_written) {
  if (dictionary.ExportText(file) != 1) all_written = false;
}

}  // namespace

void CTranslationUser::ExtractTermCandidates() {
  if (!scan_found_list_) return;
  for (int n = 4; n <= kNgramDictionaryCount; ++n) {
    CHugeDic* ngrams = NgramDictionary(n);
    CHugeDic* shorter = NgramDictionary(n - 2);
    if (!ngrams || !shorter || ngrams->MainHandle == 0) continue;
    ForEachEntry(*ngrams, [&](const std::string& key, const std::string&) {
      std::vector<std::string> words;
      SplitToArray(key, words, kWordSeparators);
      if (words.size() < 3 || !Listed(kOpeningWords, words.front()) ||
          !Listed(kClosingWords, words.back())) {
        return;
      }
      const std::vector<std::string> inner(words.begin() + 1, words.end() - 1);
      const std::string candidate = Joined(inner.begin(), inner.end());
      const std::string title = TitleForm(inner);
      std::string found;
      if (shorter->Lookup(candidate, found) != 1) return;
      const bool cased = candidate == title || candidate == platform::text::ToUpper(candidate);
      if (!cased || LeadingDecimal(found.c_str()) < kMinTermCount) return;
      // A phrase that also occurs in small letters is no name.
      if (shorter->ContainsKey(platform::text::ToLower(title)) == 1) return;
      const std::string entry = "#TNP#E\"" + title + "\"";
      if (scan_found_list_->PutEntry(title, entry) != 1) scan_found_list_->AddEntry(title, entry);
    });
  }
}

int CTranslationUser::SaveNgramDictionaries() {
  bool all_written = true;
  for (int n = 1; n <= kNgramDictionaryCount; ++n) {
    CHugeDic* ngrams = NgramDictionary(n);
    if (!ngrams) continue;
    const std::string base = "NGRAM" + std::to_string(n) + "$$";
    Export(*ngrams, base + ".TXT", all_written);
    // Keys "count;n-gram" and "n-gram;count": their key order is the order
    // by count and the order by n-gram.
    const std::string by_count_path = folder_.PathOf("fk$$.dcc");
    const std::string by_key_path = folder_.PathOf("kf$$.dcc");
    if (by_count_path.empty() || by_key_path.empty()) {
      all_written = false;
      continue;
    }
    CHugeDic by_count(by_count_path, kWorkDictionaryMode, CHugeDic::kDefaultPartSize);
    CHugeDic by_key(by_key_path, kWorkDictionaryMode, CHugeDic::kDefaultPartSize);
    ForEachEntry(*ngrams, [&](const std::string& key, const std::string& data) {
      by_count.AddEntry(data + ";" + key, "");
      by_key.AddEntry(key + ";" + data, "");
    });
    Export(by_count, base + "FreqKeySort.TXT", all_written);
    Export(by_key, base + "KeyFreqSort.TXT", all_written);
  }
  ExtractTermCandidates();
  if (!scan_found_list_) return 0;
  Export(*scan_found_list_, "FreqPrueba$$de fuego.TXT", all_written);
  return all_written ? 1 : 0;
}

}  // namespace qob
