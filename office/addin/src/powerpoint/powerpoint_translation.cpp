// The presentation host's translate command and its walks.
#include "vlmtrd_addin/powerpoint_translation.h"

#include <string>
#include <vector>

#include "common/host_calls.h"
#include "platform/component/bstr.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/saved_copies.h"
#include "vlmtrd_addin/translate_frame.h"
#include "vlmtrd_addin/unit_texts.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// The object a member of `object` gives through its [out] pointer, after
// `arguments`; the member's failure, or a success without an object,
// thrown.
template <class T, class Object, class Owner, class... Params, class... Args>
ComPtr<T> Fetch(Object& object, HRESULT (Owner::*member)(Params...), Args... arguments) {
  ComPtr<T> out;
  // The [out] pointer goes last, after the arguments, which matches members such as Item(index,
  // out) and Paragraphs(start, length, out).
  Ok((object.*member)(arguments..., out.Put()));
  Present(out.Get());
  return out;
}

ComPtr<IPptDocumentWindow> ActiveWindow(IPowerPointApplication& app) {
  return Fetch<IPptDocumentWindow>(app, &IPowerPointApplication::get_ActiveWindow);
}

// The window's selection; the host's selection object reads the selection
// as it is when each member is called.
ComPtr<IPptSelection> WindowSelection(IPowerPointApplication& app) {
  // A new selection object is fetched from the active window on every call, so a caller reads the
  // selection as it stands after a view change or a write.
  return Fetch<IPptSelection>(*ActiveWindow(app).Get(), &IPptDocumentWindow::get_Selection);
}

int32_t KindOf(IPptSelection& selection) {
  int32_t kind = kPpSelectionNone;
  Ok(selection.get_Type(&kind));
  return kind;
}

void Unselect(IPowerPointApplication& app) { Ok(WindowSelection(app)->Unselect()); }

ComPtr<IPptPresentation> ActivePresentation(IPowerPointApplication& app) {
  return Fetch<IPptPresentation>(app, &IPowerPointApplication::get_ActivePresentation);
}

ComPtr<IPptSlides> Slides(IPptPresentation& presentation) {
  return Fetch<IPptSlides>(presentation, &IPptPresentation::get_Slides);
}

ComPtr<IPptSlide> SlideAt(IPowerPointApplication& app, int32_t index) {
  return Fetch<IPptSlide>(*Slides(*ActivePresentation(app).Get()).Get(), &IPptSlides::Item, index);
}

ComPtr<IPptShapes> ShapesOf(IPptSlide& slide) {
  return Fetch<IPptShapes>(slide, &IPptSlide::get_Shapes);
}

ComPtr<IPptShape> ShapeAt(IPptShapes& shapes, int32_t index) {
  return Fetch<IPptShape>(shapes, &IPptShapes::Item, index);
}

int32_t SelectedSlideIndex(IPptSelection& selection) {
  int32_t index = 0;
  // Only the slide range's SlideIndex is kept; the range object is released on return.
  Ok(Fetch<IPptSlideRange>(selection, &IPptSelection::get_SlideRange)->get_SlideIndex(&index));
  return index;
}

ComPtr<IPptShapeRange> SelectedShapeRange(IPptSelection& selection) {
  return Fetch<IPptShapeRange>(selection, &IPptSelection::get_ShapeRange);
}

// The selected shapes, listed before any of them is worked on: working on
// a shape may change the selection.
std::vector<ComPtr<IPptShape>> SelectedShapes(IPowerPointApplication& app) {
  ComPtr<IPptShapeRange> range = SelectedShapeRange(*WindowSelection(app).Get());
  const int32_t count = CountOf(*range.Get());
  std::vector<ComPtr<IPptShape>> shapes;
  // Each shape pointer is taken before any shape is worked on. For a range of 3 shapes, items 1, 2
  // and 3 are fetched in order.
  for (int32_t i = 1; i <= count; ++i) shapes.push_back(ShapeAt(*range.Get(), i));
  return shapes;
}

ComPtr<IPptTextRange> SelectedTextRange(IPptSelection& selection) {
  return Fetch<IPptTextRange>(selection, &IPptSelection::get_TextRange);
}

std::string TextOf(IPptTextRange& range) {
  return HostText([&](pc::BSTR* text) { return range.get_Text(text); });
}

void WriteText(IPptTextRange& range, std::string_view text) {
  // The ANSI text is turned into a BSTR and replaces the range's whole text.
  Ok(range.put_Text(pc::Bstr::FromAnsi(text).Get()));
}

// The whole text of a frame, as it is now: a range keeps the positions it
// was made with, so one made before a write would miss what the write
// added.
ComPtr<IPptTextRange> FrameText(IPptTextFrame& frame) {
  return Fetch<IPptTextRange>(frame, &IPptTextFrame::get_TextRange);
}

// `length` paragraphs from the `start`th of the frame's text as it is now
// (-1 and -1: all of them).
ComPtr<IPptTextRange> Paragraphs(IPptTextFrame& frame, int32_t start, int32_t length) {
  // Each call goes through a fresh FrameText. For example, Paragraphs(frame, 2, 1) is the second
  // paragraph of the text as it stands after earlier writes.
  return Fetch<IPptTextRange>(*FrameText(frame).Get(), &IPptTextRange::Paragraphs, start, length);
}

ComPtr<IPptTextFrame> TextFrameOf(IPptShape& shape) {
  VARIANT_BOOL has = 0;
  Ok(shape.get_HasTextFrame(&has));
  // get_TextFrame is called only when the shape reports a frame; otherwise an empty pointer is
  // returned for the callers to test.
  return has ? Fetch<IPptTextFrame>(shape, &IPptShape::get_TextFrame) : ComPtr<IPptTextFrame>();
}

// A header and a footer that hold text go through the engine; each one's
// failure is ignored, so that the other is still tried and the walk goes
// on: they are decoration of the slide, not its content.
void TranslateHeadersFooters(IPptSlide& slide) {
  ComPtr<IPptHeadersFooters> parts;
  try {
    // Without a header and footer collection, the slide's decoration is skipped altogether.
    parts = Fetch<IPptHeadersFooters>(slide, &IPptSlide::get_HeadersFooters);
  } catch (const AutomationError&) {
    return;
  }
  for (auto part : {&IPptHeadersFooters::get_Header, &IPptHeadersFooters::get_Footer}) {
    try {
      ComPtr<IPptHeaderFooter> item = Fetch<IPptHeaderFooter>(*parts.Get(), part);
      const std::string text = HostText([&](pc::BSTR* t) { return item->get_Text(t); });
      // An empty header or footer is not sent to the engine and keeps its text.
      if (text.empty()) continue;
      Ok(item->put_Text(pc::Bstr::FromAnsi(TranslateParagraphText(text)).Get()));
    } catch (const AutomationError&) {
    }
  }
}

// Appends the text of `shape` when it has a text frame, then a line break
// unless the text ended with one; false once the sample is longer than
// `limit`.
bool AppendShapeText(IPptShape& shape, size_t limit, std::string& sample) {
  ComPtr<IPptTextFrame> frame = TextFrameOf(shape);
  if (!frame) return true;
  // The frame's whole text is appended before the limit is checked, so a sample can pass the limit
  // by up to one frame. With limit 100, a sample of 80 and a frame of 50, the sample becomes 130
  // and false is returned.
  sample += TextOf(*FrameText(*frame.Get()).Get());
  if (sample.size() > limit) return false;
  // An empty sample gets "\r\n" too, since it ends with neither character.
  if (!sample.ends_with('\r') && !sample.ends_with('\n')) sample += "\r\n";
  return true;
}

bool AppendSlideTexts(IPowerPointApplication& app, int32_t index, size_t limit,
                      std::string& sample) {
  ComPtr<IPptShapes> shapes = ShapesOf(*SlideAt(app, index).Get());
  const int32_t count = CountOf(*shapes.Get());
  for (int32_t i = 1; i <= count; ++i) {
    // The first shape that pushes the sample past the limit stops this slide and, through the
    // false result, the callers' loops.
    if (!AppendShapeText(*ShapeAt(*shapes.Get(), i).Get(), limit, sample)) return false;
  }
  return true;
}

}  // namespace

void EnsureSlideView(IPowerPointApplication& app) {
  ComPtr<IPptDocumentWindow> window = ActiveWindow(app);
  int32_t view = 0;
  Ok(window->get_ViewType(&view));
  // A window already in slide view is left alone, selection included.
  if (view == kPpViewSlide) return;
  Ok(window->put_ViewType(kPpViewSlide));
  ComPtr<IPptSelection> selection = WindowSelection(app);
  // After the view changes, only a text selection is cleared; slide and shape selections are kept
  // for the walk.
  if (KindOf(*selection.Get()) == kPpSelectionText) Ok(selection->Unselect());
}

void ExpandEmptyTextSelection(IPowerPointApplication& app) {
  ComPtr<IPptSelection> selection = WindowSelection(app);
  if (KindOf(*selection.Get()) != kPpSelectionText) return;
  // A text selection that holds text is kept. An empty one is replaced by selecting its shape
  // range, so the later steps see a shape selection instead.
  if (!TextOf(*SelectedTextRange(*selection.Get()).Get()).empty()) return;
  Ok(SelectedShapeRange(*selection.Get())->Select(pc::ToVariantBool(true)));
}

int32_t CountPowerPointUnits(IPowerPointApplication& app) {
  ComPtr<IPptSelection> selection = WindowSelection(app);
  // The counts match the walks' progress steps: no selection gives the presentation's slides, a
  // slide selection gives its shapes, a shape selection gives the selected shapes, and anything
  // else gives 1.
  switch (KindOf(*selection.Get())) {
    case kPpSelectionNone:
      return CountOf(*Slides(*ActivePresentation(app).Get()).Get());
    case kPpSelectionSlides:
      return CountOf(*ShapesOf(*SlideAt(app, SelectedSlideIndex(*selection.Get())).Get()).Get());
    case kPpSelectionShapes:
      return CountOf(*SelectedShapeRange(*selection.Get()).Get());
    default:
      return 1;
  }
}

std::string SampleAllSlides(IPowerPointApplication& app, size_t limit) {
  std::string sample;
  const int32_t count = CountOf(*Slides(*ActivePresentation(app).Get()).Get());
  for (int32_t index = 1; index <= count; ++index) {
    // Stops at the first slide whose text passes the limit, so the sample covers the slides up to
    // that point.
    if (!AppendSlideTexts(app, index, limit, sample)) break;
  }
  return sample;
}

std::string SampleSlide(IPowerPointApplication& app, int32_t index, size_t limit) {
  std::string sample;
  // The result is not needed: the sample is whatever was gathered up to the limit.
  AppendSlideTexts(app, index, limit, sample);
  return sample;
}

std::string SampleSelectedShapes(IPowerPointApplication& app, size_t limit) {
  std::string sample;
  for (const ComPtr<IPptShape>& shape : SelectedShapes(app)) {
    if (!AppendShapeText(*shape.Get(), limit, sample)) break;
  }
  return sample;
}

std::string SampleSelectedText(IPowerPointApplication& app, size_t limit) {
  std::string text = TextOf(*SelectedTextRange(*WindowSelection(app).Get()).Get());
  // Only the selected text is cut to the limit exactly; the other samples may pass it by one
  // frame.
  if (text.size() > limit) text.resize(limit);
  return text;
}

int32_t DetectPowerPointLanguage(IPowerPointApplication& app) {
  constexpr size_t limit = kPowerPointSampleLimit;
  std::string sample;
  ComPtr<IPptSelection> selection = WindowSelection(app);
  switch (KindOf(*selection.Get())) {
    case kPpSelectionNone:
      sample = SampleAllSlides(app, limit);
      break;
    case kPpSelectionSlides:
      sample = SampleSlide(app, SelectedSlideIndex(*selection.Get()), limit);
      break;
    case kPpSelectionShapes:
      sample = SampleSelectedShapes(app, limit);
      break;
    case kPpSelectionText:
      sample = SampleSelectedText(app, limit);
      break;
    default:
      // Any other selection kind gives an empty sample to SelectTranslationLanguage.
      break;
  }
  return SelectTranslationLanguage(&app, sample);
}

void TranslatePowerPointShape(IPptShape& shape, TranslateWalk& walk) {
  VARIANT_BOOL has_table = 0;
  Ok(shape.get_HasTable(&has_table));
  // A table's cells are translated one by one, row by row. Each cell's shape goes back through
  // this function, so its text takes the text-frame path below.
  if (has_table) {
    ComPtr<IPptTable> table = Fetch<IPptTable>(shape, &IPptShape::get_Table);
    const int32_t rows = CountOf(*Fetch<ICount>(*table.Get(), &IPptTable::get_Rows).Get());
    const int32_t columns = CountOf(*Fetch<ICount>(*table.Get(), &IPptTable::get_Columns).Get());
    for (int32_t row = 1; row <= rows; ++row) {
      for (int32_t column = 1; column <= columns; ++column) {
        ComPtr<IPptTableCell> cell =
            Fetch<IPptTableCell>(*table.Get(), &IPptTable::Cell, row, column);
        TranslatePowerPointShape(*Fetch<IPptShape>(*cell.Get(), &IPptTableCell::get_Shape).Get(),
                                 walk);
        // Cancellation is polled after each cell, and a cancel leaves the whole table at once.
        if (!walk.PollCancel()) return;
      }
    }
    // A shape with a table never reaches the text-frame path.
    return;
  }
  ComPtr<IPptTextFrame> frame = TextFrameOf(shape);
  if (!frame) return;
  // The count is taken once; each paragraph is looked up afresh in the text
  // as the writes before it left it.
  const int32_t count = CountOf(*Paragraphs(*frame.Get(), -1, -1).Get());
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<IPptTextRange> paragraph = Paragraphs(*frame.Get(), i, 1);
    // Past the paragraphs the text has now: so are all later positions.
    if (CountOf(*paragraph.Get()) == 0) break;
    // Selecting the paragraph moves the window's selection onto it. The slide, shape and text
    // walks call Unselect after they end.
    Ok(paragraph->Select());
    // The paragraph is read, translated and written back in place. The translation may change how
    // many paragraphs there are, which is why positions are looked up afresh on every pass.
    WriteText(*paragraph.Get(), TranslateParagraphText(TextOf(*paragraph.Get())));
    if (!walk.PollCancel()) return;
  }
}

void TranslateSlide(IPowerPointApplication& app, int32_t index, TranslateWalk& walk) {
  ComPtr<IPptSlide> slide = SlideAt(app, index);
  ComPtr<IPptShapes> shapes = ShapesOf(*slide.Get());
  const int32_t count = CountOf(*shapes.Get());
  for (int32_t i = 1; i <= count; ++i) {
    // Each shape is fetched by index from the slide's collection just before it is translated.
    TranslatePowerPointShape(*ShapeAt(*shapes.Get(), i).Get(), walk);
    if (!walk.PollCancel()) return;
  }
  // Headers and footers come only after every shape. A cancel during the shapes returns before
  // them.
  TranslateHeadersFooters(*slide.Get());
}

void TranslateAllSlides(IPowerPointApplication& app, TranslateWalk& walk) {
  ComPtr<IPptPresentation> presentation = ActivePresentation(app);
  ComPtr<IPptSlides> slides = Slides(*presentation.Get());
  ComPtr<IPptView> view = Fetch<IPptView>(*ActiveWindow(app).Get(), &IPptDocumentWindow::get_View);
  const int32_t count = CountOf(*slides.Get());
  for (int32_t i = 1; i <= count; ++i) {
    int32_t index = 0;
    // The slide's own SlideIndex is read, and the view goes to that slide before its shapes are
    // translated. The same index then fetches the slide again in TranslateSlide and is reported to
    // walk.Step as progress.
    Ok(Fetch<IPptSlide>(*slides.Get(), &IPptSlides::Item, i)->get_SlideIndex(&index));
    Ok(view->GotoSlide(index));
    TranslateSlide(app, index, walk);
    // When Step returns false the loop ends; cancelled() then decides whether the notes master is
    // still translated.
    if (!walk.Step(index)) break;
  }
  if (!walk.cancelled()) {
    try {
      // Done once, after all slides, and only when not cancelled. A failure to fetch the notes
      // master is swallowed like the header and footer failures.
      TranslateHeadersFooters(
          *Fetch<IPptSlide>(*presentation.Get(), &IPptPresentation::get_NotesMaster).Get());
    } catch (const AutomationError&) {
    }
  }
  // The translation is done; what is shown afterwards is a courtesy.
  try {
    Unselect(app);
  } catch (const AutomationError&) {
  }
  try {
    // The view goes back to slide 1 whether the walk finished or was cancelled.
    Ok(view->GotoSlide(1));
  } catch (const AutomationError&) {
  }
}

void TranslateSelectedSlide(IPowerPointApplication& app, TranslateWalk& walk) {
  // This walk only polls for cancellation and never calls Step; the progress bar reaches its end
  // through SetProgressPos after the walk.
  TranslateSlide(app, SelectedSlideIndex(*WindowSelection(app).Get()), walk);
  // Runs even when TranslateSlide returned early on a cancel, since that return is a normal one.
  Unselect(app);
}

void TranslateSelectedShapes(IPowerPointApplication& app, TranslateWalk& walk) {
  const std::vector<ComPtr<IPptShape>> shapes = SelectedShapes(app);
  for (size_t i = 0; i < shapes.size(); ++i) {
    TranslatePowerPointShape(*shapes[i].Get(), walk);
    // Step gets the number of shapes done, from 1 up to the count CountPowerPointUnits took from
    // the same range. For 3 shapes that is 1, 2, 3.
    if (!walk.Step(static_cast<int32_t>(i + 1))) break;
  }
  Unselect(app);
}

void TranslateSelectedTextRange(IPowerPointApplication& app) {
  ComPtr<IPptTextRange> range = SelectedTextRange(*WindowSelection(app).Get());
  // The selected text goes to the engine as one piece, with no paragraph split and no cancellation
  // poll.
  WriteText(*range.Get(), TranslateParagraphText(TextOf(*range.Get())));
  Unselect(app);
}

void TranslatePowerPointPresentation(IUnknown* host) {
  ComPtr<IPowerPointApplication> app;
  int32_t count = 0;
  TranslateSteps steps;
  // The check fetches the application, puts the window in slide view and widens an empty text
  // selection. It always returns true, so the command never stops here, and every later step sees
  // the selection as these calls left it.
  steps.check = [&] {
    app = HostAs<IPowerPointApplication>(host);
    EnsureSlideView(*app.Get());
    ExpandEmptyTextSelection(*app.Get());
    return true;
  };
  steps.order = StepOrder::kLanguageThenCopy;
  steps.direction = [&] { return DetectPowerPointLanguage(*app.Get()); };
  steps.copy = [&] { return SavePowerPointCopy(host); };
  // The count is kept so that the walk can set the progress bar to it at the end.
  steps.progress_steps = [&] { return count = CountPowerPointUnits(*app.Get()); };
  steps.walk = [&](TranslateWalk& walk) {
    // The selection kind is read again at walk time. It picks the walk whose units
    // CountPowerPointUnits counted, as long as the selection has not changed since.
    switch (KindOf(*WindowSelection(*app.Get()).Get())) {
      case kPpSelectionNone:
        TranslateAllSlides(*app.Get(), walk);
        break;
      case kPpSelectionSlides:
        TranslateSelectedSlide(*app.Get(), walk);
        break;
      case kPpSelectionShapes:
        TranslateSelectedShapes(*app.Get(), walk);
        break;
      case kPpSelectionText:
        TranslateSelectedTextRange(*app.Get());
        break;
      default:
        break;
    }
    // Progress is set to the full count whichever walk ran, a cancelled one included. A walk that
    // throws does not reach this line.
    SetProgressPos(count);
  };
  RunTranslateCommand(host, steps);
}

}  // namespace vlmtrd
