// The behaviour every page of the assistant shares.
#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"
#include "glossmith/word_trad.h"
#include "platform/text/case_table.h"

namespace glossmith {
namespace {

// The controls of a page without a window: everything reads empty.
class NoControls final : public IAsistControls {
 public:
  // One shared instance serves every page that has no controls set.
  static NoControls& Instance() {
    static NoControls none;
    return none;
  }
  // Each getter answers empty, false, -1 or 0 and each setter does nothing, so page code runs
  // unchanged without a window.
  std::string GetText(int) override { return {}; }
  void SetText(int, const std::string&) override {}
  void LimitText(int, int) override {}
  void Enable(int, bool) override {}
  bool IsEnabled(int) override { return false; }
  void Show(int, bool) override {}
  bool IsShown(int) override { return false; }
  void SetChecked(int, bool) override {}
  bool IsChecked(int) override { return false; }
  void Focus(int) override {}
  void FillList(int, const std::vector<std::string>&) override {}
  void SelectItem(int, int) override {}
  int Selection(int) override { return -1; }
  int ItemCount(int) override { return 0; }
  std::vector<int> Selections(int) override { return {}; }
  void SelectItems(int, const std::vector<int>&) override {}
  int Caret(int) override { return -1; }
  void SetTabStops(int, const std::vector<int>&) override {}
  void ShowMessage(const std::string&) override {}
};

}  // namespace

// The page's template id is the frame's block offset plus the page's own template number.
CAsistPage::CAsistPage(CDiccAsist& frame, int block_template)
    : CTabDlg(frame.offset() + block_template), frame_(frame) {}

// Clearing the controls here detaches the current set as the page goes.
CAsistPage::~CAsistPage() { SetControls(nullptr); }

void CAsistPage::SetControls(std::shared_ptr<IAsistControls> controls) {
  // Detach only when a different object replaces the current one; setting the same pointer again
  // leaves it attached. A null argument leaves the page on NoControls.
  if (controls_ && controls_ != controls) controls_->Detach();
  controls_ = std::move(controls);
}

// Never fails: without a control set the shared NoControls answers.
IAsistControls& CAsistPage::controls() const {
  return controls_ ? *controls_ : NoControls::Instance();
}

CWordTrad* CAsistPage::group() const { return frame_.group(); }

std::string CAsistPage::Text(int id) const { return frame_.Text(id); }

bool CAsistPage::OnInitDialog() {
  frame_.set_help_id(template_id());
  return CTabDlg::OnInitDialog();
}

void CAsistPage::OnSetActive(int) {
  frame_.set_help_id(template_id());
  const CWordTrad* working = group();
  // SetLastPage gets true only when there is a group with at least one general meaning.
  frame_.SetLastPage(working && !working->general.empty());
}

bool CAsistPage::OnKillActive() {
  // Leave writes the page's edits into the group; without a group nothing is written, and leaving
  // is always allowed.
  if (CWordTrad* working = group()) Leave(*working);
  return true;
}

void CAsistPage::SetTypeHeading(int text_id) {
  const CWordTrad* working = group();
  const std::string headword = working ? platform::text::ToUpper(working->headword) : std::string();
  // The text is followed by the upper-cased headword and a closing quote and full stop; with no
  // group the headword part is empty.
  controls().SetText(kHeading, Text(text_id) + headword + "\".");
}

}  // namespace glossmith
