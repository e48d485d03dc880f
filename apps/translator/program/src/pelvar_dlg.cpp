/*
 * Holds the translator wizard's shared document state and drives its pages. OnInitDialog builds
 * one page per index through MakePage, leaves the type page disabled, then takes a document path
 * from the command line. TakeDocument asks the application for the file's type and converter, and
 * whether it is missing. The command line and a forward move off the file page both go through it,
 * then enable the type page only for an unknown or unrecognised type. Finish, cancel and help
 * commands go to the save page, a yes/no question or the help system. Ask shows catalogue strings
 * through the installed message box.
 */
#include "translator/pelvar_dlg.h"

#include "platform/component/bstr.h"
#include "platform/text/ascii.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "stand_in_pages.h"
#include "translator/first_pages.h"
#include "translator/options_page.h"
#include "translator/save_page.h"
#include "translator/spell_page.h"
#include "translator/target_page.h"
#include "translator/translate_page.h"
#include "translator/txt_ini.h"
#include "translator/word_mark_page.h"

namespace translator {

namespace {

using platform::component::Bstr;

bool IsUnrecognised(int type) { return type == kUnknownType || type == kUnrecognisedType; }

}  // namespace

CPelvarDlg::CPelvarDlg(client::CVlmWinApp& application, StringLoader strings)
    : CAsistDlg(kWizardTemplate, wizard::kTranslatorIds, /*has_finish=*/false),
      app(application),
      strings_(std::move(strings)) {}

CPelvarDlg::~CPelvarDlg() = default;

// index picks the page class, and kPageTemplates[index] its template. An index without a case gets
// a CStandInPage.
std::unique_ptr<wizard::CTabDlg> CPelvarDlg::MakePage(int index) {
  const int id = kPageTemplates[index];
  switch (index) {
    case kPresentPage: return std::make_unique<CPresent>();
    case kFilePage: return std::make_unique<CSelFile>();
    case kTypePage: return std::make_unique<CSelTipo>();
    case kSourcePage: return std::make_unique<CTxtIni>(id, strings_);
    case kSpellPage: return std::make_unique<CSpell>(id, strings_);
    case kMarkPage: return std::make_unique<CWMark>(id, strings_);
    case kOptionsPage: return std::make_unique<COptions>(id, strings_);
    case kTranslatePage: return std::make_unique<CTranslate>(id, strings_);
    case kTargetPage: return std::make_unique<CTxtTrad>(id, strings_);
    case kSavePage: return std::make_unique<CSelSave>(id, strings_);
    default: return std::make_unique<CStandInPage>(id);
  }
}

bool CPelvarDlg::OnInitDialog() {
  for (int index = 0; index < kPageCount; ++index) {
    wizard::CTabDlg* page = pages().AddPage(MakePage(index));
    // The type page starts disabled. It is enabled later only when TakeDocument leaves the type
    // unknown or unrecognised.
    page->set_enabled(index != kTypePage);
  }
  CAsistDlg::OnInitDialog();
  pages().set_context(this);
  // Taken last, after the base has initialised and the pages have their context, since it may show
  // a page.
  TakeCommandLine(app.command_line());
  return true;
}

void CPelvarDlg::TakeCommandLine(std::string_view line) {
  // Surrounding blanks, tabs and quotes are stripped, so "\"a b.txt\" " gives the bare path. An
  // empty result takes no document.
  const std::string_view path = platform::text::Trim(line, " \t\"");
  if (path.empty()) return;
  const auto application = app.GetApplication();
  TakeDocument(application.Get(), std::string(path), kUnrecognisedType);
  // For a missing document (new_text) the type page stays disabled and no page is shown.
  if (new_text) return;
  pages().page(kTypePage)->set_enabled(IsUnrecognised(document_type));
  // ShowPage alone: the buttons keep their first state until the first
  // move.
  pages().ShowPage(IsUnrecognised(document_type) ? kTypePage : kSourcePage, pages().origin_x(),
                   pages().origin_y());
}

// Every call overwrites the path, converter, type and new_text, and raises document_changed. When
// the application is absent or SelectFileType fails, the type is kUnknownType, the converter empty
// and new_text false.
void CPelvarDlg::TakeDocument(client::IVlmApplication* application, std::string path, int32_t start_type) {
  int32_t type = kUnknownType;
  int32_t missing = 0;
  std::string converter;
  if (application) {
    const Bstr file = Bstr::FromAnsi(path);
    Bstr cnv;
    if (application->SelectFileType(file.Get(), start_type, cnv.Put(), &missing, &type) >= 0) {
      converter = platform::component::BstrToAnsi(cnv.Get());
    } else {
      type = kUnknownType;
      missing = 0;
    }
  }
  document_path = std::move(path);
  converter_path = std::move(converter);
  document_type = type;
  new_text = missing != 0;
  document_changed = true;
}

int CPelvarDlg::FindEnabledPage(int start, int direction) {
  // Only a forward move off the file page takes the chosen file. The filter index is first turned
  // into a starting type, with kUnknownType when that lookup fails.
  if (start == kFilePage && direction == wizard::kForward) {
    auto* file_page = dynamic_cast<CFilePage*>(pages().page(kFilePage));
    const FileChoice choice = file_page ? file_page->SelectedFile() : FileChoice{};
    const auto application = app.GetApplication();
    int32_t type = kUnknownType;
    if (application && application->GetFilterType(1, choice.filter_index, &type) < 0)
      type = kUnknownType;
    TakeDocument(application.Get(), choice.path, type);
    pages().page(kTypePage)->set_enabled(IsUnrecognised(document_type));
  }
  return CAsistDlg::FindEnabledPage(start, direction);
}

bool CPelvarDlg::OnCommand(int id) {
  switch (id) {
    case kFinishId: OnFinish(); return true;
    case kCancelId: OnCancel(); return true;
    case kHelpId:
      // An installed help-menu callback takes precedence. Without one, help for the current page's
      // template is shown.
      if (show_help_menu)
        show_help_menu();
      else
        ShowContextHelp(0, 0);
      return true;
    case kAboutCommand: app.ShowAbout(window); return true;
    default: return CAsistDlg::OnCommand(id);
  }
}

void CPelvarDlg::OnSize() {
  if (wizard::CTabDlg* page = pages().current_page()) page->OnShowWindow(true);
}

void CPelvarDlg::OnCancel() {
  if (Ask(kExitQuestion, platform::ui::kMbYesNo | platform::ui::kMbIconInformation) ==
      platform::ui::kIdYes)
    view().EndDialog(platform::ui::kIdCancel);
}

void CPelvarDlg::OnFinish() {
  auto* save_page = dynamic_cast<CSavePage*>(pages().page(kSavePage));
  // The dialog closes with OK only when SaveAll succeeds. A failed save keeps the wizard open.
  if (save_page && save_page->SaveAll()) view().EndDialog(platform::ui::kIdOk);
}

bool CPelvarDlg::OnHelpInfo(int context_id) { return ShowContextHelp(0, context_id); }

// A nonzero topic opens that popup topic. Otherwise it shows the template id plus kHelpIdBase, or
// nothing when there is no template. It returns true either way.
bool CPelvarDlg::ShowContextHelp(int /*first*/, int topic) {
  if (topic != 0)
    app.ShowHelp(window, "PopupTopics.txt", topic, kPopupHelp);
  else if (template_id() != 0)
    app.ShowHelp(window, "", template_id() + kHelpIdBase, kContextHelp);
  return true;
}

// A direction equal to translated_direction is accepted as is. -1 is reported and refused. Any
// other direction sets translated and is accepted.
bool CPelvarDlg::CheckDirection() {
  if (direction == translated_direction) return true;
  if (direction == -1) {
    Ask(kNoDirectionMessage, platform::ui::kMbOk);
    return false;
  }
  translated = true;
  return true;
}

void CPelvarDlg::FreeItems() {
  items.clear();
  target_refresh = 1;
}

void CPelvarDlg::SetTranslatableOffset() {
  if (items.empty())
    translatable_offset = 0;
  else
    translatable_offset = items.back()->Sentence().empty() ? 2 : 1;
}

void CPelvarDlg::OnDestroy() {
  app.CloseHelp();
  FreeItems();
}

int CPelvarDlg::Ask(int string_id, unsigned flags) {
  auto* box = platform::ui::InstalledServices().message_box;
  // With no message box installed, SilentAnswer derives the answer from flags, so callers still
  // get a value. Without a string loader the text is empty.
  if (!box) return platform::ui::SilentAnswer(flags);
  return box->Show(strings_ ? strings_(string_id) : std::string(), app.app_name(), flags);
}

}  // namespace translator
