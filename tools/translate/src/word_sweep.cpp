/*
 * Builds a list of words to run through a translation session and keeps those whose translation
 * comes back with no letter or digit. CollectSweepWords reads a dictionary source as pairs of key
 * and data lines and keeps each key once. When a data root is given, it also adds the forms the
 * conjugation library makes for Spanish or English entries. EveryNth thins that list to a sample,
 * and SweepTranslations translates each word and records the ones that fail.
 */
#include "qob_translate/word_sweep.h"

#include <set>

#include "platform/text/case_table.h"
#include "qob_translate/session.h"
#include "verbforge/verbforge.h"

namespace qob::tools {
namespace {

// The key and data lines of a dictionary source, in file order.
std::vector<std::pair<std::string, std::string>> Entries(std::string_view text) {
  // Lines are cut at '\n' and a trailing '\r' is dropped; text that ends in a newline makes no
  // empty last line, because the loop stops at the end.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  std::vector<std::pair<std::string, std::string>> entries;
  // Lines pair up as key then data, so an odd last line has no data and is left out: three lines
  // give one entry.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) entries.emplace_back(lines[i], lines[i + 1]);
  return entries;
}

// The first type code of an entry's T field ("" when none).
std::string FirstType(const std::string& data) {
  const size_t at = data.find("#T");
  // Two characters must follow "#T": for data ending in "#TV", at + 4 exceeds the size and no type
  // is returned.
  if (at == std::string::npos || at + 4 > data.size()) return {};
  return data.substr(at + 2, 2);
}

bool IsVerbType(const std::string& type) {
  for (const char* verb : {"VT", "VI", "VR", "VA", "VV", "BE", "HA", "HT", "HI"}) {
    if (type == verb) return true;
  }
  return false;
}

// The conjugation library's language text of an engine language code.
const char* ConjugationLanguage(const std::string& code) {
  if (code == "Es" || code == "es") return "0";
  if (code == "En" || code == "en") return "1";
  return nullptr;
}

// The forms of one dictionary word, made by the conjugation library.
class FormMaker {
 public:
  FormMaker(const std::string& data_root, const char* language) : language_(language) {
    VfSetDataPath(data_root.c_str());
    // The user is opened only once the language has opened; the destructor closes them in reverse
    // order, and ok() needs both.
    open_ = VfOpen(language_) == 1;
    if (open_) user_ = VfOpenUser();
  }
  ~FormMaker() {
    if (user_ != 0) VfCloseUser(user_);
    if (open_) VfClose(language_);
  }
  bool ok() const { return open_ && user_ != 0; }

  void FormsOf(const std::string& key, const std::string& type, std::vector<std::string>& out) {
    if (IsVerbType(type)) {
      // Each tense row supplies its own mood and time, and every person and number up to the NONE
      // values is tried; Keep drops the combinations the library has no form for.
      const short rows = VfTenseCount(language_);
      for (short row = 0; row < rows; ++row) {
        const int mood = VfTenseMood(language_, row);
        const int time = VfTenseTime(language_, row);
        for (int person = VF_PERSON_FIRST; person <= VF_PERSON_NONE; ++person) {
          for (int number = VF_NUMBER_SINGULAR; number <= VF_NUMBER_NONE; ++number) {
            Keep(VfUserConjugaVerb(user_, language_, key.c_str(), mood, time, person, number,
                                   VF_NEGATION_NONE, VF_FEATURE_SIMPLE),
                 out);
          }
        }
      }
    } else if (type == "SS" || type == "AA" || type == "AI") {
      // Nouns and adjectives are asked for masculine and feminine, singular and plural: four calls
      // per entry.
      for (int gender = VF_GENDER_MASCULINE; gender <= VF_GENDER_FEMININE; ++gender) {
        for (int number = VF_NUMBER_SINGULAR; number <= VF_NUMBER_PLURAL; ++number) {
          Keep(VfUserConcordWords(user_, language_, key.c_str(), 0, 0, gender, number,
                                  VF_DEGREE_POSITIVE),
               out);
        }
      }
    }
  }

 private:
  static void Keep(const char* form, std::vector<std::string>& out) {
    if (form && *form && std::string_view(form) != VF_NO_FORM) out.emplace_back(form);
  }

  const char* language_;
  bool open_ = false;
  intptr_t user_ = 0;
};

}  // namespace

std::vector<SweepWord> CollectSweepWords(std::string_view dictionary_text,
                                         const std::string& source,
                                         const std::string& data_root, std::string* error) {
  std::vector<SweepWord> words;
  // Keys and forms share one set, so a form equal to a key or to an earlier form is listed once,
  // labelled by whichever came first.
  std::set<std::string> seen;
  const auto entries = Entries(dictionary_text);
  if (entries.empty()) {
    if (error) *error = "the dictionary source holds no entry";
    return words;
  }
  for (const auto& [key, data] : entries) {
    if (seen.insert(key).second) words.push_back({key, "entry"});
  }
  // Without a data root only the keys are swept, and the source language is not checked.
  if (data_root.empty()) return words;
  const char* language = ConjugationLanguage(source);
  if (!language) {
    if (error) *error = "no conjugation data for the language " + source;
    // On these failures the collected keys are discarded and an empty list is returned.
    return {};
  }
  FormMaker maker(data_root, language);
  if (!maker.ok()) {
    if (error) *error = "the conjugation library does not open " + source + " in " + data_root;
    return {};
  }
  std::vector<std::string> forms;
  for (const auto& [key, data] : entries) {
    forms.clear();
    maker.FormsOf(key, FirstType(data), forms);
    for (std::string& form : forms) {
      if (seen.insert(form).second) words.push_back({std::move(form), "form of " + key});
    }
  }
  return words;
}

std::vector<SweepWord> EveryNth(const std::vector<SweepWord>& words, size_t step) {
  // A step of 0 or 1 keeps every word; otherwise indices 0, step, 2×step and so on are kept, so
  // ten words with step 3 give four.
  if (step <= 1) return words;
  std::vector<SweepWord> sample;
  for (size_t i = 0; i < words.size(); i += step) sample.push_back(words[i]);
  return sample;
}

bool IsVisibleText(std::string_view translation) {
  for (const char c : translation) {
    const auto u = static_cast<unsigned char>(c);
    // A translation made only of blanks or punctuation has neither and counts as a failure.
    if (platform::text::IsLetter(u) || (u >= '0' && u <= '9')) return true;
  }
  return false;
}

std::vector<SweepFailure> SweepTranslations(TranslationSession& session,
                                            const std::vector<SweepWord>& words) {
  std::vector<SweepFailure> failures;
  for (const SweepWord& word : words) {
    std::string translation = session.Translate(word.text);
    if (!IsVisibleText(translation)) failures.push_back({word, std::move(translation)});
  }
  return failures;
}

}  // namespace qob::tools
