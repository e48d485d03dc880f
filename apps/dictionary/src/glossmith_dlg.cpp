/*
 * Edits a dictionary entry. It walks the engine's dictionary through a table of function pointers
 * that is bound once per opening, turns the current entry into type groups, and lets the user add,
 * change or delete groups through an assistant. It writes the groups back as an entry text. Moves,
 * word changes and closing first pass through SaveIfChanged, so modified_ and read_only_ decide
 * whether a save is offered. The view is optional: without one, messages get a silent answer and
 * display updates are skipped. OnInitDialog must run first, because it binds the engine and loads
 * the short type names and specialities.
 */
#include "glossmith/glossmith_dlg.h"

#include "glossmith/entry_conversions.h"
#include "glossmith/filter_dic.h"
#include "platform/component/bstr.h"
#include "platform/system/pump.h"
#include "platform/ui/message_box.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/types/word_type_set.h"
#include "qob/types/word_types.h"

namespace glossmith {
namespace {

using platform::component::Bstr;
namespace ui = platform::ui;

// Characters a searched or stored word may not hold (Windows-1252: the
// inverted marks and the angle quotes are single bytes).
constexpr std::string_view kForbidden = "\"\xA1!@#$%^*()_={}[]<>;\xBF:\xAB\xBB";

// The block's "%s" texts take the word as text, never as a format.
std::string WithWord(std::string text, const std::string& word) {
  // Only the first "%s" is replaced, and text without one comes back unchanged; for example "Save
  // %s?" with "door" gives "Save door?".
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, word);
  return text;
}

// Adapts the flush step to a plain function over the untyped dictionary pointer; the pointer is
// cast to a CHugeDic.
int FlushHugeDic(void* dictionary) { return static_cast<qob::CHugeDic*>(dictionary)->Flush(); }

}  // namespace

// An empty word passes, and any forbidden character fails it. Only the first apostrophe is judged:
// with a character after it, that character must be 's' ("cat's"); as the last character it must
// follow an 's' ("cats'"). A lone "'" fails.
bool IsValidWord(std::string_view word) {
  if (word.empty()) return true;
  if (word.find_first_of(kForbidden) != std::string_view::npos) return false;
  const size_t apostrophe = word.find('\'');
  if (apostrophe == std::string_view::npos) return true;
  if (apostrophe + 1 < word.size()) return word[apostrophe + 1] == 's';
  return apostrophe > 0 && word[apostrophe - 1] == 's';
}

// binder_ and flush_ are stored as callables so they can be replaced; by default they bind the
// real engine and flush a CHugeDic.
CGlossmithDlg::CGlossmithDlg(intptr_t h_qob, int offset, intptr_t parent)
    : h_qob_(h_qob),
      offset_(offset),
      parent_(parent),
      binder_([](lingoport::IVlmApplication* app) { return BindEngine(app); }),
      flush_(FlushHugeDic) {}

// Passes window id 0 under the status name, which drops the record OnInitDialog made.
CGlossmithDlg::~CGlossmithDlg() {
  if (application_ && !status_name_.empty())
    application_->SetDialogStatus(Bstr::FromAnsi(status_name_).Get(), 0);
}

// Ids are relative to offset_, so one id set serves the dialog's block; with no catalogue, every
// text is empty.
std::string CGlossmithDlg::Text(int id) const {
  if (!catalogue_) return {};
  return std::string(catalogue_->String(static_cast<uint32_t>(offset_ + id)));
}

// Without a view, the answer is SilentAnswer(flags), so a yes/no question still gets a definite
// reply.
int CGlossmithDlg::Message(int id, unsigned flags, const std::string& word) {
  if (!view_) return ui::SilentAnswer(flags);
  return view_->ShowMessage(WithWord(Text(id), word), flags);
}

// An unbound getter and a null result both give an empty string, so callers compare without
// checks.
std::string CGlossmithDlg::EngineText(const char* (*get)(intptr_t)) const {
  if (!get) return {};
  const char* text = get(h_qob_);
  return text ? std::string(text) : std::string();
}

void CGlossmithDlg::UpdateToControls() {
  if (!view_) return;
  view_->SetWord(word_);
  view_->SetMessageLine(message_line_);
}

void CGlossmithDlg::UpdateFromControls() {
  if (view_) word_ = view_->GetWord();
}

void CGlossmithDlg::OnInitDialog(IGlossmithView* view) {
  view_ = view;
  // Consecutive catalogue ids give one short name per simple type; DescribeLine indexes this
  // vector by type_index.
  for (int k = 0; k < qob::kSimpleTypeCount; ++k) short_type_names_.push_back(Text(kStrShortTypeNames + k));
  // Binding happens once; OnDestroy clears bound_, so a reopened dialog binds again.
  if (!bound_) {
    engine_ = binder_(application_);
    bound_ = true;
  }
  LoadSpecialities();
  // A start word set before opening is searched at once; otherwise the dictionary's first entry is
  // shown.
  if (!word_.empty()) {
    UpdateToControls();
    OnFind();
  } else {
    if (engine_.table.dic_first) engine_.table.dic_first(h_qob_);
    ShowCurrentEntry();
  }
  // A window id of 0 would remove the entry rather than record one.
  if (application_ && !status_name_.empty() && view_ && view_->WindowId() != 0)
    application_->SetDialogStatus(Bstr::FromAnsi(status_name_).Get(), view_->WindowId());
}

void CGlossmithDlg::OnDestroy() {
  engine_ = EngineBinding();
  bound_ = false;
  if (application_) application_->ShowHelpTopic(0, nullptr, nullptr, -1, 0);
}

void CGlossmithDlg::LoadSpecialities() {
  // Index 0 is empty, so position n of specialities_ matches speciality number n from the options
  // object.
  specialities_.assign(1, std::string());
  if (!application_) return;
  // The options object numbers its specialities from 1; the first empty
  // identifier ends the list (bounded, so a server that never ends it
  // cannot hold the dialog).
  for (int32_t n = 1; n < 10000; ++n) {
    Bstr name, id;
    // A failing call ends the list just as an empty identifier does.
    if (application_->GetSpecInfo(n, name.Put(), id.Put()) < 0) break;
    std::string identifier = platform::component::BstrToAnsi(id.Get());
    if (identifier.empty()) break;
    specialities_.push_back(std::move(identifier));
  }
}

// Offers pending changes first, then reads the word, types and entry text at the engine's
// position. An entry LoadEntry cannot parse is shown read-only through LoadFallback, so it cannot
// be saved over. modified_ is cleared last because loading is not an edit.
void CGlossmithDlg::ShowCurrentEntry() {
  SaveIfChanged();
  word_ = EngineText(engine_.table.dic_get_word);
  const std::string types = EngineText(engine_.table.dic_get_type);
  const std::string entry = EngineText(engine_.table.dic_get_trans);
  message_line_.clear();
  // Shows the new word and clears the old message before parsing; the second update adds the
  // read-only message when there is one.
  UpdateToControls();
  if (!LoadEntry(entry, types, word_, specialities_, &groups_)) {
    read_only_ = true;
    message_line_ = Text(kStrReadOnly);
    LoadFallback(entry, word_, &groups_);
  } else {
    read_only_ = false;
  }
  FillMeaningList(-1);
  modified_ = false;
  UpdateToControls();
}

// An invalid typed word stops with a message. A word the engine finds is shown as usual; a missing
// word leaves an empty, editable group list under it, so a new entry can be built.
void CGlossmithDlg::OnFind() {
  UpdateFromControls();
  if (!ValidateWord(word_)) return;
  if (engine_.table.dic_find && engine_.table.dic_find(h_qob_, word_.c_str())) {
    ShowCurrentEntry();
    return;
  }
  // ShowCurrentEntry, which would offer pending changes, is skipped here, so they are offered
  // directly.
  SaveIfChanged();
  read_only_ = false;
  message_line_ = Text(kStrWordNotFound);
  ClearGroups();
  FillMeaningList(-1);
  UpdateToControls();
}

void CGlossmithDlg::OnFirst() {
  SaveIfChanged();
  if (engine_.table.dic_first) engine_.table.dic_first(h_qob_);
  ShowCurrentEntry();
}

void CGlossmithDlg::OnLast() {
  SaveIfChanged();
  if (engine_.table.dic_last) engine_.table.dic_last(h_qob_);
  ShowCurrentEntry();
}

// Moves one entry at a time until the filter accepts one, the engine cannot move, or Escape is
// held. Each skipped word goes to the message line as progress. With no step function bound, the
// current entry is shown at once.
void CGlossmithDlg::OnStep(bool forward) {
  SaveIfChanged();
  const auto step = forward ? engine_.table.dic_next : engine_.table.dic_previous;
  while (step && step(h_qob_)) {
    // The view's pump hook dispatches what is waiting, dropping left
    // clicks so that no other command starts while the walk runs.
    platform::system::PumpMessages();
    std::string word;
    if (FilterAccepts(&word)) break;
    if (view_ && view_->EscapeDown()) break;
    message_line_ = word;
    if (view_) view_->SetMessageLine(message_line_);
  }
  ShowCurrentEntry();
}

// word is filled even on refusal so the caller can display it. An empty criterion matches
// everything: begins "ho" with ends "" accepts both "house" and "hot".
bool CGlossmithDlg::FilterAccepts(std::string* word) {
  *word = EngineText(engine_.table.dic_get_word);
  if (!begins_with_.empty() && !word->starts_with(begins_with_)) return false;
  if (!ends_with_.empty() && !word->ends_with(ends_with_)) return false;
  if (!filter_type_code_.empty() &&
      !qob::WordTypeIncludes(EngineText(engine_.table.dic_get_type), filter_type_code_))
    return false;
  return true;
}

void CGlossmithDlg::OnFilter() {
  if (!view_) return;
  // The panel starts from the current filter; only a confirmed panel replaces it.
  CFilterDic panel(begins_with_, ends_with_, filter_type_index_);
  if (view_->RunFilterPanel(panel)) SetFilter(panel.begins(), panel.ends(), panel.type_index());
}

void CGlossmithDlg::SetFilter(std::string begins, std::string ends, int type_index) {
  begins_with_ = std::move(begins);
  ends_with_ = std::move(ends);
  filter_type_index_ = type_index;
  // An empty code turns the type test off in FilterAccepts.
  filter_type_code_ = std::string(FilterTypeCode(type_index));
}

// Returns true when there is nothing to flush (no getter or no dictionary); otherwise the flush
// must return exactly 1.
bool CGlossmithDlg::Flush() {
  if (!engine_.table.get_word_dict) return true;
  void* dictionary = engine_.table.get_word_dict(h_qob_);
  return !dictionary || flush_(dictionary) == 1;
}

// Deletion is allowed only in a user dictionary and only after a yes. The word is found again
// before delete_item, so the engine's position is on it.
void CGlossmithDlg::OnDeleteEntry() {
  UpdateFromControls();
  if (!engine_.table.dic_is_user || !engine_.table.dic_is_user(h_qob_)) {
    Message(kStrGeneralOnly, ui::kMbOk, word_);
    return;
  }
  if (Message(kStrAskDelete, ui::kMbYesNo | ui::kMbIconQuestion, word_) != ui::kIdYes) return;
  if (!engine_.table.dic_find || !engine_.table.dic_find(h_qob_, word_.c_str())) {
    Message(kStrNotInDictionary, ui::kMbOk);
    return;
  }
  const std::string word = word_;
  // A delete the file never received is no delete: say so.
  if (engine_.table.delete_item && engine_.table.delete_item(h_qob_, word.c_str()) && !Flush())
    Message(kStrCannotSave, ui::kMbOk);
  // If the engine's current word still equals the deleted one, the word remains in the general
  // dictionary.
  if (EngineText(engine_.table.dic_get_word) == word) Message(kStrStillGeneral, ui::kMbOk, word);
  ShowCurrentEntry();
}

void CGlossmithDlg::OnDeleteGroup() {
  if (read_only_) {
    Message(kStrReadOnly, ui::kMbOk);
    return;
  }
  const int selection = view_ ? view_->GetSelection() : -1;
  if (selection < 0 || selection >= static_cast<int>(groups_.size())) return;
  modified_ = true;
  groups_.erase(groups_.begin() + selection);
  // The predecessor of the removed group is selected, or the first line when the first was
  // removed: selection 2 gives 1, and 0 gives 0.
  FillMeaningList(selection > 0 ? selection - 1 : 0);
}

void CGlossmithDlg::OnAddGroup() {
  if (read_only_) {
    Message(kStrReadOnly, ui::kMbOk);
    return;
  }
  edited_group_ = std::make_unique<CWordTrad>();
  // -1 marks a new group: no group is excluded from the type mask, and AssistantDone appends the
  // result.
  edited_index_ = excluded_group_ = -1;
  StartAssistant();
}

void CGlossmithDlg::OnChangeGroup() {
  if (read_only_) {
    Message(kStrReadOnly, ui::kMbOk);
    return;
  }
  const int selection = view_ ? view_->GetSelection() : -1;
  if (selection < 0 || selection >= static_cast<int>(groups_.size())) return;
  // The assistant works on a copy, so cancelling leaves groups_ untouched; the edited group's
  // index is excluded when the mask is built.
  edited_index_ = excluded_group_ = selection;
  edited_group_ = std::make_unique<CWordTrad>();
  groups_[selection].CopyTo(*edited_group_);
  StartAssistant();
}

// The type list is built in group order, so `excluded` indexes the same group inside
// qob::AllowedTypeMask.
uint32_t CGlossmithDlg::AllowedTypeMask(int excluded) const {
  std::vector<int> types;
  types.reserve(groups_.size());
  for (const CWordTrad& group : groups_) types.push_back(group.type_index);
  return qob::AllowedTypeMask(types, excluded);
}

void CGlossmithDlg::StartAssistant() {
  UpdateFromControls();
  edited_group_->headword = word_;
  const uint32_t mask = AllowedTypeMask(excluded_group_);
  // A zero mask leaves no type to choose, so the assistant does not open.
  if (mask == 0) {
    Message(kStrNoMoreTypes, ui::kMbOk);
    edited_group_.reset();
    return;
  }
  edited_group_->allowed_types = mask;
  edited_group_->source_language = source_language_;
  edited_group_->target_language = target_language_;
  // Mode 1 adds a group and mode 2 replaces one. The dialog stays disabled while the assistant
  // runs; if the view cannot start it, the dialog is re-enabled and the working group dropped.
  assistant_mode_ = edited_index_ == -1 ? 1 : 2;
  if (view_) view_->EnableDialog(false);
  if (!view_ || !view_->StartAssistant(*edited_group_)) {
    if (view_) view_->EnableDialog(true);
    edited_group_.reset();
  }
}

// Result 1 commits: a new group moves to the end, and an edited group is copied back over its
// index if that index still exists. The list then selects that group, so with three groups an
// added one selects index 3. Any other result discards the copy.
void CGlossmithDlg::AssistantDone(int result) {
  if (result == 1 && edited_group_) {
    modified_ = true;
    if (assistant_mode_ == 1) {
      groups_.push_back(std::move(*edited_group_));
    } else if (excluded_group_ >= 0 && excluded_group_ < static_cast<int>(groups_.size())) {
      edited_group_->CopyTo(groups_[excluded_group_]);
    }
    FillMeaningList(assistant_mode_ == 1 ? static_cast<int>(groups_.size()) - 1 : edited_index_);
  }
  edited_group_.reset();
  if (view_) {
    view_->EndAssistant();
    view_->EnableDialog(true);
  }
}

void CGlossmithDlg::OnWordChanged() {
  if (!modified_ || read_only_) return;
  // The changed groups are offered for saving before they go, as a move
  // offers them; whatever the answer, they belong to the old word.
  SaveIfChanged();
  ClearGroups();
  FillMeaningList(-1);
  modified_ = false;
}

void CGlossmithDlg::OnClose() {
  SaveIfChanged();
  ClearGroups();
}

// Asks before writing. modified_ stays set after a no or a failed write, so the next move asks
// again. The first group's headword names the entry, and an empty list or headword stops with a
// message.
void CGlossmithDlg::SaveIfChanged() {
  UpdateFromControls();
  if (!modified_ || read_only_) return;
  const std::string headword = groups_.empty() ? std::string() : groups_.front().headword;
  if (headword.empty()) {
    Message(kStrNoWord, ui::kMbOk);
    return;
  }
  if (!ValidateWord(word_)) return;
  if (Message(kStrAskSave, ui::kMbYesNo | ui::kMbIconQuestion, headword) != ui::kIdYes) return;
  if (SaveEntry())
    modified_ = false;
  else
    Message(kStrCannotSave, ui::kMbOk);
}

// A false result from BuildEntryTexts stops before anything reaches the engine. A save counts only
// if the insert succeeds and the file flushes.
bool CGlossmithDlg::SaveEntry() {
  std::string entry, types;
  if (!BuildEntryTexts(groups_, specialities_, &entry, &types)) return false;
  UpdateToControls();
  if (!engine_.table.insert_item) return false;
  const std::string& headword = groups_.front().headword;
  if (!engine_.table.insert_item(h_qob_, headword.c_str(), types.c_str(), entry.c_str())) return false;
  return Flush();
}

bool CGlossmithDlg::ValidateWord(const std::string& word) {
  if (IsValidWord(word)) return true;
  Message(kStrInvalidWord, ui::kMbOk);
  return false;
}

// Writes one line per group in group order, so a list index is a groups_ index.
void CGlossmithDlg::FillMeaningList(int selection) {
  if (!view_) return;
  std::vector<std::string> lines;
  lines.reserve(groups_.size());
  for (const CWordTrad& group : groups_) lines.push_back(group.DescribeLine(short_type_names_));
  view_->FillList(lines, selection);
}

void CGlossmithDlg::ClearGroups() { groups_.clear(); }

// A nonzero topic opens a popup from the topics file; 0 opens the dialog's own page, whose topic
// is the template id plus 0x20000.
void CGlossmithDlg::HelpForTopic(int32_t topic) {
  if (topic != 0)
    ShowHelp("PopupTopics.txt", topic, 14);
  else
    ShowHelp({}, 0x20000 + template_id(), 15);
}

// Nothing is shown without a help callback; without a view, the window id is 0.
void CGlossmithDlg::ShowHelp(std::string_view popup_file, int32_t topic, int32_t type) {
  if (help_) help_(view_ ? view_->WindowId() : 0, popup_file, topic, type);
}

}  // namespace glossmith
