/*
 * Runs the wizard's save page. On each show it fills the fields with whether to save the
 * translation and the source, a save type asked of the application for the document's type, and
 * file names the application proposes for that type. Change lets the user pick another file and
 * type through a filter dialog, and SaveAll writes the translation first and then the source,
 * stopping at the first failure. SaveFile uses one of two writers: the editor's own RTF or text
 * stream when the type has no converter, or an external converter fed the pane's RTF through
 * CTextConverter. Both writers report to one shared gauge whose caption follows saving_.
 */
#include "translator/save_page.h"

#include <cerrno>
#include <cstring>

#include "platform/component/bstr.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "translator/target_page.h"
#include "translator/rtf_reader.h"
#include "translator/rtf_writer.h"
#include "translator/text_converter.h"
#include "translator/txt_ini.h"

namespace translator {

namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;

// The converter library's entry "FIND": the type names a converter that is
// not installed.
constexpr std::string_view kConverterMissing = "FIND";

struct DocType {
  std::string name;
  std::string converter;
};

// With no application it returns an empty converter, so SaveFile writes with the editor. A failing
// query instead returns the missing-converter marker, which makes SaveFile refuse the type rather
// than fall back to the editor.
DocType DocTypeData(lingoport::IVlmApplication* application, int type) {
  DocType data;
  if (!application) return data;
  Bstr name, converter, ext;
  int32_t save = 0;
  if (application->GetDocTypeData(type, name.Put(), converter.Put(), &save, ext.Put()) < 0)
    return {"", std::string(kConverterMissing)};
  data.name = BstrToAnsi(name.Get());
  data.converter = BstrToAnsi(converter.Get());
  return data;
}

std::string SaveFileName(lingoport::IVlmApplication* application, int type, const std::string& name) {
  Bstr in = Bstr::FromAnsi(name);
  Bstr out;
  // On a failing query the given name is kept, so the field still shows the wizard's own path.
  if (application->GetSaveFileName(type, in.Get(), out.Put()) < 0) return name;
  return BstrToAnsi(out.Get());
}

// The plain-text form of the wizard's source document: its file's when the
// source page loaded it as plain text (no converter, no RTF, not a new
// text), so a saved text keeps the source's encoding and line ends; else
// the model's own.
PlainTextForm SourceTextForm(const CPelvarDlg* wizard) {
  // An empty form leaves the editor to use the model's encoding and line ends. The file is read
  // again here with kRtfMaxInputBytes as the limit, and any failure to resolve or read the path,
  // or RTF content, falls back to the empty form.
  if (!wizard || wizard->new_text || !wizard->converter_path.empty()) return {};
  std::string native, bytes;
  if (!platform::system::ToNativePath(wizard->document_path, native) ||
      !platform::system::ReadWholeFile(native, bytes, nullptr, kRtfMaxInputBytes) ||
      LooksLikeRtf(bytes)) {
    return {};
  }
  return PlainTextFormOf(bytes);
}

// Shows the wait cursor while it lives.
class WaitCursor {
 public:
  explicit WaitCursor(SavePageView* view) : view_(view) {
    if (view_) view_->SetWaitCursor(true);
  }
  ~WaitCursor() {
    if (view_) view_->SetWaitCursor(false);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  SavePageView* view_;
};

}  // namespace

CSelSave::CSelSave(int template_id, StringLoader strings)
    : CSavePage(template_id), strings_(std::move(strings)) {
  // Code 6 names the document being saved, whatever text id it carries.
  gauge_ = StatusGauge(
      [this](int) {
        // SaveAll sets saving_ before each SaveFile: 1 gives the translation caption, any other
        // value the source caption.
        return strings_ ? strings_(saving_ == 1 ? kSavingTranslation : kSavingSource) : std::string();
      },
      [this](const GaugeState& state) {
        if (view_) view_->ShowGauge(state);
      });
}

void CSelSave::ReadControls() {
  if (view_) fields_ = view_->ReadFields();
}

void CSelSave::FillControls() {
  if (view_) view_->ShowFields(fields_);
}

void CSelSave::OnSetActive(int) {
  CPelvarDlg* wizard = Wizard();
  // Every show resets the fields, so choices made on an earlier visit are dropped.
  fields_ = SaveFields{};
  source_type_ = translation_type_ = 0;
  if (wizard) {
    fields_.save_translation = wizard->translated;
    fields_.save_source = wizard->source_changed;
    if (const auto application = wizard->app.GetApplication()) {
      int32_t type = kDocTypeRtf;
      // A failing query falls back to RTF whatever it wrote. Source and translation then share one
      // type and type name until Change alters one of them.
      if (application->GetSaveFilter(wizard->document_type, &type) < 0) type = kDocTypeRtf;
      source_type_ = translation_type_ = type;
      fields_.source_type_name = fields_.translated_type_name =
          DocTypeData(application.Get(), type).name;
      fields_.source_file = SaveFileName(application.Get(), type, wizard->document_path);
      fields_.translated_file = SaveFileName(application.Get(), type, wizard->translated_file);
    }
  }
  FillControls();
}

void CSelSave::OnBoxClicked() {
  ReadControls();
  FillControls();
}

// Changes file, type_name and type in place only when every step succeeds: the filter string, the
// dialog, and mapping the chosen filter index back to a type. A cancel or any failure leaves all
// three as they were. The dialog opens on the current type's filter index, or on 1 when that is
// unknown.
void CSelSave::Change(std::string& file, std::string& type_name, int& type) {
  ReadControls();
  CPelvarDlg* wizard = Wizard();
  const auto application = wizard ? wizard->app.GetApplication() : nullptr;
  if (!application || !view_) return;
  Bstr filter;
  if (application->GetDocFilterString(0, filter.Put()) < 0) return;
  int32_t index = 1;
  if (application->GetFilterIndex(0, type, &index) < 0 || index < 1) index = 1;
  int chosen = index;
  std::string path = file;
  if (!view_->ChooseSaveFile(BstrToAnsi(filter.Get()), chosen, path)) return;
  int32_t new_type = 0;
  // A non-positive type for the chosen index counts as failure, so no field changes.
  if (application->GetFilterType(0, chosen, &new_type) < 0 || new_type <= 0) return;
  type = new_type;
  type_name = DocTypeData(application.Get(), new_type).name;
  file = path;
  FillControls();
}

// Returns true with nothing written when there is no wizard. A missing target page or a failed
// translation save returns false before the source is tried.
bool CSelSave::SaveAll() {
  ReadControls();
  CPelvarDlg* wizard = Wizard();
  if (!wizard) return true;
  if (fields_.save_translation) {
    auto* target = dynamic_cast<CTxtTrad*>(wizard->pages().page(kTargetPage));
    saving_ = 1;
    if (!target || !SaveFile(fields_.translated_file, target->Editor(), translation_type_))
      return false;
  }
  if (fields_.save_source) {
    auto* source = dynamic_cast<CTxtIni*>(wizard->pages().page(kSourcePage));
    saving_ = 2;
    return source && SaveFile(fields_.source_file, source->Editor(), source_type_);
  }
  return true;
}

bool CSelSave::SaveFile(const std::string& file_name, CRtfEd& editor, int save_type) {
  const WaitCursor waiting(view_);
  CPelvarDlg* wizard = Wizard();
  const auto application = wizard ? wizard->app.GetApplication() : nullptr;
  std::string converter = DocTypeData(application.Get(), save_type).converter;
  // Word documents are always written by the pane, as RTF.
  if (save_type == kDocTypeWord) converter.clear();
  if (converter == kConverterMissing) {
    ShowError(kSaveTypeRefused, "");
    return false;
  }
  if (converter.empty()) {
    const StreamFormat format = save_type == kDocTypeWord || save_type == kDocTypeRtf
                                    ? StreamFormat::kRtf
                                    : StreamFormat::kText;
    if (format == StreamFormat::kText) editor.SetPlainTextForm(SourceTextForm(wizard));
    editor.SetStatusSink(&gauge_);
    // errno is cleared just before the save and read right after it, so an older error is not
    // shown. A zero errno gives an empty detail.
    errno = 0;
    const bool written = editor.SaveToFile(file_name, format) == 1;
    const int error = errno;
    // The sink is removed so that later editor work does not drive this page's gauge.
    editor.SetStatusSink(nullptr);
    if (written) return true;
    ShowError(kSaveFailed, error != 0 ? std::strerror(error) : "");
    return false;
  }
  CTextConverter host(converter, wizard ? wizard->window : 0, wizard ? wizard->app.app_name() : "");
  // A converter that fails to load returns false and shows no message.
  if (!host.IsLoaded()) return false;
  // The converter's progress range is the size of the last RTF stream-out, counted afresh when
  // that size is 0. ExportRtf then reports positions against this range.
  long range = editor.LastStreamOutSize();
  if (range == 0) range = editor.CountStreamOut(StreamFormat::kRtf);
  host.SetProgressRange(range);
  const int result = host.ExportRtf(&editor.Pane(), file_name, &gauge_);
  if (result == 0) return true;
  // A nonzero result, whether from the converter or one of the export's own codes, appears as a
  // number under the failure text.
  ShowError(kSaveFailed, std::to_string(result));
  return false;
}

// Only kSaveFailed gets a detail line appended. With no message box service, the error is dropped.
void CSelSave::ShowError(int string_id, const std::string& detail) {
  std::string text = strings_ ? strings_(string_id) : std::string();
  if (string_id == kSaveFailed) text += "\r\n" + detail;
  auto* box = platform::ui::InstalledServices().message_box;
  if (!box) return;
  CPelvarDlg* wizard = Wizard();
  box->Show(text, wizard ? wizard->app.app_name() : std::string(), platform::ui::kMbOk);
}

}  // namespace translator
