// Page 9 of the translator's wizard (dialog 125): where the translated
// document and the source document are saved, each under a name and a
// document type the user can change, and the saving itself when the user
// presses Finish. A document is written by its pane (RTF or plain text,
// atomically) or exported through the type's converter plug-in
// (text_converter.h), while the page shows the export's progress.
//
// The proposals are made afresh on every show, so choices made with the
// Change buttons last until the page is left. The page reads the panes of
// the source and target pages through the wizard. UI thread only.
#pragma once

#include <functional>
#include <string>

#include "translator/pelvar_dlg.h"
#include "translator/rtf_ed.h"
#include "translator/status_gauge.h"

namespace translator {

// Resources of dialog 125.
inline constexpr int kSaveSourceBoxId = 169;
inline constexpr int kSaveSourceNameId = 155;
inline constexpr int kSaveSourceTypeId = 177;
inline constexpr int kSaveSourceChangeId = 111;
inline constexpr int kSaveTranslationBoxId = 170;
inline constexpr int kSaveTranslationNameId = 156;
inline constexpr int kSaveTranslationTypeId = 178;
inline constexpr int kSaveTranslationChangeId = 112;
inline constexpr int kSaveProgressId = 2123;
inline constexpr int kSaveStatusId = 180;
inline constexpr int kSaveTitlePictureId = 291;
inline constexpr int kSaveSeparatorId = 293;
// Strings of the program's catalogue.
inline constexpr int kSaveTypeRefused = 104;
inline constexpr int kSavingTranslation = 105;
inline constexpr int kSavingSource = 106;
inline constexpr int kSaveFailed = 400;
// Document types the pane writes as RTF.
inline constexpr int kDocTypeWord = 1;
inline constexpr int kDocTypeRtf = 3;

// What the page's controls show: the two halves, each a box, a file name
// and a type name.
struct SaveFields {
  std::string source_file;
  bool save_source = false;
  std::string source_type_name;
  std::string translated_file;
  bool save_translation = false;
  std::string translated_type_name;
  bool operator==(const SaveFields&) const = default;
};

class SavePageView {
 public:
  virtual ~SavePageView() = default;
  // Fills the controls; each half's edits and button are enabled as its box.
  virtual void ShowFields(const SaveFields& fields) = 0;
  // The boxes and names as the user left them.
  virtual SaveFields ReadFields() const = 0;
  virtual void ShowGauge(const GaugeState& state) = 0;
  virtual void SetWaitCursor(bool waiting) = 0;
  // A save-file dialog over `filter` ("Name (*.x)|*.x|...||") at the 1-based
  // `index`, asking before it overwrites; on OK `path` and `index` take the
  // choice. False on Cancel.
  virtual bool ChooseSaveFile(const std::string& filter, int& index, std::string& path) = 0;
};

class CSelSave : public CSavePage {
 public:
  using StringLoader = std::function<std::string(int)>;
  CSelSave(int template_id, StringLoader strings);

  void SetView(SavePageView* view) { view_ = view; }

  // The proposals: save types, type names, file names and boxes.
  void OnSetActive(int) override;
  // A box was clicked: the halves are enabled as their boxes.
  void OnBoxClicked();
  void OnChangeSource() { Change(fields_.source_file, fields_.source_type_name, source_type_); }
  void OnChangeTranslation() {
    Change(fields_.translated_file, fields_.translated_type_name, translation_type_);
  }
  // Finish: the translation first, then the source; false when a save
  // failed (its message shown), which leaves the source unsaved.
  bool SaveAll() override;
  // Writes one pane's document under `file_name` as `save_type`.
  bool SaveFile(const std::string& file_name, CRtfEd& editor, int save_type);

  const SaveFields& Fields() const { return fields_; }
  int SourceSaveType() const { return source_type_; }
  int TranslationSaveType() const { return translation_type_; }
  // 1 while the translation is saved, 2 while the source is.
  int Saving() const { return saving_; }
  // The progress receiver of saving (the export's and the pane's).
  StatusGauge& Gauge() { return gauge_; }

 private:
  CPelvarDlg* Wizard() const { return static_cast<CPelvarDlg*>(context()); }
  void ReadControls();
  void FillControls();
  void Change(std::string& file, std::string& type_name, int& type);
  void ShowError(int string_id, const std::string& detail);

  StringLoader strings_;
  SavePageView* view_ = nullptr;
  SaveFields fields_;
  int source_type_ = 0;
  int translation_type_ = 0;
  int saving_ = 0;
  StatusGauge gauge_;
};

}  // namespace translator
