// CTranslationUser: the lists of term databases, frequency term databases
// and translation memories the client chose.
//
// A list only records file names and whether the objects loaded from it are
// out of date; the loaders read the whole list again on their next use.
#include <algorithm>
#include <string>

#include "qob/translation_user.h"

namespace qob {
namespace {

// Appends `file` unless the list holds it (exact bytes). True when added.
bool AddName(std::vector<std::string>& files, std::string_view file) {
  if (std::find(files.begin(), files.end(), file) != files.end()) return false;
  files.emplace_back(file);
  return true;
}

}  // namespace

void CTranslationUser::AddTermDataBaseToList(std::string_view file) {
  if (busy_ || !AddName(TermDataBaseFiles, file)) return;
  TermDataBasesChanged = true;
  TermDataBases.clear();
}

void CTranslationUser::AddFrecTermDataBaseToList(std::string_view file) {
  if (busy_ || !AddName(FrecTermDataBaseFiles, file)) return;
  FrecTermDataBasesChanged = true;
  FrecTermDataBases.clear();
}

void CTranslationUser::AddTmtToList(std::string_view file) {
  if (busy_ || !AddName(TmtFiles, file)) return;
  TmtChanged = true;
  if (main_tmt_list_) main_tmt_list_->DetachParts(true);
  ReleaseTranslationMemories();
}

void CTranslationUser::ReleaseTranslationMemories() {
  // The memories' data dictionaries are parts of MainTmtList: let go of
  // them before the memories close them, so that MainTmtList never holds
  // a closed handle (which the storage library may give to another
  // dictionary later).
  if (!TranslationMemories.empty() && main_tmt_list_) main_tmt_list_->DetachParts(true);
  TranslationMemories.clear();
}

void CTranslationUser::ClearTermDataBaseList() {
  if (busy_) return;
  TermDataBaseFiles.clear();
  TermDataBases.clear();
  TermDataBasesChanged = false;
}

void CTranslationUser::ClearFrecTermDataBaseList() {
  if (busy_) return;
  FrecTermDataBaseFiles.clear();
  FrecTermDataBases.clear();
  FrecTermDataBasesChanged = false;
}

void CTranslationUser::ClearTmtList() {
  if (busy_) return;
  TmtFiles.clear();
  ReleaseTranslationMemories();
  TmtChanged = false;
}

}  // namespace qob
