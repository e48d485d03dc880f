// The first three pages of the translator's wizard, toolkit-free: the
// presentation picture (page 0), the file chooser (page 1) and the type list
// for a document whose type was not recognised (page 2). Each page reaches
// the wizard's shared state through its context (the CPelvarDlg) and talks
// to its window through the hooks its view sets when the page's window is
// made; without a view the hooks are empty and the pages show nothing.
//
// The chooser is one control of the page on the UI thread: GTK keeps all
// windows on one thread, so there is no dialog thread, readiness event or
// re-parenting; the control gives the page the path, the filter and the
// activation directly. UI thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "translator/pelvar_dlg.h"

namespace translator {

// Resource ids of the pages.
inline constexpr int kPresentFrameId = 133;    // where the picture goes
inline constexpr int kPresentPicture = 120;    // bitmap of the catalogue
inline constexpr int kTitlePictureId = 291;    // the pages' title picture
inline constexpr int kTitlePicture = 138;      // its bitmap
inline constexpr int kFileLabelId = 1200;      // the file page's label
inline constexpr int kFileSeparatorId = 139;   // the chooser goes below it
inline constexpr int kTypeTextId = 295;        // the type page's text
inline constexpr int kTypeListId = 123;
// The chooser's top lies this many pixels below the separator's.
inline constexpr int kChooserGap = 2;
// How much of a document the type proposal reads.
inline constexpr size_t kTypeProbeBytes = 2047;

// Document types the type page works with.
inline constexpr int kDocTypeWpc = 9;
inline constexpr int kDocTypeWps = 11;
inline constexpr int kDocTypeWs = 14;
inline constexpr int kDocTypeDosText = 16;
inline constexpr int kDocTypeWindowsText = 17;
inline constexpr int kDocTypeDosShortLines = 18;
inline constexpr int kDocTypePlainText = 6;

// The document-type filter ("Name (*.x)|*.x|...||") as the chooser's
// wildcard: empty pieces at the end dropped, a name without its pattern
// dropped, and every pattern also in upper case ("*.rtf;*.RTF"), since the
// chooser matches with case. Windows-1252 in and out.
std::string FilterToWildcard(std::string_view filter);

// One line of the type list.
struct DocTypeItem {
  int type = 0;
  std::string name;
  bool operator==(const DocTypeItem&) const = default;
};

// The types the user can pick: GetDocTypeData(t) for t = 1, 2, ... up to
// the first type without an extension, leaving out the types whose
// extension is "*" (all documents). None without an application object.
std::vector<DocTypeItem> ListDocTypes(lingoport::IVlmApplication* application);

// The plain-text type of a document's first bytes: lines are cut at each
// carriage return and line feed (the text after the last one is not
// measured); bytes 0x81-0xAF count as DOS letters, bytes from 0xC0 up as
// Windows letters. Every line within 120 bytes: 18 with a DOS majority,
// else 17; otherwise 16 with a DOS majority, else 6.
int GuessTextType(std::string_view bytes);

// The first `limit` bytes of a regular file, read and closed at once;
// false when it cannot be opened as one (a FIFO or a device is never
// waited for).
bool ReadDocumentStart(const std::string& path, size_t limit, std::string& bytes);

// The type the type page proposes for `path`, now of type `type`: 9 for a
// plain-text type (16 to 18) whose document starts FF 57 50 43; else 14 for
// the extensions WS and WSD, 11 for WPS (any case); then, when the name has
// no extension or the result is 17, the text guess over the document's
// first bytes, which are read for it (a document that cannot be read keeps
// the proposal).
int ProposeDocType(int type, const std::string& path);

// Page 0: the presentation picture, stretched into frame 133. The page
// turns itself off when first shown, so it is seen once and Previous never
// returns to it.
class CPresent final : public wizard::CTabDlg {
 public:
  CPresent() : CTabDlg(kPageTemplates[kPresentPage]) {}
  // Turns the page off and asks the view for the picture; false when it
  // could not be shown (the page stays empty).
  bool OnInitDialog() override;
  // Set by the view: shows bitmap `id` of the catalogue, false when it
  // does not load.
  std::function<bool(int id)> show_picture;
  bool picture_shown() const { return picture_shown_; }

 private:
  bool picture_shown_ = false;
};

// Page 1: the file chooser below separator 139.
class CSelFile final : public CFilePage {
 public:
  CSelFile() : CFilePage(kPageTemplates[kFilePage]) {}
  // Hands the view the wildcard of GetDocFilterString(1) (empty without
  // an application object).
  bool OnInitDialog() override;
  // The chooser's path (what its name field holds when nothing was
  // picked) and its filter position, from 1 as the type table counts.
  FileChoice SelectedFile() override;
  // A file was activated (double click, Enter): the wizard moves on and
  // the chooser stays.
  void OnFileActivated();

  // Set by the view: the chooser's wildcard, and what it holds now (the
  // path, and the 0-based position of its filter).
  std::function<void(const std::string& wildcard)> set_wildcard;
  std::function<std::pair<std::string, int>()> read_chooser;
};

// Page 2: the document's type, when it was not recognised.
class CSelTipo final : public wizard::CTabDlg {
 public:
  CSelTipo() : CTabDlg(kPageTemplates[kTypePage]) {}
  // Fills the list, then proposes a type.
  bool OnInitDialog() override;
  // Selects the proposal for the wizard's document (none when no item has
  // that type).
  void OnSetActive(int) override;
  // Refuses without a selection; another type than the document's is
  // stored with its converter and makes the source page load the document
  // again.
  bool OnKillActive() override;
  // A double click on an item moves the wizard on.
  void OnDoubleClick();

  const std::vector<DocTypeItem>& items() const { return items_; }
  // The selected item's index, -1 for none; the view reports the user's
  // choice through Select.
  int selection() const { return selection_; }
  void Select(int index);

  // Set by the view: called when the items or the selection changed.
  std::function<void()> changed;

 private:
  CPelvarDlg* wizard() const { return static_cast<CPelvarDlg*>(context()); }
  void Changed() {
    if (changed) changed();
  }

  std::vector<DocTypeItem> items_;
  bool listed_ = false;
  int selection_ = -1;
};

}  // namespace translator
