// The translator assistant's main window as a presenter: every rule of the
// window lives here and talks to a SidekinView by control id, so that the
// toolkit's view only builds controls and passes events on.
//
// The upper half translates the source text (1000) into the translation box
// (1002) in the direction of list 1006, with the languages' flags beside the
// boxes (1020, 1021). The lower half, the word part, shows the word at the
// source's caret (1007), its grammatical types (1005) and the meanings of
// the selected type (1004). Closing only hides the window; a press on the
// tray icon brings it back and translates the clipboard; command 1015 removes
// the icon and ends the program.
//
// Ownership: the presenter keeps a reference to the application, which
// outlives it, and to the view, which the presenter never owns. Texts are
// Windows-1252. UI thread only; the application's busy flag keeps commands
// dispatched during a translation from starting anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/catalogue.h"
#include "platform/ui/desktop.h"
#include "sidekin/entry_reader.h"
#include "sidekin/sidekin_app.h"

namespace sidekin {

// Control ids of template 202.
enum SidekinControl : int {
  kIdTranslate = 3,
  kIdLookUp = 4,
  kIdUnused = 5,
  kIdOptions = 6,
  kIdDictionary = 7,
  kIdClose = 2,
  kIdSource = 1000,
  kIdTranslation = 1002,
  kIdMeanings = 1004,
  kIdTypes = 1005,
  kIdDirections = 1006,
  kIdWord = 1007,
  kIdPaste = 1011,
  kIdLanguagesLabel = 1013,
  kIdMeaningsLabel = 1014,
  kIdEnd = 1015,
  kIdWordLabel = 1016,
  kIdTypesLabel = 1017,
  kIdLine = 1018,
  kIdCopy = 1019,
  kIdSourceFlag = 1020,
  kIdTargetFlag = 1021,
  kIdWordPart = 1022,
  kIdLine2 = 1023,
  kIdFrame = 204,
};
inline constexpr int kSidekinTemplate = 202;
// The source's default limit in characters ("TrdSize" replaces it).
inline constexpr size_t kDefaultMaxSource = 2048;
// Catalogue numbers of the texts the window shows.
inline constexpr uint32_t kAboutItemString = 101;
inline constexpr uint32_t kNoMeaningsString = 606;
inline constexpr uint32_t kNotDefinedString = 607;
inline constexpr uint32_t kFirstTypeNameString = 2500;
// Bitmaps of the word-part button: part shown, part hidden.
inline constexpr uint32_t kWordPartShownBitmap = 151;
inline constexpr uint32_t kWordPartHiddenBitmap = 106;

// The picture buttons and their bitmaps, and the tooltip string of every
// control that has one.
struct ControlPicture {
  int control;
  uint32_t bitmap;
};
extern const ControlPicture kButtonPictures[9];
struct ControlTip {
  int control;
  uint32_t string;
};
extern const ControlTip kControlTips[15];

// --- Pure rules of the window ---

// Where a source longer than `limit` is cut: from `limit` on, the first
// blank, else the first tab, comma, semicolon, period, colon, CR, LF (the
// first kind found wins), else `limit`. The text's size when it is not
// longer than the limit.
size_t SourceCutPosition(std::string_view text, size_t limit);

// True for the characters that end a word at the caret.
bool IsWordDelimiter(char c);

// The word at the caret or in the selection [start, end) of `text`: its
// span when it has 1 to 49 characters, nullopt otherwise.
struct TextSpan {
  size_t start = 0;
  size_t end = 0;
  bool operator==(const TextSpan&) const = default;
};
std::optional<TextSpan> WordAtCaret(std::string_view text, size_t start, size_t end);

// The clipboard's text without blanks, periods, commas, semicolons, colons,
// tabs, CRs and LFs at its ends.
std::string TrimClipboardText(std::string_view text);

// Every text between a pair of double quotes, whole; an unclosed quote
// takes the rest of the text.
std::vector<std::string> QuotedTexts(std::string_view text);

// A control's rectangle in the view's units (pixels).
struct ControlRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const ControlRect&) const = default;
};
using ControlRects = std::map<int, ControlRect>;

// What the layout is measured against, recorded once the window exists.
struct LayoutBase {
  int width = 0;           // the initial client size
  int height = 0;
  int right_margin = 0;    // client width - right edge of list 1004
  int bottom_margin = 0;   // client height - bottom of list 1004
  int word_part = 0;       // client height - bottom of button 1022
};
LayoutBase MeasureLayout(int client_width, int client_height, const ControlRects& rects);

// The controls' rectangles for client size (w, h) with `hidden` pixels of
// the word part hidden, from their current rectangles.
ControlRects LayOutControls(const LayoutBase& base, int w, int h, int hidden, ControlRects rects);

// --- The view ---

// What the presenter asks of the window. Ids are the template's; texts
// are Windows-1252. Setting a text raises no change event.
class SidekinView {
 public:
  virtual ~SidekinView() = default;
  virtual platform::ui::WindowId Window() = 0;
  virtual void SetTitle(std::string_view title) = 0;
  virtual std::string Text(int id) = 0;
  virtual void SetText(int id, std::string_view text) = 0;
  // The selection of an edit box in characters; start == end is the caret.
  virtual TextSpan Selection(int id) = 0;
  // Selects [start, end) and scrolls it into view.
  virtual void Select(int id, TextSpan span) = 0;
  virtual void PasteInto(int id) = 0;
  virtual void CopyFrom(int id) = 0;
  // Lists (1004, 1005) and the direction list (1006).
  virtual void ClearList(int id) = 0;
  virtual void AddToList(int id, std::string_view text) = 0;
  virtual std::vector<std::string> ListItems(int id) = 0;
  virtual int ListSelection(int id) = 0;  // -1 none
  virtual void SelectInList(int id, int index) = 0;
  // The direction list's window id, as TrdLangFillCombo takes it, and the
  // number each of its entries carries.
  virtual platform::ui::WindowId ChoiceWindow(int id) = 0;
  virtual std::vector<int64_t> ChoiceData(int id) = 0;
  // Pictures of picture controls and buttons; an empty path shows none.
  virtual void SetPicture(int id, const std::filesystem::path& png) = 0;
  virtual void SetTooltip(int id, std::string_view text) = 0;
  virtual void FocusBefore(int id) = 0;
  // The window.
  virtual void AddAboutItem(std::string_view text) = 0;
  virtual void Centre() = 0;
  virtual void MoveOffScreen() = 0;  // to (-400, -400), keeping its size
  virtual void ShowInFront() = 0;
  virtual void Hide() = 0;
  virtual void End() = 0;
  // Runs `command` (3 or 2) once the current event is handled.
  virtual void PostCommand(int command) = 0;
  virtual void SetWaitCursor(bool on) = 0;
  virtual void ClientSize(int* width, int* height) = 0;
  virtual ControlRects Rects() = 0;
  virtual void ApplyRects(const ControlRects& rects) = 0;
};

// --- The presenter ---

class CSidekinDlg {
 public:
  // The application outlives the dialog. `title` is what the application
  // chose (empty: the catalogue's fallback).
  CSidekinDlg(CSidekinApp& app, std::string title);

  // The ten steps of initialisation; the view stays attached until
  // OnDestroy.
  void OnInitDialog(SidekinView* view);
  // Help closed, tray icon removed; the view is let go.
  void OnDestroy();

  // Commands and notifications.
  void OnCommand(int command);
  void OnCancel();
  void OnTrayPress();
  void OnSourceChanged();
  void OnTypeChange();
  void OnLanguageChange();
  void OnAbout();
  void OnSize(int width, int height);
  void ShowContextHelp(int topic);
  // The answer to another instance's question whether this is an
  // assistant: 1.
  int64_t OnRunningQuery() const;
  // Another instance's request (instance_channel.h): the running query,
  // centre and bring to the front, or command 1015. 0 for anything else.
  int64_t OnInstanceRequest(uint32_t message, int64_t param);
  // True once command 1015 ended the window.
  bool ended() const { return ended_; }

  void OnTranslate();
  void OnLookUpWord();
  void OnOptions();
  void OnEditDictionary();
  void OnToggleWordPart();
  void TrimSourceToLimit();
  std::string GetWordAtCaret();
  int ShowWordMeanings(int type_index);
  void ShowAllMeanings();
  void SelectTrdLang(int32_t direction);
  void FillLanguageCombo();

  // What tests and the view read.
  size_t max_source() const { return max_source_; }
  int32_t trd_lang() const { return trd_lang_; }
  int32_t shown_trd_lang() const { return shown_trd_lang_; }
  const std::string& word() const { return word_; }
  const std::string& translation() const { return translation_; }
  bool placed() const { return placed_; }
  int hidden_height() const { return hidden_; }
  const std::string& title() const { return title_; }
  const platform::ui::CatalogueRef& catalogue() const { return catalogue_; }
  // A catalogue string ("" when missing or no catalogue).
  std::string String(uint32_t number) const;
  std::filesystem::path Bitmap(uint32_t number) const;

 private:
  bool Busy() const { return app_.busy(); }
  bool Maker() const { return app_.company_code() == 1; }
  bool ConfirmDictionary(int32_t direction);
  void TranslateClipboard();
  void ClearWordPart();
  void LayOut();
  int32_t CurrentTrdLang();

  CSidekinApp& app_;
  SidekinView* view_ = nullptr;
  platform::ui::CatalogueRef catalogue_;  // kept while the window lives
  EntryReader reader_;
  std::string title_;
  std::string source_;
  std::string translation_;
  std::string word_;
  int type_sel_ = -1;
  int32_t trd_lang_ = -1;
  int32_t shown_trd_lang_ = -1;
  size_t max_source_ = kDefaultMaxSource;
  bool placed_ = false;
  bool initialised_ = false;
  bool ended_ = false;
  LayoutBase base_;
  int hidden_ = 0;
};

}  // namespace sidekin
