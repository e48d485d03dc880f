// The translator's source pane on screen: a document at the pane's limit
// (1,240,000 characters) loaded into a pane and saved from it as RTF, on
// each candidate control, beside the RTF reader and writer alone. Two
// documents: plain text in 12,400 paragraphs, and the same with every
// other paragraph bold (6,200 bold runs), with centred and indented
// paragraphs in between. Load counts until the control has laid the text
// out (the toolkit's pending work done); save reads the text and its
// formats back into the model and writes RTF.
//
// Candidates: WxRichPane (wxTextCtrl, wxTE_RICH2: a GtkTextView) and
// wxRichTextCtrl, filled and read through the model as a pane over it
// would. Runs under a display (xvfb-run -a build/bin/richpane_bench).
// wxRichTextCtrl at the full size takes minutes; --benchmark_filter picks.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/richtext/richtextctrl.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "translator/rich_text.h"
#include "translator/rtf_reader.h"
#include "translator/rtf_writer.h"
#include "translator/wx_rich_pane.h"

namespace {

using translator::RichDocument;

constexpr long kPaneLimit = 1240000;
wxFrame* g_frame = nullptr;

// `length` characters in paragraphs of 98 characters and their ends;
// `formatted`: every other paragraph bold, every fifth centred and every
// seventh indented.
RichDocument MakeDocument(long length, bool formatted) {
  RichDocument d;
  d.fonts.push_back(translator::FontEntry{"Arial", 0, 0x22});
  d.paragraphs.clear();
  const std::string line =
      "The quick brown fox jumps over the lazy dog at the caf\xE9 na\xEFve, and then goes home again. ";
  long used = 0;
  for (int i = 0; used < length; ++i) {
    if (i > 0) used += 2;
    translator::Paragraph& p = d.paragraphs.emplace_back();
    translator::RunFormat f;
    f.font = 1;
    if (formatted) {
      f.bold = i % 2 == 1;
      if (i % 5 == 0) p.format.alignment = translator::Alignment::kCenter;
      if (i % 7 == 0) p.format.left_indent = 720;
    }
    const long n = std::min<long>(static_cast<long>(line.size()), std::max(0L, length - used));
    if (n > 0) translator::AppendRunText(p, f, std::string_view(line).substr(0, static_cast<size_t>(n)));
    used += n;
  }
  return d;
}

// Runs the toolkit's pending work: layout, painting.
void Settle() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void ReaderWriterAlone(benchmark::State& state, bool formatted) {
  const std::string rtf = translator::WriteRtf(MakeDocument(state.range(0), formatted));
  for (auto _ : state) {
    RichDocument d;
    std::string error;
    if (!translator::ReadRtf(rtf, d, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(translator::WriteRtf(d));
  }
  state.counters["chars"] = static_cast<double>(state.range(0));
}

void TextCtrlPane(benchmark::State& state, bool formatted) {
  const std::string rtf = translator::WriteRtf(MakeDocument(state.range(0), formatted));
  translator::WxRichPane pane(g_frame, wxID_ANY);
  pane.Control()->SetSize(g_frame->GetClientSize());
  pane.LimitText(kPaneLimit);
  Settle();
  double load = 0, save = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    size_t at = 0;
    const int result = pane.StreamIn(translator::StreamFormat::kRtf, [&](char* b, long n) -> long {
      const size_t k = std::min(static_cast<size_t>(n), rtf.size() - at);
      std::copy_n(rtf.data() + at, k, b);
      at += k;
      return static_cast<long>(k);
    });
    if (result != translator::kStreamOk) state.SkipWithError(pane.LastStreamError().c_str());
    Settle();
    auto t1 = std::chrono::steady_clock::now();
    std::string out;
    pane.StreamOut(translator::StreamFormat::kRtf, [&](const char* d, long n) {
      out.append(d, static_cast<size_t>(n));
      return true;
    });
    auto t2 = std::chrono::steady_clock::now();
    load += std::chrono::duration<double>(t1 - t0).count();
    save += std::chrono::duration<double>(t2 - t1).count();
    if (out.size() < rtf.size() / 2) state.SkipWithError("the saved document is short");
  }
  state.counters["load_s"] = benchmark::Counter(load, benchmark::Counter::kAvgIterations);
  state.counters["save_s"] = benchmark::Counter(save, benchmark::Counter::kAvgIterations);
}

// The model into wxRichTextCtrl, run by run, as a pane over it would.
void FillRichText(wxRichTextCtrl& ctrl, const RichDocument& d) {
  ctrl.Freeze();
  ctrl.BeginSuppressUndo();
  ctrl.Clear();
  for (size_t k = 0; k < d.paragraphs.size(); ++k) {
    const translator::Paragraph& p = d.paragraphs[k];
    wxRichTextAttr para;
    para.SetAlignment(p.format.alignment == translator::Alignment::kCenter ? wxTEXT_ALIGNMENT_CENTRE
                                                                         : wxTEXT_ALIGNMENT_LEFT);
    para.SetLeftIndent(p.format.left_indent / 15 * 10 / 4);  // tenths of a millimetre
    ctrl.BeginStyle(para);
    for (const translator::Run& run : p.runs) {
      wxRichTextAttr attr;
      attr.SetFontWeight(run.format.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
      attr.SetFontFaceName(d.fonts[static_cast<size_t>(run.format.font)].name);
      attr.SetFontSize(run.format.size / 2);
      ctrl.BeginStyle(attr);
      ctrl.WriteText(wxString(run.text.c_str(), wxConvISO8859_1));
      ctrl.EndStyle();
    }
    ctrl.EndStyle();
    if (k + 1 < d.paragraphs.size()) ctrl.Newline();
  }
  ctrl.EndSuppressUndo();
  ctrl.Thaw();
}

// And back: paragraphs and their text runs with the bold and the face.
RichDocument ReadRichText(wxRichTextCtrl& ctrl) {
  RichDocument d;
  d.paragraphs.clear();
  for (wxRichTextObject* object : ctrl.GetBuffer().GetChildren()) {
    auto* para = wxDynamicCast(object, wxRichTextParagraph);
    if (!para) continue;
    translator::Paragraph& p = d.paragraphs.emplace_back();
    if (para->GetAttributes().GetAlignment() == wxTEXT_ALIGNMENT_CENTRE)
      p.format.alignment = translator::Alignment::kCenter;
    for (wxRichTextObject* child : para->GetChildren()) {
      auto* text = wxDynamicCast(child, wxRichTextPlainText);
      if (!text || text->GetText().empty()) continue;
      translator::RunFormat f;
      f.bold = text->GetAttributes().GetFontWeight() == wxFONTWEIGHT_BOLD;
      f.font = translator::FindOrAddFont(
          d, translator::FontEntry{text->GetAttributes().GetFontFaceName().ToStdString(), 0, 0});
      const wxScopedCharBuffer bytes = text->GetText().mb_str(wxConvISO8859_1);
      translator::AppendRunText(p, f, std::string_view(bytes.data(), bytes.length()));
    }
  }
  if (d.paragraphs.empty()) d.paragraphs.emplace_back();
  return d;
}

void RichTextCtrlPane(benchmark::State& state, bool formatted) {
  const std::string rtf = translator::WriteRtf(MakeDocument(state.range(0), formatted));
  auto* ctrl = new wxRichTextCtrl(g_frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  g_frame->GetClientSize());
  Settle();
  double load = 0, save = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    RichDocument d;
    std::string error;
    if (!translator::ReadRtf(rtf, d, &error)) state.SkipWithError(error.c_str());
    FillRichText(*ctrl, d);
    Settle();
    auto t1 = std::chrono::steady_clock::now();
    const std::string out = translator::WriteRtf(ReadRichText(*ctrl));
    auto t2 = std::chrono::steady_clock::now();
    load += std::chrono::duration<double>(t1 - t0).count();
    save += std::chrono::duration<double>(t2 - t1).count();
    if (out.size() < rtf.size() / 2) state.SkipWithError("the saved document is short");
  }
  ctrl->Destroy();
  state.counters["load_s"] = benchmark::Counter(load, benchmark::Counter::kAvgIterations);
  state.counters["save_s"] = benchmark::Counter(save, benchmark::Counter::kAvgIterations);
}

void Register(const char* name, void (*fn)(benchmark::State&, bool), bool formatted, long size,
              int iterations) {
  benchmark::RegisterBenchmark(name, fn, formatted)
      ->Arg(size)
      ->Iterations(iterations)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "richpane_bench: no display (run it under xvfb-run)\n");
    return 1;
  }
  g_frame = new wxFrame(nullptr, wxID_ANY, "richpane_bench", wxDefaultPosition, wxSize(900, 700));
  g_frame->Show();
  for (const bool formatted : {false, true}) {
    const std::string kind = formatted ? "formatted" : "plain";
    Register(("reader_writer_alone/" + kind).c_str(), ReaderWriterAlone, formatted, kPaneLimit, 5);
    Register(("wxTextCtrl_pane/" + kind).c_str(), TextCtrlPane, formatted, kPaneLimit, 3);
    Register(("wxRichTextCtrl/" + kind).c_str(), RichTextCtrlPane, formatted, kPaneLimit / 10, 1);
    Register(("wxRichTextCtrl/" + kind).c_str(), RichTextCtrlPane, formatted, kPaneLimit, 1);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_frame->Destroy();
  wxEntryCleanup();
  return 0;
}
