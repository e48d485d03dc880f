// CTranslationUser: loading the term databases and translation memories of
// its lists, and the rule generation over a translation-memory text.
#include <string>

#include "qob/stages/translation_modes.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// Loads every non-empty name of `files` into `loaded` (emptied first) until
// the first failure; a failed object is dropped. `on_loaded` sees each
// object that joins.
template <class T, class OnLoaded>
void LoadList(const std::vector<std::string>& files, std::vector<std::unique_ptr<T>>& loaded,
              OnLoaded on_loaded) {
  for (const std::string& file : files) {
    if (file.empty()) continue;
    auto object = std::make_unique<T>();
    if (!object->Load(file)) return;
    on_loaded(*object);
    loaded.push_back(std::move(object));
  }
}

}  // namespace

void CTranslationUser::LoadTermDataBases() {
  if (!TermDataBasesChanged) return;
  TermDataBases.clear();
  TermDataBasesChanged = false;
  LoadList(TermDataBaseFiles, TermDataBases, [](CTermDataBase&) {});
}

void CTranslationUser::LoadFrecTermDataBases() {
  if (!FrecTermDataBasesChanged) return;
  FrecTermDataBases.clear();
  FrecTermDataBasesChanged = false;
  LoadList(FrecTermDataBaseFiles, FrecTermDataBases, [](CTermDataBase&) {});
}

void CTranslationUser::LoadTranslationMemories() {
  if (!TmtChanged) return;
  ReleaseTranslationMemories();
  TmtChanged = false;
  LoadList(TmtFiles, TranslationMemories, [this](CTransMemoryTool& memory) {
    // Kept: the memory closes its own handle.
    if (main_tmt_list_) main_tmt_list_->AttachUserHandle(memory.DataDictionary.MainHandle, true);
  });
}

const std::vector<std::unique_ptr<CTermDataBase>>& CTranslationUser::GetFrecTermDataBases() {
  LoadFrecTermDataBases();
  return FrecTermDataBases;
}

void CTranslationUser::GenerateComodinInTMT(std::string_view text, std::string_view name) {
  if (busy_) return;
  TmtSources.clear();
  TmtTargets.clear();
  // Such text carries the not-translate marks or markup.
  if (text.find_first_of("[<]>") != std::string_view::npos) return;
  if (!SetUserSentence(text) || !sentence_) return;
  BusyScope busy(*this);
  CGenerateComodinInTMT mode(this, sentence_.get(), scan_list_.get());
  mode.SetModeText(std::string(name));
  mode.Translate();
}

}  // namespace qob
