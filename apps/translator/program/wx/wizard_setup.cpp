/*
 * Assembles the wizard's setup: the main dialog's template in dialog units, its anchored layout,
 * the pages' templates, and a page_made hook that builds each page's view once its panel exists.
 * The hook picks the view by the page's dynamic type, hands the source view's pane to the spell,
 * word mark and target views, and keeps every view in one shared struct that lives as long as the
 * hook's copies.
 */
#include "wizard_setup.h"

#include <memory>

#include "pages/first_pages_view.h"
#include "pages/options_page_view.h"
#include "save_page_view.h"
#include "source_page_view.h"
#include "spell_page_view.h"
#include "target_page_view.h"
#include "translate_page_view.h"
#include "word_mark_page_view.h"
#include "translator/pelvar_dlg.h"
#include "translator/save_page.h"
#include "translator/spell_page.h"
#include "translator/target_page.h"
#include "translator/translate_page.h"
#include "translator/txt_ini.h"
#include "translator/word_mark_page.h"

namespace translator::wx {

using wizard::wx::ControlKind;

wizard::wx::WizardSetup TranslatorWizardSetup(platform::ui::CatalogueRef catalogue,
                                              platform::ui::WxServices* bundle) {
  wizard::wx::WizardSetup setup;
  // Next and Finish share one rectangle, as Cancel and Help do; the page area fills the top 216 of
  // the 246 units.
  setup.dialog = {kWizardTemplate, 400, 246,
                  {{kPlaceholderId, ControlKind::kPageArea, {0, 0, 400, 216}},
                   {kSeparatorId, ControlKind::kSeparator, {7, 220, 388, 1}},
                   {kPreviousId, ControlKind::kButton, {176, 226, 60, 14}},
                   {kNextId, ControlKind::kButton, {240, 226, 60, 14}},
                   {kFinishId, ControlKind::kButton, {240, 226, 60, 14}},
                   {kCancelId, ControlKind::kButton, {334, 226, 60, 14}},
                   {kHelpId, ControlKind::kButton, {334, 226, 60, 14}}}};
  setup.layout.assign(std::begin(kWizardLayout), std::end(kWizardLayout));
  // The first pages' templates come first, then the others in this order.
  for (wizard::wx::DialogTemplate& page : FirstPageTemplates()) setup.pages.push_back(std::move(page));
  setup.pages.push_back(SourcePageTemplate());
  setup.pages.push_back(OptionsPageTemplate());
  setup.pages.push_back(SpellPageTemplate());
  setup.pages.push_back(WordMarkPageTemplate());
  setup.pages.push_back(TranslatePageTemplate());
  setup.pages.push_back(TargetPageTemplate());
  setup.pages.push_back(SavePageTemplate());
  // The windows of the options page, the source page and the pages that
  // borrow its pane, each made with its panel and owned here, by the hook
  // the wizard's view keeps: the view drops them before its dialog goes, the
  // borrowers before the pane's owner (members go in reverse order).
  struct PageViews {
    std::unique_ptr<WxOptionsPageView> options;
    std::unique_ptr<WxSourcePageView> source;
    std::unique_ptr<WxSpellPageView> spell;
    std::unique_ptr<WxWordMarkPageView> mark;
    std::unique_ptr<WxTranslatePageView> run;
    std::unique_ptr<WxTargetPageView> target;
    std::unique_ptr<WxSavePageView> save;
  };
  // Shared so that every copy of the hook reaches the same views; they go with the last copy.
  auto views = std::make_shared<PageViews>();
  setup.page_made = [catalogue, views, bundle](wizard::CTabDlg& page, wxPanel* panel) {
    // ConnectFirstPage takes the first pages itself and answers true; nothing else is made for
    // them.
    if (ConnectFirstPage(page, panel, catalogue)) return;
    // Read before any new view is made: null while no source view exists, so a borrower made first
    // gets no pane.
    WxRichPane* pane = views->source ? &views->source->Pane() : nullptr;
    if (auto* source = dynamic_cast<CTxtIni*>(&page)) {
      views->source = std::make_unique<WxSourcePageView>(*source, panel, catalogue);
    } else if (auto* options = dynamic_cast<COptions*>(&page)) {
      views->options = std::make_unique<WxOptionsPageView>(*options, panel, catalogue, bundle);
    } else if (auto* spell = dynamic_cast<CSpell*>(&page)) {
      views->spell = std::make_unique<WxSpellPageView>(*spell, panel, pane);
    } else if (auto* mark = dynamic_cast<CWMark*>(&page)) {
      views->mark = std::make_unique<WxWordMarkPageView>(*mark, panel, pane);
    } else if (auto* run = dynamic_cast<CTranslate*>(&page)) {
      views->run = std::make_unique<WxTranslatePageView>(*run, panel, catalogue, bundle);
    } else if (auto* target = dynamic_cast<CTxtTrad*>(&page)) {
      // The source view is also the target's font services; null when there is none.
      views->target = std::make_unique<WxTargetPageView>(*target, panel, catalogue, pane,
                                                         views->source.get());
    } else if (auto* save = dynamic_cast<CSelSave*>(&page)) {
      views->save = std::make_unique<WxSavePageView>(*save, panel, catalogue);
    }
  };
  // The hook already holds its own copy of the catalogue, so it can move here.
  setup.catalogue = std::move(catalogue);
  return setup;
}

}  // namespace translator::wx
