// A scripted wizard for tests: page views made from the layouts of the
// bundled English catalogue (so a page holds the controls its template
// has), each run by the next script of the factory as a user would work in
// it; the folder picker answers a queued folder; the about box is recorded.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/fakes.h"
#include "platform/ui/folder_picker.h"
#include "qob/installer/about_dialog.h"
#include "qob/installer/dialog_layout.h"
#include "qob/installer/installer.h"
#include "qob/installer/wizard_page.h"

namespace qob::installer::test {

// The check list of a page: states kept per item. `on_set_check`, when
// given, runs after every check the program sets, as a list that notifies
// its owner of its own changes would.
class FakeCheckList final : public CheckListView {
 public:
  // The rules object is built on this list, and CheckList() hands it to the page.
  FakeCheckList() : rules(*this) {}
  std::vector<std::string> texts;
  std::vector<int> checks;
  int selection = -1;
  CCheckListBoxVariable rules;
  std::function<void()> on_set_check;
  int ItemCount() const override { return static_cast<int>(texts.size()); }
  int GetCheck(int index) const override { return checks.at(static_cast<size_t>(index)); }
  // at() throws for an index outside the items. The state is stored before the callback sees it.
  void SetCheck(int index, int state) override {
    checks.at(static_cast<size_t>(index)) = state;
    if (on_set_check) on_set_check();
  }
  // Has no geometry, so a position never hits an item.
  int ItemAt(int, int) const override { return -1; }
  void Select(int index) override { selection = index; }
};

// One object is both the page's view and the dialog view, built from the template's layout and
// driven by a script inside RunModal.
class FakePageView final : public WizardPageView, public platform::ui::DialogView {
 public:
  // A control's state as the page leaves it. check_list is made only for check-list controls.
  struct Control {
    ControlKind kind = ControlKind::kStatic;
    std::string text;
    int state = wizard::kEnabled;
    std::vector<std::string> list;
    int selection = -1;
    bool checked = false;
    std::unique_ptr<FakeCheckList> check_list;
  };
  using Script = std::function<void(CWizardDlg&, FakePageView&)>;

  // The title and control texts come from the catalogue under the page's template. Controls with
  // id 0 are skipped, so unnamed statics never enter the map.
  FakePageView(CWizardDlg& page, const DialogLayout& layout, const platform::ui::Catalogue& catalogue, Script script)
      : page_(page), script_(std::move(script)) {
    title = std::string(catalogue.DialogTitle(static_cast<uint32_t>(page.Template())));
    // Layout units are doubled: a page 200 units high opens 400 high, as the placement test
    // expects.
    rect = {0, 0, layout.width * 2, layout.height * 2};
    for (const LayoutControl& c : layout.controls) {
      if (c.id == 0) continue;
      Control& made = controls[static_cast<int>(c.id)];
      made.kind = c.kind;
      made.text = std::string(catalogue.DialogText(static_cast<uint32_t>(page.Template()), c.id));
      // A hidden style wins over disabled. A control with neither starts enabled.
      made.state = c.HasStyle("hidden") ? wizard::kHidden : c.HasStyle("disabled") ? wizard::kDisabled
                                                                                    : wizard::kEnabled;
      if (c.kind == ControlKind::kCheckList) made.check_list = std::make_unique<FakeCheckList>();
    }
    page.AttachView(this);
  }

  // ---- what a user does ----
  void Type(int id, const std::string& text) {
    // at() throws for an id the layout lacks. The page is told after the text changes, as an edit
    // control notifies its owner.
    controls.at(id).text = text;
    page_.OnEditChange(id);
  }
  void Press(int id) {
    // A missing or not-enabled control takes no press, as a greyed button would not.
    if (Has(id) && controls.at(id).state == wizard::kEnabled) page_.OnCommand(id);
  }
  // A single click and a double click reach the page through different handlers.
  void SelectEntry(int id, int index, bool double_click) {
    controls.at(id).selection = index;
    if (double_click) {
      page_.OnListDoubleClick(id);
    } else {
      page_.OnListSelect(id);
    }
  }
  // Selects an entry of the check list 1701, as a click on its text does.
  void SelectOption(int index) {
    List().selection = index;
    page_.OnOptionsChanged();
  }
  // Clicks an entry's box until it shows `state`: the list selects the
  // entry and tells the page.
  void CheckOption(int index, int state) {
    List().selection = index;
    // Writes the state directly, not through SetCheck, so on_set_check does not run for a user's
    // click.
    List().checks.at(static_cast<size_t>(index)) = state;
    page_.OnCheckListChanged();
  }
  // Needs the layout to hold the check-list control under its id.
  FakeCheckList& List() { return *controls.at(wizard::kCheckList).check_list; }
  void MoveBy(int dx, int dy) { rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy}; }

  // ---- the view ----
  bool HasControl(int id) const override { return Has(id); }
  int FocusedControl() const override { return focus; }
  // Reads of an id the layout lacks give empty text or kHidden, and writes to it are ignored.
  std::string GetText(int id) const override { return Has(id) ? controls.at(id).text : std::string(); }
  void SetText(int id, const std::string& text) override {
    if (!Has(id)) return;
    controls.at(id).text = text;
    // Counts only the program's sets: Type changes the text without counting.
    ++text_sets[id];
  }
  int GetState(int id) const override { return Has(id) ? controls.at(id).state : wizard::kHidden; }
  void SetState(int id, int state) override {
    if (Has(id)) controls.at(id).state = state;
  }
  void AddListString(int id, const std::string& text) override {
    if (Has(id)) controls.at(id).list.push_back(text);
  }
  void SelectListItem(int id, int index) override {
    if (Has(id)) controls.at(id).selection = index;
  }
  std::string ListSelection(int id) const override {
    if (!Has(id)) return {};
    const Control& c = controls.at(id);
    // A selection of -1 or past the end reads as no selection.
    return c.selection >= 0 && c.selection < static_cast<int>(c.list.size()) ? c.list[static_cast<size_t>(c.selection)]
                                                                              : std::string();
  }
  void SetCheck(int id, bool checked) override {
    if (Has(id)) controls.at(id).checked = checked;
  }
  // Answers the list's rules object, or nullptr when the id is no check list.
  CCheckListBoxVariable* CheckList(int id) override {
    return Has(id) && controls.at(id).check_list ? &controls.at(id).check_list->rules : nullptr;
  }
  int CheckListSelection(int id) const override {
    return Has(id) && controls.at(id).check_list ? controls.at(id).check_list->selection : -1;
  }
  bool HasFocusWindow() const override { return focus_anywhere; }
  void FocusControl(int id) override {
    if (Has(id)) focus = id;
  }
  int AddCheckItem(int id, const std::string& text) override {
    // -1 when the id has no check list. Otherwise the item is added unchecked, and its index is
    // returned.
    if (CheckList(id) == nullptr) return -1;
    FakeCheckList& list = *controls.at(id).check_list;
    list.texts.push_back(text);
    list.checks.push_back(0);
    return list.ItemCount() - 1;
  }
  void SelectCheckItem(int id, int index) override {
    if (CheckList(id) != nullptr) controls.at(id).check_list->Select(index);
  }
  // Edit and multiline texts are left alone, so typed data is never expanded. Empty texts skip the
  // call.
  void ExpandTexts(const std::function<std::string(const std::string&)>& expand) override {
    title = expand(title);
    for (auto& [id, c] : controls) {
      // What an edit field holds is data.
      const bool edit = c.kind == ControlKind::kEdit || c.kind == ControlKind::kMultiline;
      if (!edit && !c.text.empty()) c.text = expand(c.text);
    }
  }
  void AddMenuItem(int command, const std::string& text) override { menu[command] = text; }
  // The default button also takes the focus.
  void FocusDefault(int id) override { focus = default_button = id; }
  PageRect GetRect() const override { return rect; }
  void Centre() override {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // Centred on the fixed 1280 by 1024 screen: a page 400 wide gets left (1280 - 400) / 2 = 440.
    rect = {(kScreenWidth - width) / 2, (kScreenHeight - height) / 2, 0, 0};
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
  }
  void MoveTo(int left, int top) override {
    // Moves the top-left corner and keeps width and height.
    rect = {left, top, left + rect.right - rect.left, top + rect.bottom - rect.top};
  }
  void SetIcon(int icon_id) override { icon = icon_id; }
  void ShowBitmap(int control, int bitmap_id) override { bitmaps[control] = bitmap_id; }
  void CreateProgressBar(int placeholder) override { bar_over = placeholder; }
  void End(int result) override {
    // The first End decides the result, and later calls only leave ended set.
    if (!ended) result_ = result;
    ended = true;
  }

  // OnInitDialog runs before the script, and opened_rect is taken between them. The recorded place
  // is therefore where the page opened, not where a script moved it. A page its script never ends
  // answers kIdCancel.
  int RunModal() override {
    page_.OnInitDialog();
    opened_rect = rect;
    if (script_) script_(page_, *this);
    return ended ? result_ : platform::ui::kIdCancel;
  }
  void Show() override {}
  platform::ui::WindowId Window() const override { return 77; }

  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 1024;
  std::map<int, Control> controls;
  std::map<int, int> text_sets;  // how often the program set each control's text
  bool focus_anywhere = true;
  std::map<int, std::string> menu;
  std::map<int, int> bitmaps;
  std::string title;
  PageRect rect;
  PageRect opened_rect;
  int focus = 0;
  int default_button = 0;
  int icon = 0;
  int bar_over = 0;
  bool ended = false;

 private:
  bool Has(int id) const { return controls.count(id) != 0; }
  CWizardDlg& page_;
  Script script_;
  int result_ = 0;
};

// The dialog factory of the scripted wizard.
class FakeWizardFactory final : public platform::ui::DialogFactory {
 public:
  // Without a catalogue no wizard page is opened.
  platform::ui::CatalogueRef catalogue;
  // Run by the pages in order; a page without a script presses Next.
  std::deque<FakePageView::Script> scripts;
  // Every page opened: template and the view's state when its script ended.
  struct Opened {
    int dialog_template;
    std::string title;
    PageRect rect;
    std::map<int, std::string> texts;
    std::map<int, int> states;
  };
  std::vector<Opened> opened;
  // Each picker run takes the front folder, and an empty queue cancels it.
  std::deque<std::string> folders;  // the folder picker's answers; none: cancelled
  std::vector<std::string> folder_titles;
  int about_boxes = 0;

  std::unique_ptr<platform::ui::DialogView> Create(platform::ui::DialogPresenter& presenter,
                                                   platform::ui::WindowId) override;
};

// A view that only runs `run` on its presenter.
class FakeRunView final : public platform::ui::DialogView {
 public:
  explicit FakeRunView(std::function<int()> run) : run_(std::move(run)) {}
  int RunModal() override { return run_(); }
  void Show() override {}
  void End(int) override {}
  platform::ui::WindowId Window() const override { return 0; }

 private:
  std::function<int()> run_;
};

// Wraps a page view and appends its record to the factory once the modal run returns.
class RecordedPage final : public platform::ui::DialogView {
 public:
  RecordedPage(FakeWizardFactory& factory, std::unique_ptr<FakePageView> view)
      : factory_(factory), view_(std::move(view)) {}
  int RunModal() override {
    const int result = view_->RunModal();
    FakeWizardFactory::Opened record{template_, view_->title, view_->opened_rect, {}, {}};
    for (const auto& [id, c] : view_->controls) {
      record.texts[id] = c.text;
      record.states[id] = c.state;
    }
    factory_.opened.push_back(record);
    return result;
  }
  void Show() override {}
  void End(int result) override { view_->End(result); }
  platform::ui::WindowId Window() const override { return view_->Window(); }
  // Set by the factory right after construction, before the page runs.
  int template_ = 0;

 private:
  FakeWizardFactory& factory_;
  std::unique_ptr<FakePageView> view_;
};

// Chooses the view by the presenter's type: wizard page, folder picker or about box. Any other
// presenter gets nullptr.
inline std::unique_ptr<platform::ui::DialogView> FakeWizardFactory::Create(platform::ui::DialogPresenter& presenter,
                                                                           platform::ui::WindowId) {
  if (auto* page = dynamic_cast<CWizardDlg*>(&presenter)) {
    if (!catalogue || page->Template() < 0) return nullptr;
    const std::optional<DialogLayout> layout =
        LoadDialogLayout(*catalogue, static_cast<uint32_t>(page->Template()), "InstallEn.cat");
    if (!layout) return nullptr;
    FakePageView::Script script;
    if (!scripts.empty()) {
      // Scripts are taken in page order, one per page opened.
      script = std::move(scripts.front());
      scripts.pop_front();
    } else {
      // A page without a script presses Next, which needs Next to be enabled to end it.
      script = [](CWizardDlg&, FakePageView& view) { view.Press(wizard::kNext); };
    }
    auto recorded = std::make_unique<RecordedPage>(
        *this, std::make_unique<FakePageView>(*page, *layout, *catalogue, std::move(script)));
    recorded->template_ = page->Template();
    return recorded;
  }
  if (auto* choice = dynamic_cast<platform::ui::FolderChoice*>(&presenter)) {
    // The title is recorded even when the picker then cancels.
    folder_titles.push_back(choice->Title());
    return std::make_unique<FakeRunView>([this, choice] {
      if (folders.empty()) return static_cast<int>(platform::ui::kIdCancel);
      // The path is set only when an answer is queued, so a cancel leaves the choice as it was.
      choice->SetPath(folders.front());
      folders.pop_front();
      return static_cast<int>(platform::ui::kIdOk);
    });
  }
  if (dynamic_cast<CWzAboutDlg*>(&presenter) != nullptr) {
    ++about_boxes;
    // Counted and answered with OK, without showing anything.
    return std::make_unique<FakeRunView>([] { return static_cast<int>(platform::ui::kIdOk); });
  }
  return nullptr;
}

// The application of the wizard tests: the English catalogue of the
// source tree loaded as its language library, the scripted wizard as its
// dialog factory.
class WizardApp : public CSetwellApp {
 public:
  WizardApp(CDlgShowMsg& window, const platform::ui::UiServices& services) : CSetwellApp(window, services) {}
  void LoadEnglish(const std::string& folder) {
    // Stored before LoadLanguageLibrary(1) runs, which then loads the English library.
    installer_folder_ = folder;
    LoadLanguageLibrary(1);
  }
};

}  // namespace qob::installer::test
