#include "qob_translate/session.h"

#include <vector>

#include "qob_translate/sentences.h"

#include "platform/modules/locator.h"
#include "platform/modules/modules.h"
#include "platform/text/case_table.h"
#include "qob/engine_binding.h"

namespace qob::tools {
namespace {

// The pair and user values the engine gives for "none".
constexpr intptr_t kNoPair = -1;

bool IsLetter(char c) { return platform::text::IsLetter(static_cast<unsigned char>(c)); }

}  // namespace

bool ParsePairName(std::string_view text, std::string& source, std::string& target) {
  if (text.size() != 5) return false;
  const char separator = text[2];
  if (separator != '2' && separator != '-' && separator != '_' && separator != ':') return false;
  for (size_t i : {0, 1, 3, 4}) {
    if (!IsLetter(text[i])) return false;
  }
  source = std::string(text.substr(0, 2));
  target = std::string(text.substr(3, 2));
  return true;
}

// The loaded engine and its exports. A session calls these; without one of
// them it does not open.
struct TranslationSession::Exports : qob::EngineBinding {
  platform::modules::Module module;

  // True when every export a session calls was found; else `missing` names
  // the first one that was not.
  bool BindAll(std::string* missing) {
    return qob::BindEngine(
        module, this,
        {"QobSetDataPath", "QobOpenTranslationByLanguageName", "QobCloseTranslate", "QobOpenUser",
         "QobCloseUser", "QobSetUserSentence", "QobTranslateUserSentence", "QobGetUserSentence",
         "QobSetUserBeginNFMark", "QobSetUserEndNFMark", "QobSetUserBeginNTMark",
         "QobSetUserEndNTMark", "QobSetUserEspecialities", "QobUserSetMeanings",
         "QobGetUserNotFoundWordList"},
        missing);
  }
};

TranslationSession::TranslationSession() : exports_(std::make_unique<Exports>()) {}

TranslationSession::~TranslationSession() {
  if (user_ != 0) exports_->QobCloseUser(user_);
  if (pair_ != kNoPair && pair_ != 0) exports_->QobCloseTranslate(pair_);
}

std::unique_ptr<TranslationSession> TranslationSession::Open(const std::string& data_root,
                                                             const std::string& source,
                                                             const std::string& target,
                                                             std::string* error) {
  std::string ignored;
  std::string& why = error ? *error : ignored;
  std::unique_ptr<TranslationSession> session(new TranslationSession());
  Exports& e = *session->exports_;
  // The engine beside this program (or where the installation's folders
  // say), never from the current folder or the dynamic loader's search.
  const std::string engine =
      platform::modules::LocateModuleBeside("Qob", platform::modules::ProgramFolder());
  if (!engine.empty()) e.module = platform::modules::Module::LoadFile(engine);
  if (!e.module.IsLoaded()) {
    why = "cannot load the engine library " + platform::modules::ModuleFileName("Qob");
    return nullptr;
  }
  std::string missing;
  if (!e.BindAll(&missing)) {
    why = "the engine library " + e.module.Path() + " has no export " + missing;
    return nullptr;
  }
  e.QobSetDataPath(data_root.c_str());
  session->ordinal_dots_ = source == "De" || source == "de";
  session->pair_ = e.QobOpenTranslationByLanguageName(source.c_str(), target.c_str());
  if (session->pair_ == kNoPair || session->pair_ == 0) {
    why = "cannot open the pair " + source + "2" + target + " with the data in " + data_root;
    // Without the word reduction library no pair opens: say so.
    const std::string engine_folder = e.module.Path().substr(0, e.module.Path().rfind('/'));
    if (platform::modules::LocateModuleBeside("Stemora", engine_folder).empty())
      why += ": the word reduction library " + platform::modules::ModuleFileName("Stemora") +
             " is not beside " + e.module.Path();
    return nullptr;
  }
  session->user_ = e.QobOpenUser(session->pair_);
  if (session->user_ == 0) {
    why = "cannot open a user on the pair " + source + "2" + target;
    return nullptr;
  }
  // The driver translates text as people write it: brackets there are the
  // reader's text, to be translated, not the marks of a span to leave
  // untranslated (the engine's default marks).
  e.QobSetUserBeginNTMark(session->user_, "");
  e.QobSetUserEndNTMark(session->user_, "");
  return session;
}

std::string TranslationSession::Translate(std::string_view text) {
  std::string out;
  not_found_.clear();
  const std::vector<std::string_view> pieces = SplitSentences(text, ordinal_dots_);
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The blanks after a sentence stay between the translations; the last
    // sentence goes to the engine as it stands.
    std::string_view piece = pieces[i];
    size_t end = piece.size();
    if (i + 1 < pieces.size()) {
      while (end > 0 && (piece[end - 1] == ' ' || piece[end - 1] == '\t')) --end;
    }
    out += TranslateSentence(piece.substr(0, end));
    out += piece.substr(end);
    const char* words = exports_->QobGetUserNotFoundWordList(user_);
    if (words && *words) {
      if (!not_found_.empty()) not_found_ += ';';
      not_found_ += words;
    }
  }
  return out;
}

std::string TranslationSession::TranslateSentence(std::string_view sentence) {
  const std::string text(sentence);
  exports_->QobSetUserSentence(user_, text.c_str(), 0);
  // A new sentence clears the meanings; they hold for every sentence here.
  if (!meanings_.empty()) exports_->QobUserSetMeanings(user_, meanings_.c_str());
  exports_->QobTranslateUserSentence(user_, 0);
  const char* translated = exports_->QobGetUserSentence(user_);
  return translated ? translated : "";
}

void TranslationSession::SetNotFoundMarks(std::string_view begin, std::string_view end) {
  exports_->QobSetUserBeginNFMark(user_, std::string(begin).c_str());
  exports_->QobSetUserEndNFMark(user_, std::string(end).c_str());
}

void TranslationSession::SetSpecialities(std::string_view specialities) {
  exports_->QobSetUserEspecialities(user_, std::string(specialities).c_str());
}

void TranslationSession::SetMeanings(std::string_view meanings) { meanings_ = meanings; }

std::string TranslationSession::NotFoundWords() const { return not_found_; }

}  // namespace qob::tools
