#include "compounds.h"

#include <memory>
#include <vector>

#include "categories.h"
#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/text_utils.h"

namespace stemora {
namespace {

// The conjugation library's dictionary of German separable verbs: the verb,
// then "." + its prefix.
constexpr int kSeparableVerbDictionary = 14;

// The longest word the compound split takes on. The split analyses every
// stretch of the word at every place where a part may start, so its cost
// grows with the cube of the length; German compounds stay well below this,
// and a longer token (an address, a run of letters) is not worth seconds.
constexpr size_t kMaxCompoundLength = 64;

// A part handle: the part analysed against the word's root dictionary, read
// in the same format.
std::unique_ptr<CHandleData> PartHandle(const CHandleData& handle, std::string word) {
  auto part = std::make_unique<CHandleData>(handle.RootDictionary, handle.Slot, std::move(word));
  part->DwFormat = handle.DwFormat;
  part->CompoundPart = true;
  return part;
}

// Analyses `text` afresh in `part`.
bool AnalysePartAs(ReductionContext& context, CHandleData& part, const std::string& text) {
  part.Types.clear();
  part.Word = text;
  return AnalyseCompoundPart(context, part);
}

// True when a reading of `part` is a verb form other than `text` itself: a
// lower-case part inside a word is not taken for an inflected verb.
bool HasInflectedVerbReading(const CHandleData& part, const std::string& text) {
  for (const CType& type : part.Types) {
    const bool verb = InCategoryList(kVaCategories, type.Type) ||
                      InCategoryList(kVerbCategories, type.Type) ||
                      InCategoryList(kBeCategories, type.Type);
    if (verb && type.Root != text) return true;
  }
  return false;
}

}  // namespace

// The "zu" form of a separable verb: "anzufangen" is "anfangen" with "zu"
// after its prefix "an". The prefix may hold a "zu" of its own and the verb
// may start with one ("zurückzugeben", "zuzumachen"), so every "zu" of the
// word is tried as the inserted one; only one whose prefix is the verb's
// listed prefix counts.
bool AddGermanZuForm(ReductionContext& context, CHandleData& handle) {
  // A verb's zu form is a word of everyday length; a longer token would
  // cost a look-up at every "zu" it holds.
  if (handle.Word.size() > kMaxCompoundLength) return false;
  if (handle.Word.find("zu") == std::string::npos) return false;
  qob::CHugeDic* separable =
      context.conjugator.GetDictionary(handle.Language().c_str(), kSeparableVerbDictionary);
  if (separable == nullptr) return false;
  for (size_t zu = handle.Word.find("zu", 1); zu != std::string::npos;
       zu = handle.Word.find("zu", zu + 1)) {
    const std::string prefix = handle.Word.substr(0, zu);
    const std::string verb = prefix + handle.Word.substr(zu + 2);
    std::string data;
    if (separable->Lookup(verb, data) == 1 && data == "." + prefix) {
      handle.Add(verb, "VV");
      return true;
    }
  }
  return false;
}

bool IsFirstUpper(std::string_view text) {
  if (text.empty()) return true;
  const auto first = static_cast<unsigned char>(text[0]);
  return platform::text::ToUpper(first) == first;
}

void CapitalizeFirst(std::string& text) { qob::CapitalizeFirst(text); }

void LowerFirst(std::string& text) {
  if (!text.empty()) {
    text[0] = static_cast<char>(platform::text::ToLower(static_cast<unsigned char>(text[0])));
  }
}

bool AnalyseCompoundPart(ReductionContext& context, CHandleData& part) {
  if (AnalyseWord(context, part) == 0) return false;
  for (const CType& type : part.Types) {
    if (InCategoryList(kNounCategories, type.Type) ||
        InCategoryList(kAdjectiveCategories, type.Type) ||
        InCategoryList(kAiCategories, type.Type) || InCategoryList(kVerbCategories, type.Type)) {
      return true;
    }
  }
  return false;
}

bool FindCompoundHead(ReductionContext& context, const CHandleData& handle, std::string_view rest,
                      size_t max_length, bool second_pass, CompoundHead& head) {
  head = CompoundHead();
  std::string x(rest.substr(0, max_length));
  // Whether a part that is the whole rest must keep the case of the
  // word's first letter.
  bool whole_lower = false;
  bool upper_start = false;
  if (x.size() == rest.size()) {
    upper_start = IsFirstUpper(handle.Word);
    whole_lower = !upper_start;
  }
  while (!x.empty()) {
    if (x == "s") {  // a linking "s"
      head.length = 1;
      head.form.assign(1, 's');
      return true;
    }
    if (x.size() > 1) {
      auto part = PartHandle(handle, x);
      std::string y = x;
      if (!IsFirstUpper(y)) CapitalizeFirst(y);
      if (AnalysePartAs(context, *part, y)) {
        head.length = y.size();
        head.form = y;
        head.type = "SS";
        return true;
      }
      if (!upper_start) {
        LowerFirst(y);
        if (AnalysePartAs(context, *part, y)) {
          if (whole_lower || !HasInflectedVerbReading(*part, y)) {
            head.length = y.size();
            head.form = y;
            return true;
          }
          part->Types.clear();
        }
        if (second_pass) {
          const std::string joined = y + (!y.empty() && y.back() == 'e' ? "n" : "en");
          if (AnalysePartAs(context, *part, joined)) {
            head.length = x.size();
            head.form = joined;
            head.type = part->Types.front().Type;
            return true;
          }
        }
      }
    }
    x.pop_back();
    whole_lower = false;
    upper_start = false;
  }
  head.length = 0;
  return false;
}

int SplitGermanCompound(ReductionContext& context, CHandleData& handle) {
  if (handle.Slot != kGermanSlot) return 0;
  if (handle.Word.size() > kMaxCompoundLength) return 0;

  const std::string& word = handle.Word;
  std::vector<std::string> parts;
  std::vector<std::string> forms;
  std::string rest = word;
  size_t max_length = rest.size();
  bool second_pass = false;
  // Tails of the word that no sequence of parts covers in this pass. The
  // search at a tail depends on nothing else, so a failed tail is not
  // searched again: the split stays polynomial in the word's length.
  std::vector<bool> failed(word.size() + 1, false);
  std::string type = "SS";
  for (;;) {
    CompoundHead head;
    const bool found = FindCompoundHead(context, handle, rest, max_length, second_pass, head);
    if (found && head.length >= rest.size()) {
      parts.push_back(rest);
      forms.push_back(head.form);
      type = head.type;
      break;
    }
    if (found && !failed[word.size() - rest.size() + head.length]) {
      parts.push_back(rest.substr(0, head.length));
      forms.push_back(head.form);
      rest.erase(0, head.length);
      max_length = rest.size();
      continue;
    }
    if (found) {  // the rest after this part is known to fail: a shorter part
      max_length = head.length - 1;
      continue;
    }
    failed[word.size() - rest.size()] = true;
    if (!parts.empty()) {  // backtrack: the last part shorter
      const std::string last = parts.back();
      parts.pop_back();
      forms.pop_back();
      rest = last + rest;
      max_length = last.size() - 1;
      continue;
    }
    if (second_pass) return 0;
    rest = word;
    max_length = rest.size();
    second_pass = true;
    failed.assign(word.size() + 1, false);
  }

  if (parts.size() < 2 || forms.front() == "s" || forms.back() == "s") return 0;
  std::string root = forms.front();
  CapitalizeFirst(root);
  for (size_t i = 1; i < forms.size(); ++i) {
    if (forms[i].size() < 2) continue;  // the linking "s"
    std::string part = forms[i];
    CapitalizeFirst(part);
    root += "|" + part;
  }
  handle.Add(root, type);
  return 1;
}

}  // namespace stemora
