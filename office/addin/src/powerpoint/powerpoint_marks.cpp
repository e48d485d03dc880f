// The presentation host's mark and unmark commands: the texts of the
// selected slide's or shapes' text frames, or the selected text.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/host_calls.h"
#include "common/mark_commands.h"
#include "office_hosts/powerpoint.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace {

using namespace office_hosts;
namespace pc = platform::component;

// A presentation text and where it goes back.
void ChangePptText(IPptTextRange& range, TextChange change, bool& found) {
  // The text is read once and the whole range is then overwritten with change's result. An empty
  // text is still written back.
  const std::string text = HostText([&](pc::BSTR* t) { return range.get_Text(t); });
  // Only a non-empty text counts as found. A selection whose frames are all empty therefore ends
  // in the selection-required message, even after every frame was written.
  if (!text.empty()) found = true;
  PutText(range, &IPptTextRange::put_Text, change(text));
}

// Returns an empty pointer for a shape without a text frame, which lets ShapeTexts skip it with a
// plain test. A frame or range the host reports as missing is thrown by Present instead.
ComPtr<IPptTextRange> ShapeText(IPptShape& shape) {
  VARIANT_BOOL has = pc::VARIANT_FALSE;
  Ok(shape.get_HasTextFrame(&has));
  if (!has) return {};
  ComPtr<IPptTextFrame> frame;
  ComPtr<IPptTextRange> range;
  Ok(shape.get_TextFrame(frame.Put()));
  Ok(Present(frame.Get())->get_TextRange(range.Put()));
  Present(range.Get());
  return range;
}

// The texts of the shapes of `shapes` that have a text frame, listed
// before any of them changes.
std::vector<ComPtr<IPptTextRange>> ShapeTexts(IPptShapes& shapes) {
  std::vector<ComPtr<IPptTextRange>> texts;
  // The host's collections count from 1, so the loop runs from 1 to n inclusive. For three shapes
  // it asks for items 1, 2 and 3.
  for (int32_t i = 1, n = CountOf(shapes); i <= n; ++i) {
    if (ComPtr<IPptTextRange> text = ShapeText(*ItemOf<IPptShape>(shapes, i).Get()))
      texts.push_back(std::move(text));
  }
  return texts;
}

void ChangePptSelection(IUnknown* host, TextChange change) {
  // Without an active document the command returns quietly, with no message.
  if (HasActiveDocument(host) == 0) return;
  IPowerPointApplication& ppt = *Present(As<IPowerPointApplication>(host).Get());
  ComPtr<IPptDocumentWindow> window;
  ComPtr<IPptSelection> selection;
  Ok(ppt.get_ActiveWindow(window.Put()));
  Ok(Present(window.Get())->get_Selection(selection.Put()));
  int32_t type = kPpSelectionNone;
  Ok(Present(selection.Get())->get_Type(&type));
  bool found = false;
  std::vector<ComPtr<IPptTextRange>> texts;
  // For a slide selection, the slide range's index is looked up again in the active presentation's
  // slides. Every shape of that slide that has a text frame is then changed.
  if (type == kPpSelectionSlides) {
    ComPtr<IPptSlideRange> slide_range;
    ComPtr<IPptPresentation> presentation;
    ComPtr<IPptSlides> slides;
    ComPtr<IPptSlide> slide;
    ComPtr<IPptShapes> shapes;
    int32_t index = 0;
    Ok(selection->get_SlideRange(slide_range.Put()));
    Ok(Present(slide_range.Get())->get_SlideIndex(&index));
    Ok(ppt.get_ActivePresentation(presentation.Put()));
    Ok(Present(presentation.Get())->get_Slides(slides.Put()));
    Ok(Present(slides.Get())->Item(index, slide.Put()));
    Ok(Present(slide.Get())->get_Shapes(shapes.Put()));
    texts = ShapeTexts(*Present(shapes.Get()));
  } else if (type == kPpSelectionShapes) {
    ComPtr<IPptShapeRange> shapes;
    Ok(selection->get_ShapeRange(shapes.Put()));
    texts = ShapeTexts(*Present(shapes.Get()));
  } else if (type == kPpSelectionText) {
    ComPtr<IPptTextRange> text;
    Ok(selection->get_TextRange(text.Put()));
    // The selected range is taken even when it is empty. A missing range is thrown by Present when
    // the loop reaches it.
    texts.push_back(std::move(text));
  }
  // Every range is gathered before the first write. The changes are applied only after the
  // selection has been fully read.
  for (const auto& text : texts) ChangePptText(*Present(text.Get()), change, found);
  if (!found) ShowSelectionRequired();
}

}  // namespace

void PPointMark(IUnknown* host) {
  // Mark and unmark differ only in the change they pass: AddMarkers or StripMarkerChars over the
  // same selection walk.
  Reported("PPointMark", [&] { ChangePptSelection(host, AddMarkers); });
}

void PPointUnMark(IUnknown* host) {
  Reported("PPointUnMark", [&] { ChangePptSelection(host, StripMarkerChars); });
}

}  // namespace vlmtrd
