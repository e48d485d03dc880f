// CGlossmithDlg: the dictionary editor's dialog logic for one translation
// direction, toolkit-free. It walks the pair's dictionary through the
// engine table (first, previous, next, last, with a filter), finds words,
// shows the entry under the current key as CWordTrad groups, lets them be
// added, changed and deleted through the entry assistant, and stores or
// deletes entries, flushing the engine's dictionary object after each.
//
// The window is an IGlossmithView (the wx one, or a fake in tests); the
// dialog's template is `offset` + 1100 of the interface-language block and
// its texts come from that block's catalogue. The application object is the
// caller's and is not owned. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glossmith/engine_table.h"
#include "glossmith/filter_dic.h"
#include "glossmith/word_trad.h"
#include "platform/ui/catalogue.h"

namespace glossmith {

// Ids of the block, as offsets from the interface language's offset.
enum : int {
  kStrAppName = 1010,
  kDlgEditor = 1100,
  kDlgFilter = 1101,
  kStrWordNotFound = 1217,
  kStrNotInDictionary = 1218,
  kStrReadOnly = 1223,
  kStrAskSave = 1224,
  kStrCannotSave = 1225,
  kStrAskDelete = 1226,
  kStrNoMoreTypes = 1227,
  kStrNoWord = 1232,
  kStrInvalidWord = 1239,
  kStrGeneralOnly = 1240,
  kStrStillGeneral = 1241,
  kStrShortTypeNames = 1520,
};

// The editor's window as the logic sees it.
class IGlossmithView {
 public:
  virtual ~IGlossmithView() = default;
  // Edit 141. SetWord must not raise the word-changed notification.
  virtual std::string GetWord() = 0;
  virtual void SetWord(const std::string& word) = 0;
  // Static 188: blinks, with tip 152 shown, while the text is not empty.
  virtual void SetMessageLine(const std::string& text) = 0;
  // List 148: one line per group (label "#" meanings), item i coloured by
  // ItemColour(i); `selection` -1 for none.
  virtual void FillList(const std::vector<std::string>& lines, int selection) = 0;
  virtual int GetSelection() = 0;
  // A modal message box; the id of the pressed button.
  virtual int ShowMessage(const std::string& text, unsigned flags) = 0;
  // True while the Escape key is down (checked between steps).
  virtual bool EscapeDown() = 0;
  virtual void EnableDialog(bool enable) = 0;
  // Starts the entry assistant (modeless) on `group`; it ends through
  // CGlossmithDlg::AssistantDone. False when it could not start.
  virtual bool StartAssistant(CWordTrad& group) = 0;
  // The assistant has handed its result over: its window goes (the
  // assistant object may still be on the call stack, so it stays).
  virtual void EndAssistant() {}
  // The window id for the dialog-status register and help; 0 for none.
  virtual intptr_t WindowId() = 0;
  // Runs the filter panel modally over `panel`; true for OK (the panel
  // then holds the values to use), false for Cancel.
  virtual bool RunFilterPanel(CFilterDic& /*panel*/) { return false; }
};

// Background colours of the list's even and odd items (0x00BBGGRR).
inline constexpr uint32_t kEvenItemColour = 0xC8FCFC;  // RGB(252, 252, 200)
inline constexpr uint32_t kOddItemColour = 0x96FCFC;   // RGB(252, 252, 150)
inline uint32_t ItemColour(int index) { return index % 2 == 0 ? kEvenItemColour : kOddItemColour; }

// True when `word` may be searched and stored: no character of the
// forbidden set, and a first apostrophe followed by "s" or, as the last
// character, preceded by "s". Windows-1252. An empty word is valid.
bool IsValidWord(std::string_view word);

// Flushes the engine's dictionary object; 1 when every part was written.
using DictionaryFlush = std::function<int(void* dictionary)>;
// Binds the engine for a dialog.
using EngineBinder = std::function<EngineBinding(lingoport::IVlmApplication*)>;
// Shows a help topic in the library's help file: window, popup-topics file
// (empty for none), topic id, help type.
using HelpShower = std::function<void(intptr_t, std::string_view, int32_t, int32_t)>;

class CGlossmithDlg {
 public:
  CGlossmithDlg(intptr_t h_qob, int offset, intptr_t parent);
  // Removes the dialog's entry from the dialog-status register.
  ~CGlossmithDlg();
  CGlossmithDlg(const CGlossmithDlg&) = delete;
  CGlossmithDlg& operator=(const CGlossmithDlg&) = delete;

  // Set by EditDicTrad before the dialog runs.
  void SetApplication(lingoport::IVlmApplication* application) { application_ = application; }
  void SetStatusName(std::string name) { status_name_ = std::move(name); }
  void SetLanguages(int source, int target) {
    source_language_ = source;
    target_language_ = target;
  }
  void SetStartWord(std::string word) { word_ = std::move(word); }
  void SetFlagIconNames(std::string source, std::string target) {
    source_flag_ = std::move(source);
    target_flag_ = std::move(target);
  }
  void SetCatalogue(platform::ui::CatalogueRef catalogue) { catalogue_ = std::move(catalogue); }
  // Replace the engine binding and the flush (tests: a fake engine).
  void SetEngineBinder(EngineBinder binder) { binder_ = std::move(binder); }
  void SetFlush(DictionaryFlush flush) { flush_ = std::move(flush); }
  void SetHelp(HelpShower help) { help_ = std::move(help); }

  // The view's initialisation: binds the engine, loads the specialities,
  // shows the start word's entry (or the first) and registers the window.
  void OnInitDialog(IGlossmithView* view);
  // The window is going: unbinds the engine, closes help.
  void OnDestroy();

  // Commands.
  void OnFind();
  void OnFirst();
  void OnLast();
  void OnStep(bool forward);
  void OnDeleteEntry();
  void OnDeleteGroup();
  void OnAddGroup();
  void OnChangeGroup();
  void OnSave() { SaveIfChanged(); }
  // Command 150: the filter panel on the current filter; OK takes its
  // values, Cancel keeps these.
  void OnFilter();
  void OnWordChanged();
  // Hiding, closing and cancelling: offer the save, then drop the groups.
  void OnClose();
  // The filter panel's values; the type code is FilterTypeCode of the
  // index (none for 0 or less).
  void SetFilter(std::string begins, std::string ends, int type_index);
  // Help for a control's topic (popup), or for the dialog when 0.
  void HelpForTopic(int32_t topic);
  // A help topic of the library's help file for the dialog's window (the
  // assistant's help goes through here too).
  void ShowHelp(std::string_view popup_file, int32_t topic, int32_t type);
  // The caller's application object; null outside EditDicTrad.
  lingoport::IVlmApplication* application() const { return application_; }

  // The entry assistant's end: 1 keeps the edited group.
  void AssistantDone(int result);

  void SaveIfChanged();
  bool SaveEntry();
  // IsValidWord, showing the message when it is not.
  bool ValidateWord(const std::string& word);
  void ShowCurrentEntry();
  bool FilterAccepts(std::string* word);
  uint32_t AllowedTypeMask(int excluded) const;
  void LoadSpecialities();

  // State for the view and the tests.
  int template_id() const { return offset_ + kDlgEditor; }
  int offset() const { return offset_; }
  intptr_t parent() const { return parent_; }
  const std::string& word() const { return word_; }
  const std::string& message_line() const { return message_line_; }
  const std::string& status_name() const { return status_name_; }
  const std::string& source_flag() const { return source_flag_; }
  const std::string& target_flag() const { return target_flag_; }
  int source_language() const { return source_language_; }
  int target_language() const { return target_language_; }
  const std::vector<CWordTrad>& groups() const { return groups_; }
  const std::vector<std::string>& specialities() const { return specialities_; }
  const std::string& begins_with() const { return begins_with_; }
  const std::string& ends_with() const { return ends_with_; }
  int filter_type_index() const { return filter_type_index_; }
  const std::string& filter_type_code() const { return filter_type_code_; }
  bool modified() const { return modified_; }
  bool read_only() const { return read_only_; }
  CWordTrad* edited_group() { return edited_group_.get(); }
  // A text of the block (`id` an offset); empty when missing.
  std::string Text(int id) const;
  const platform::ui::CatalogueRef& catalogue() const { return catalogue_; }

 private:
  void FillMeaningList(int selection);
  void ClearGroups();
  void StartAssistant();
  void UpdateToControls();
  void UpdateFromControls();
  int Message(int id, unsigned flags, const std::string& word = {});
  std::string EngineText(const char* (*get)(intptr_t)) const;
  bool Flush();

  intptr_t h_qob_;
  int offset_;
  intptr_t parent_;
  lingoport::IVlmApplication* application_ = nullptr;
  IGlossmithView* view_ = nullptr;
  platform::ui::CatalogueRef catalogue_;
  EngineBinder binder_;
  DictionaryFlush flush_;
  HelpShower help_;
  EngineBinding engine_;
  bool bound_ = false;

  std::string word_;
  std::string message_line_;
  std::string status_name_;
  std::string begins_with_, ends_with_;
  int filter_type_index_ = -1;
  std::string filter_type_code_;
  int source_language_ = 0, target_language_ = 1;
  std::string source_flag_, target_flag_;
  std::vector<CWordTrad> groups_;
  bool read_only_ = false;
  bool modified_ = false;
  int assistant_mode_ = 0;
  int edited_index_ = -1;
  int excluded_group_ = -1;
  std::unique_ptr<CWordTrad> edited_group_;
  std::vector<std::string> specialities_;
  std::vector<std::string> short_type_names_;
};

}  // namespace glossmith
