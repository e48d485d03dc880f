/*
 * Runs the wizard's translation page. Whenever target_refresh is set, it rebuilds the target
 * pane's RTF from the wizard's items. Commands go to the page's own command handler, or to the
 * source page when the source pane has focus. While shown, the page listens to both panes: a
 * source edit marks the source as changed, and a right click there opens the source page's menu.
 * Leaving the page closes any open find dialog of either page and drops the source listener.
 */
#include "translator/target_page.h"

#include "translator/pelvar_dlg.h"
#include "translator/rtf_text.h"

namespace translator {

// Each item adds its raw RTF part unchanged, then its translation, or its sentence when there is
// no translation, with high bytes escaped. An empty list gives an empty string, which Rebuild
// shows as a new document.
std::string BuildTargetRtf(const ItemList& items) {
  std::string rtf;
  std::string piece;
  for (const auto& item : items) {
    rtf += item->RawPart();
    piece = item->Translation().empty() ? item->Sentence() : item->Translation();
    EscapeHighBytes(piece);
    rtf += piece;
  }
  return rtf;
}

CTxtTrad::CTxtTrad(int template_id, StringLoader strings)
    : CTabDlg(template_id), strings_(std::move(strings)),
      commands_([this](int id, const std::string& argument) {
        const CPelvarDlg* wizard = Wizard();
        ShowPaneMessage(strings_ ? strings_(id) : std::string(), id, argument,
                        wizard ? wizard->app.app_name() : std::string());
      }) {
  // Bound to the first editor here. AttachPane and DetachPane rebind it each time the editor
  // pointer changes.
  commands_.Bind(editor_);
}

// The source page goes before this one and drops the source pane's
// listener itself.
CTxtTrad::~CTxtTrad() = default;

void CTxtTrad::AttachPane(IRichPane& pane, IPrinterServices* printers, IFontServices* fonts) {
  panes_.Attach(pane, printers, fonts);
  // pane_ and editor_ are read again from panes_ after each attach and detach, so they follow what
  // panes_ now holds.
  pane_ = &panes_.Pane();
  editor_ = &panes_.Editor();
  commands_.Bind(editor_);
}

void CTxtTrad::DetachPane() {
  panes_.Detach();
  pane_ = &panes_.Pane();
  editor_ = &panes_.Editor();
  commands_.Bind(editor_);
  SetView(nullptr);
}

void CTxtTrad::SetView(TargetPageView* view) {
  view_ = view;
  commands_.SetView(view);
}

CPelvarDlg* CTxtTrad::Wizard() const { return static_cast<CPelvarDlg*>(context()); }

CTxtIni* CTxtTrad::SourcePage() const {
  CPelvarDlg* wizard = Wizard();
  return wizard ? dynamic_cast<CTxtIni*>(wizard->pages().page(kSourcePage)) : nullptr;
}

bool CTxtTrad::OnInitDialog() {
  SetPagePrintGeometry(*editor_);
  pane_->LimitText(kTargetPaneLimit);
  editor_->NewDocument();
  return CTabDlg::OnInitDialog();
}

void CTxtTrad::OnSetActive(int) {
  pane_->SetListener(this);
  if (source_) source_->Pane().SetListener(&source_listener_);
  if (view_) view_->PlacePanes();
  CPelvarDlg* wizard = Wizard();
  // The target is rebuilt only when flagged, so otherwise edits made in the target pane survive a
  // revisit.
  if (wizard && wizard->target_refresh) Rebuild();
}

void CTxtTrad::Rebuild() {
  CPelvarDlg* wizard = Wizard();
  const std::string rtf = BuildTargetRtf(wizard->items);
  if (rtf.empty()) {
    editor_->NewDocument();
  } else if (editor_->LoadFromString(rtf) != kStreamOk) {
    // A target the pane refuses (over its limit) is not shown in part: the
    // pane is emptied and the next show tries again.
    editor_->NewDocument();
    return;
  }
  // The flag is cleared only after a successful load.
  wizard->target_refresh = 0;
}

bool CTxtTrad::OnKillActive() {
  if (commands_.DialogOpen()) commands_.CloseFindDialog();
  if (CTxtIni* source = SourcePage(); source && source->Commands().DialogOpen())
    source->Commands().CloseFindDialog();
  // The source page takes the pane's notifications back when it shows.
  if (source_) source_->Pane().SetListener(nullptr);
  return true;
}

bool CTxtTrad::OnCommand(int id, bool source_has_focus) {
  // With the source pane focused, the command belongs to the source page. Without that page it is
  // reported as not handled.
  if (source_has_focus) {
    CTxtIni* source = SourcePage();
    return source && source->OnCommand(id);
  }
  const CPelvarDlg* wizard = Wizard();
  return commands_.OnCommand(id, wizard ? wizard->translated_file : std::string());
}

void CTxtTrad::OnContextMenu() {
  // Only a nonzero choice is run as a command.
  if (const int chosen = commands_.TrackMenu(commands_.MenuState())) OnCommand(chosen);
}

void CTxtTrad::OnRightClick(long, long) { OnContextMenu(); }

void CTxtTrad::SourcePaneListener::OnChange() {
  if (CPelvarDlg* wizard = page_.Wizard()) wizard->source_changed = true;
}

void CTxtTrad::SourcePaneListener::OnRightClick(long, long) {
  // The source pane's own menu, acting on the source pane.
  if (CTxtIni* source = page_.SourcePage()) source->OnContextMenu();
}

}  // namespace translator
