// Runs arbitrary stage lists over arbitrary word lists: the interpreter, the
// runners (bracketing, copies and take-over of the sentence, signatures),
// the generic stages and the counting of recorded words in a work
// dictionary whose entries hold arbitrary data. Any crash, leak or hang is
// a finding, and so is a run that leaves boundary words behind or empties
// the sentence. Fewer words is allowed: the name and phrase stages merge a
// run of words into one.
//
// Input: one byte n, then n stage codes (one byte each), then the sentence:
// words separated by blanks, "text/TYPE" giving a word its type; a line
// feed ends the sentence and the rest is a text recorded twice in the
// user's scan list after being stored there with the rest as its data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qob/stages/step.h"
#include "qob/stages/translation.h"
#include "qob/translation_user.h"

namespace {

class FuzzMode : public qob::CTranslation {
 public:
  FuzzMode(qob::CTranslationUser* user, qob::COracion* sentence, std::vector<uint16_t> codes)
      : CTranslation(user, sentence, user->ScanList()), codes_(std::move(codes)) {}
  void FillStageList() override {
    FillFrom(Preparation::kNone, {});
    StageList.insert(StageList.end(), codes_.begin(), codes_.end());
  }

 private:
  std::vector<uint16_t> codes_;
};

class Recorder : public qob::CStepInSentence {
 public:
  Recorder(qob::COracion* s, qob::CHugeDic* d) : CStepInSentence(nullptr, s), d_(d) {}
  qob::CHugeDic* RecordDictionary() const override { return d_; }

 private:
  qob::CHugeDic* d_;
};

void AddWords(qob::COracion& s, std::string_view text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(start, end - start);
    start = end + 1;
    auto word = std::make_unique<qob::CWord>();
    const size_t slash = token.find('/');
    word->Text = std::string(token.substr(0, slash));
    if (slash != std::string_view::npos) word->Type = std::string(token.substr(slash + 1));
    word->TokenClass = token.empty() ? 0 : 24;
    word->CaseClass = token.empty() ? 3 : static_cast<unsigned char>(token[0]) % 4;
    s.Words.AddTail(std::move(word));
  }
}

// One user for the whole run; destroyed (its folder removed) at exit.
qob::CTranslationUser& User() {
  static qob::CTranslationUser user(std::make_shared<qob::CTranslationData>("Es", "En", ""));
  return user;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t n = std::min<size_t>(data[0], size - 1);
  std::vector<uint16_t> codes(data + 1, data + 1 + n);
  std::string_view rest(reinterpret_cast<const char*>(data + 1 + n), size - 1 - n);
  const size_t line = rest.find('\n');
  std::string_view sentence_text = rest.substr(0, line);
  std::string_view record =
      line == std::string_view::npos ? std::string_view() : rest.substr(line + 1);

  qob::CTranslationUser& user = User();
  user.ClearUserData();
  user.SetUserSentence(sentence_text);
  qob::COracion* s = user.Sentence();
  AddWords(*s, sentence_text);
  const size_t words = s->Words.Count();
  {
    FuzzMode mode(&user, s, codes);
    mode.Translate();
  }
  // No runner may leave boundary words behind or lose the whole sentence.
  if (s->Words.Count() > words || (words > 0 && s->Words.Count() == 0)) std::abort();

  if (!record.empty() && record.size() < 1000) {
    qob::CHugeDic* scan = user.ScanList();
    const std::string key(record.substr(0, record.find('\0')));
    if (!key.empty()) scan->AddEntry(key, std::string(record.substr(0, record.find('\0'))));
    Recorder r(s, scan);
    r.RecordWord(record, true, true, true);
    r.RecordWord(record, false, false, true);
  }
  if (user.ScanCount() > 2000) user.RecreateScanList();
  return 0;
}
