// DOCX to RTF beside the field's converters: our driver qob_docx2rtf (one
// process per document, as a user runs it), LibreOffice (`soffice --headless
// --convert-to rtf`) and pandoc (`pandoc -f docx -t rtf -s`) on the same
// generated documents in the same run, through the peer runner (bench/peer).
// Each converter is timed on the set's document and on a one-page document,
// its start-up, so that the figures net of start-up follow. Per set and
// converter it prints the wall time per document, whole and net, our ratio
// to each peer, the word recall of the output read back as plain text by
// `pandoc -f rtf -t plain` against the words the generator put in, whether
// the text-box text is there, and the tables, cells, list items and pictures
// in the RTF (one counter for all three) beside the generator's counts; then
// one summary line per set and whether ours meets its goal there: at least
// 10 times as fast as LibreOffice and twice as fast as pandoc per document,
// start-up included; recall of 99% or more and no lower than either peer's;
// every count equal to the generator's.
//
//   docx_compare_bench
//
// Environment: QOB_BENCH_SETS (a comma-separated list of "page",
// "pandoc-page", "paragraphs-10k", "table-1000", "pictures-200"; default
// all), QOB_BENCH_RUNS (runs per figure, default 5). A peer that is not
// installed is left out with the runner's note naming its package
// (bench/install_docx_peers.sh installs both).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_peer/runner.h"
#include "docx_compare/generator.h"
#include "docx_compare/rtf_counts.h"
#include "platform/system/files.h"
#include "platform/system/process.h"

namespace {

namespace fs = std::filesystem;
using qob::bench::GeneratedDocument;
using qob::bench::RtfCounts;

constexpr uint32_t kSeed = 1;         // the measured documents
constexpr uint32_t kStartupSeed = 2;  // the one-page start-up document

enum Tool { kOurs, kLibreOffice, kPandoc, kTools };
const char* const kToolNames[kTools] = {"ours", "LibreOffice", "pandoc"};

// What one converter did with one set's document.
struct ToolResult {
  bool ran = false;  // counted runs over the document
  double wall = 0, net_wall = 0;  // seconds per document; net: less start-up (0: unknown)
  bool have_text = false;
  double recall = 0;  // percent
  bool text_box_shown = false;
  RtfCounts counts;
  std::string note;  // why a figure is missing
};

std::vector<std::string> AllSets() {
  std::vector<std::string> sets = qob::bench::GeneratedSets();
  sets.insert(sets.begin() + 1, qob::bench::kPandocSet);
  return sets;
}

// QOB_BENCH_SETS, checked against the known names; false for an unknown one.
bool SetsFromEnvironment(std::vector<std::string>& sets) {
  const std::vector<std::string> all = AllSets();
  const char* value = std::getenv("QOB_BENCH_SETS");
  if (value == nullptr || *value == '\0') {
    sets = all;
    return true;
  }
  std::istringstream list(value);
  for (std::string name; std::getline(list, name, ',');) {
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    if (name.empty()) continue;
    if (std::find(all.begin(), all.end(), name) == all.end()) {
      std::fprintf(stderr, "QOB_BENCH_SETS: unknown set \"%s\"; the sets are:", name.c_str());
      for (const std::string& s : all) std::fprintf(stderr, " %s", s.c_str());
      std::fprintf(stderr, "\n");
      return false;
    }
    sets.push_back(name);
  }
  return !sets.empty();
}

// The words of a plain text: runs of letters, lower-cased.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The share of the generator's words found in the output, each occurrence
// matched once.
double Recall(const std::vector<std::string>& expected, const std::vector<std::string>& got) {
  if (expected.empty()) return 100;
  std::map<std::string, long> available;
  for (const std::string& w : got) ++available[w];
  long found = 0;
  for (const std::string& w : expected) {
    auto it = available.find(w);
    if (it != available.end() && it->second > 0) {
      --it->second;
      ++found;
    }
  }
  return 100.0 * static_cast<double>(found) / static_cast<double>(expected.size());
}

// The RTF `rtf` read back as plain text by pandoc: recall, text box, counts.
void Inspect(const GeneratedDocument& doc, const std::string& rtf_file, const std::string& plain_file,
             const std::string& pandoc, ToolResult& r) {
  std::string rtf;
  if (!platform::system::ReadWholeFile(rtf_file, rtf)) {
    r.note = "no output " + rtf_file;
    return;
  }
  r.counts = qob::bench::CountRtf(rtf);
  if (pandoc.empty()) {
    r.note = "recall needs pandoc";
    return;
  }
  std::string error, plain;
  if (platform::system::RunProgram({pandoc, "-f", "rtf", "-t", "plain", "-o", plain_file, rtf_file}, 600000,
                                   &error) != 0 ||
      !platform::system::ReadWholeFile(plain_file, plain, &error)) {
    r.note = "pandoc could not read the RTF back: " + error;
    return;
  }
  const std::vector<std::string> words = Words(plain);
  r.have_text = true;
  r.recall = Recall(doc.words, words);
  r.text_box_shown = !doc.text_box_words.empty() &&
                     std::search(words.begin(), words.end(), doc.text_box_words.begin(),
                                 doc.text_box_words.end()) != words.end();
}

std::string CountsText(const RtfCounts& c) {
  return std::to_string(c.tables) + "/" + std::to_string(c.cells) + "/" + std::to_string(c.list_items) + "/" +
         std::to_string(c.pictures);
}

std::string Seconds(double s) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, s < 0.1 ? "%.3f" : s < 10 ? "%.2f" : "%.1f", s);
  return buffer;
}

// How many times faster ours is; "-" where either time is unknown or ours is
// under a millisecond (a net time of a one-page document: noise).
std::string Times(double ours, double peer) {
  if (ours < 0.001 || peer <= 0) return "-";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1fx", peer / ours);
  return buffer;
}

std::string Percent(const ToolResult& r) {
  if (!r.have_text) return "-";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f%%", r.recall);
  return buffer;
}

// Seconds per counted run, whole and net of start-up, of a step's figures,
// added into `r` (ours runs once beside each peer; both are averaged).
void AddTimes(const qob::bench::StepFigures& f, ToolResult& r, int& samples) {
  if (f.runs == 0) return;
  const double wall = f.wall / f.runs;
  const double net = f.startup_runs > 0 ? wall - f.startup_wall / f.startup_runs : 0;
  r.wall = (r.wall * samples + wall) / (samples + 1);
  r.net_wall = (r.net_wall * samples + (net > 0 ? net : 0)) / (samples + 1);
  ++samples;
  r.ran = true;
}

}  // namespace

int main() {
  std::vector<std::string> sets;
  if (!SetsFromEnvironment(sets)) return 2;
  const qob::bench::ScratchFolder scratch("qob-docx-compare-");
  if (scratch.Path().empty()) {
    std::fprintf(stderr, "cannot make a scratch folder\n");
    return 1;
  }
  const std::string root = scratch.Path();
  const std::string folders[kTools] = {root + "/ours", root + "/libreoffice", root + "/pandoc"};
  for (const std::string& f : folders) fs::create_directories(f);
  fs::create_directories(root + "/docs");
  fs::create_directories(root + "/plain");
  qob::bench::PeerRunner runner(root, qob::bench::RunsFromEnvironment());
  const std::string pandoc = qob::bench::FindOnPath("pandoc");

  // Every converter writes "<name>.rtf" into its own folder; what it says
  // on its standard output goes to the runner's output file.
  qob::bench::Step ours{"qob_docx2rtf",
                        {{qob::bench::ProgramFolder() + "/qob_docx2rtf", "-o", folders[kOurs], qob::bench::kInput}},
                        false,
                        true};
  // LibreOffice gets a profile of its own in the scratch folder, made by a
  // first conversion before anything is timed, as a user's profile exists.
  const std::string profile = "-env:UserInstallation=file://" + root + "/libreoffice-profile";
  qob::bench::Step libreoffice{"soffice --headless --convert-to rtf",
                               {{"soffice", profile, "--headless", "--norestore", "--convert-to", "rtf", "--outdir",
                                 folders[kLibreOffice], qob::bench::kInput}},
                               false,
                               true};
  const qob::bench::PeerInstall libreoffice_install{
      "soffice", {"/usr/lib/libreoffice/program/libswlo.so"}, "libreoffice-writer-nogui"};
  auto pandoc_step = [&](const std::string& set) {
    return qob::bench::Step{"pandoc -f docx -t rtf -s",
                            {{"pandoc", "-f", "docx", "-t", "rtf", "-s", "-o", folders[kPandoc] + "/" + set + ".rtf",
                              qob::bench::kInput}},
                            false,
                            false};
  };
  const qob::bench::PeerInstall pandoc_install{"pandoc", {"/usr/share/pandoc/data", "/usr/bin/pandoc"}, "pandoc"};

  GeneratedDocument startup_doc;
  qob::bench::GenerateDocument("page", kStartupSeed, startup_doc);
  if (qob::bench::CheckInstall("LibreOffice", libreoffice_install).installed) {
    const std::string warm = root + "/warm-up.docx";
    platform::system::WriteFileAtomic(warm, startup_doc.bytes);
    double wall = 0, cpu = 0;
    std::string error;
    if (!qob::bench::RunStepOnce(libreoffice, warm, root + "/warm-up.out", wall, cpu, &error)) {
      std::fprintf(stderr, "LibreOffice's first start failed: %s\n", error.c_str());
    } else {
      std::fprintf(stderr, "LibreOffice's first start (profile made): %.2f s\n", wall);
    }
  }

  std::vector<std::string> summary;
  std::vector<std::string> misses;
  std::string table;
  for (const std::string& set : sets) {
    GeneratedDocument doc;
    std::string error;
    const bool made = set == qob::bench::kPandocSet
                          ? qob::bench::GeneratePandocDocument(kSeed, root + "/docs", doc, &error)
                          : qob::bench::GenerateDocument(set, kSeed, doc);
    const std::string input = root + "/docs/" + set + ".docx";
    if (!made || (set != qob::bench::kPandocSet && !platform::system::WriteFileAtomic(input, doc.bytes))) {
      summary.push_back("docx " + set + ": not generated: " + error);
      continue;
    }
    std::fprintf(stderr, "docx %s: %zu words, %zu bytes\n", set.c_str(), doc.words.size(), doc.bytes.size());

    ToolResult results[kTools];
    int ours_samples = 0;
    const qob::bench::Step peers[] = {libreoffice, pandoc_step(set)};
    const qob::bench::PeerInstall* installs[] = {&libreoffice_install, &pandoc_install};
    for (int p = 0; p < 2; ++p) {
      const Tool tool = p == 0 ? kLibreOffice : kPandoc;
      qob::bench::Comparison c;
      c.name = set;
      c.ours = ours;
      c.peer = peers[p];
      c.peer_install = *installs[p];
      c.input_file = input;
      c.startup_text = startup_doc.bytes;
      c.work = static_cast<double>(doc.words.size());
      const qob::bench::ComparisonResult& result = runner.Run(c);
      AddTimes(result.ours, results[kOurs], ours_samples);
      int peer_samples = 0;
      if (result.peer_installed) {
        AddTimes(result.peer, results[tool], peer_samples);
      } else {
        results[tool].note = result.peer_note;
      }
    }
    // The outputs of the last runs, each over the set's document.
    for (int t = 0; t < kTools; ++t) {
      if (!results[t].ran) continue;
      Inspect(doc, folders[t] + "/" + set + ".rtf", root + "/plain/" + kToolNames[t] + "-" + set + ".txt", pandoc,
              results[t]);
    }

    char row[512];
    for (int t = 0; t < kTools; ++t) {
      const ToolResult& r = results[t];
      if (!r.ran) {
        std::snprintf(row, sizeof row, "%-15s %-12s %s\n", set.c_str(), kToolNames[t],
                      r.note.empty() ? "failed (see above)" : r.note.c_str());
        table += row;
        continue;
      }
      const std::string ratio = t == kOurs ? std::string("") : "ours " + Times(results[kOurs].wall, r.wall) +
                                                                   " (net " + Times(results[kOurs].net_wall, r.net_wall) + ")";
      std::snprintf(row, sizeof row, "%-15s %-12s %11s %11s  %-26s %7s  %-9s %s/%d\n", set.c_str(), kToolNames[t],
                    (Seconds(r.wall) + " s").c_str(), r.net_wall > 0 ? (Seconds(r.net_wall) + " s").c_str() : "-",
                    ratio.c_str(),
                    Percent(r).c_str(),
                    doc.text_box_words.empty() ? "-" : !r.have_text ? "?" : r.text_box_shown ? "shown" : "missing",
                    CountsText(r.counts).c_str(), r.counts.text_boxes);
      table += row;
      if (!r.note.empty()) table += "    " + r.note + "\n";
    }
    std::snprintf(row, sizeof row, "%-15s %-12s %51s %7s  %-9s %s/%d\n", set.c_str(), "generator", "", "100%",
                  doc.text_box_words.empty() ? "-" : "1", CountsText(doc.counts).c_str(), doc.counts.text_boxes);
    table += row;

    // The summary line and the goal.
    std::string line = "docx " + set + ": time ours " + (results[kOurs].ran ? Seconds(results[kOurs].wall) + " s" : "failed");
    for (const Tool t : {kLibreOffice, kPandoc}) {
      line += std::string(" vs ") + kToolNames[t] + " " +
              (results[t].ran ? Seconds(results[t].wall) + " s (" + Times(results[kOurs].wall, results[t].wall) + ")"
                              : std::string("not run"));
    }
    line += "; recall";
    for (int t = 0; t < kTools; ++t) line += std::string(" ") + kToolNames[t] + " " + Percent(results[t]);
    line += "; counts";
    for (int t = 0; t < kTools; ++t) {
      line += std::string(" ") + kToolNames[t] + " " + (results[t].ran ? CountsText(results[t].counts) : "-");
    }
    line += " of " + CountsText(doc.counts);
    summary.push_back(line);

    const ToolResult& o = results[kOurs];
    std::vector<std::string> missed;
    if (results[kLibreOffice].ran && !(o.ran && o.wall * 10 <= results[kLibreOffice].wall)) {
      missed.push_back("under 10x LibreOffice's speed");
    }
    if (results[kPandoc].ran && !(o.ran && o.wall * 2 <= results[kPandoc].wall)) {
      missed.push_back("under 2x pandoc's speed");
    }
    if (o.have_text) {
      if (o.recall < 99) missed.push_back("recall under 99%");
      for (const Tool t : {kLibreOffice, kPandoc}) {
        if (results[t].have_text && o.recall < results[t].recall) {
          missed.push_back(std::string("recall below ") + kToolNames[t] + "'s");
        }
      }
    }
    if (!o.ran || o.counts != doc.counts) missed.push_back("counts differ from the generator's");
    if (!missed.empty()) {
      std::string miss = "docx " + set + ": goal missed:";
      for (size_t i = 0; i < missed.size(); ++i) miss += (i ? ", " : " ") + missed[i];
      misses.push_back(miss);
    }
  }

  std::printf("\nDOCX to RTF on generated documents (seed %u), %d runs per figure\n%s", kSeed, runner.Runs(),
              runner.Summary().c_str());
  std::printf("\n%-15s %-12s %11s %11s  %-26s %7s  %-9s %s\n", "set", "converter", "wall/doc", "net", "ratio",
              "recall", "text box", "tables/cells/list items/pictures/text boxes");
  std::printf("%s", table.c_str());
  std::printf("\nWall time per document, one process each, start-up included; net leaves out the start-up\n"
              "(a one-page document). Recall: the generator's words in `pandoc -f rtf -t plain` of each output.\n"
              "Counts: tables/cells/list items/pictures, one counter over every converter's RTF.\n\n");
  for (const std::string& line : summary) std::printf("%s\n", line.c_str());
  if (misses.empty()) {
    std::printf("goal met on every set\n");
  } else {
    for (const std::string& line : misses) std::printf("%s\n", line.c_str());
  }
  return 0;
}
