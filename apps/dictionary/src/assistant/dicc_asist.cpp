/*
 * Walks one word group through the assistant's pages: the type page, four finer-type pages,
 * general meanings, subject meanings, gender and number, and commands. The group lives as the page
 * set's context, and every page reaches it, the texts, the catalogue and the application through
 * this dialog and its owner. GoNext and GoPrevious pick a target from the current page index and
 * the group's type, and GoTo shows it and sets the Next and Previous buttons. Finishing or
 * cancelling clears the group, sets result_ once and tells the owner through AssistantDone; after
 * that GoTo, OnEnd and OnCancel do nothing.
 */
#include "glossmith/assistant/dicc_asist.h"

#include <memory>

#include "glossmith/assistant/asist_pages.h"
#include "glossmith/glossmith_dlg.h"
#include "qob/types/word_types.h"

namespace glossmith {

// Tests bit `type_index` of `mask`; an index below zero or at or past kSimpleTypeCount is in no
// mask. Example: index 3 with mask 0b1000 gives true.
bool TypeInMask(int type_index, uint32_t mask) {
  return type_index >= 0 && type_index < qob::kSimpleTypeCount && (mask >> type_index & 1u) != 0;
}

CDiccAsist::CDiccAsist(CGlossmithDlg& owner)
    : CAsistDlg(owner.offset() + kDlgAssistant, wizard::kAssistantIds, true), owner_(owner) {}

// The group is kept as the page set's untyped context; set_group(nullptr) is how a hand-over
// removes it from every page's reach.
CWordTrad* CDiccAsist::group() const { return static_cast<CWordTrad*>(pages().context()); }

void CDiccAsist::set_group(CWordTrad* group) { pages().set_context(group); }

std::string CDiccAsist::Text(int id) const { return owner_.Text(id); }

std::string CDiccAsist::DialogText(int dialog, int control) const {
  const platform::ui::CatalogueRef& block = owner_.catalogue();
  // Empty without a catalogue; otherwise the dialog number is shifted by the same block offset as
  // the templates.
  if (!block) return {};
  return std::string(block->DialogText(static_cast<uint32_t>(offset() + dialog),
                                       static_cast<uint32_t>(control)));
}

int CDiccAsist::offset() const { return owner_.offset(); }

lingoport::IVlmApplication* CDiccAsist::application() const { return owner_.application(); }

bool CDiccAsist::OnInitDialog() {
  // Pages are added only on the first initialisation, so a repeated OnInitDialog does not add them
  // twice; each page's position here is its kPage index.
  if (pages().size() == 0) {
    // In page-index order: the order of the path is GoNext's business.
    pages().AddPage(std::make_unique<CAsistTypes>(*this));
    pages().AddPage(std::make_unique<CAsistMean>(*this));
    pages().AddPage(std::make_unique<CAsistEspc>(*this));
    pages().AddPage(std::make_unique<CAsistGenNum>(*this));
    pages().AddPage(std::make_unique<CAsistCmd>(*this));
    pages().AddPage(std::make_unique<CAsistTypes1>(*this));
    pages().AddPage(std::make_unique<CAsistTypes2>(*this));
    pages().AddPage(std::make_unique<CAsistTypes3>(*this));
    pages().AddPage(std::make_unique<CAsistTypes4>(*this));
  }
  return CAsistDlg::OnInitDialog();
}

namespace {

// The finer-type page of the group of `type_index`, or -1.
int FinerPage(int type_index) {
  if (TypeInMask(type_index, kAdjectiveGroup)) return kPageAdjective;
  if (TypeInMask(type_index, kVerbGroup)) return kPageVerb;
  if (TypeInMask(type_index, kParticipleGroup)) return kPageParticiple;
  if (TypeInMask(type_index, kGerundGroup)) return kPageGerund;
  return -1;
}

}  // namespace

void CDiccAsist::GoNext() {
  const int c = pages().current_index();
  int target = c;
  // Finer-type pages return to meanings; the type page goes to the finer page of the group's type,
  // or to meanings when it has none; meanings up to the page before commands step one forward. Any
  // other page, commands included, is shown again in place.
  if (c >= kPageAdjective) {
    target = kPageMeanings;
  } else if (c == kPageTypes) {
    const int finer = group() ? FinerPage(group()->type_index) : -1;
    target = finer >= 0 ? finer : kPageMeanings;
  } else if (c >= kPageMeanings && c < kPageCommands) {
    target = c + 1;
  }
  GoTo(target);
}

void CDiccAsist::GoPrevious() {
  const int c = pages().current_index();
  int target = kPageTypes;
  // Meanings goes back to the finer page of the group's type, or to the type page; pages after
  // meanings up to commands step one back; any other page, the finer pages included, goes to the
  // type page.
  if (c == kPageMeanings) {
    const int finer = group() ? FinerPage(group()->type_index) : -1;
    target = finer >= 0 ? finer : kPageTypes;
  } else if (c > kPageMeanings && c <= kPageCommands) {
    target = c - 1;
  }
  GoTo(target);
}

void CDiccAsist::GoTo(int target) {
  // After a hand-over nothing moves: no page may reach the group again.
  if (result_ != 0) return;
  pages().ShowPage(target, pages().origin_x(), pages().origin_y());
  // The buttons follow the page ShowPage actually reached, read back rather than taken from
  // `target`: Next is off on commands, Previous on the type page.
  const int at = pages().current_index();
  view().EnableControl(ids().next, at != kPageCommands);
  view().EnableControl(ids().previous, at != kPageTypes);
}

bool CDiccAsist::OnCommand(int id) {
  // Finish and cancel are handled here; every other command goes to the base dialog.
  if (id == ids().finish) {
    OnEnd();
    return true;
  }
  if (id == kAssistantCancel) {
    OnCancel();
    return true;
  }
  return CAsistDlg::OnCommand(id);
}

void CDiccAsist::OnEnd() {
  if (result_ != 0 || !group()) return;
  // The current page's edits go into the group before it is handed over;
  // the owner may free it inside AssistantDone.
  if (wizard::CTabDlg* page = pages().current_page()) {
    view().SaveData(*page);
    page->OnKillActive();
  }
  // The group is cleared and result_ set before AssistantDone, since the owner may free the group;
  // result_ 1 also makes GoTo and a second OnEnd return at once.
  set_group(nullptr);
  result_ = 1;
  owner_.AssistantDone(1);
}

void CDiccAsist::OnCancel() {
  // Result 2 hands nothing over: the current page's edits are not written.
  if (result_ != 0) return;
  set_group(nullptr);
  result_ = 2;
  owner_.AssistantDone(2);
}

void CDiccAsist::OnDestroy() {
  // ShowHelpTopic is called with topic 0 only when an application is present.
  if (lingoport::IVlmApplication* app = application()) app->ShowHelpTopic(0, nullptr, nullptr, -1, 0);
  // The windows go; the pages stay until the assistant does, without them.
  for (int i = 0; i < pages().size(); ++i) {
    // Every page loses its controls, which detaches them, and from then on reads through
    // NoControls.
    if (auto* page = dynamic_cast<CAsistPage*>(pages().page(i))) page->SetControls(nullptr);
  }
  SetView(nullptr);
}

bool CDiccAsist::ShowContextHelp(int32_t topic) {
  // A non-zero topic goes to the popup file; otherwise the page help id set at activation is
  // shifted by 0x20000; with neither nothing is shown. True in every case.
  if (topic != 0)
    owner_.ShowHelp("PopupTopics.txt", topic, 14);
  else if (help_id_ != 0)
    owner_.ShowHelp({}, 0x20000 + help_id_, 15);
  return true;
}

}  // namespace glossmith
