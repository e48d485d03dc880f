// Test documents for the DOCX converter comparison, written from templates
// and zipped as the project zips packages; deterministic from a seed.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "docx_compare/rtf_counts.h"

namespace qob::bench {

// One generated document and what was put in it.
struct GeneratedDocument {
  std::string name;                // "page", "table-1000"
  std::string bytes;               // the DOCX package
  std::vector<std::string> words;  // every word of its text, in order
  RtfCounts counts;                // tables, cells, list items, pictures, text boxes
  std::vector<std::string> text_box_words;  // the words inside text boxes, in order
};

// The sets the generator writes itself: "page" (one page of everything:
// formatted runs, numbered and bulleted lists, a table with merged and
// nested cells, a PNG and a JPEG picture, a text box), "paragraphs-10k",
// "table-1000" (rows) and "pictures-200". False for another name.
bool GenerateDocument(const std::string& set, uint32_t seed, GeneratedDocument& out);

// The names GenerateDocument takes.
std::vector<std::string> GeneratedSets();

// The set whose documents pandoc writes from generated Markdown, so that a
// second producer's habits are covered.
inline constexpr const char* kPandocSet = "pandoc-page";

// One page of Markdown (a heading, formatted words, a numbered and a
// bulleted list, a pipe table, a PNG and a JPEG picture) with what it holds
// in `out` (`out.bytes` left empty), and the picture files it names, as
// (file name, bytes) pairs.
struct MarkdownPage {
  std::string text;
  std::vector<std::pair<std::string, std::string>> files;
};
MarkdownPage GenerateMarkdown(uint32_t seed, GeneratedDocument& out);

// The "pandoc-page" document: the Markdown page and its pictures written into
// `folder` and converted there by `pandoc -f markdown -t docx` (found on
// PATH, run by argument vector). False with `error` when pandoc is missing
// or fails.
bool GeneratePandocDocument(uint32_t seed, const std::string& folder, GeneratedDocument& out,
                            std::string* error);

}  // namespace qob::bench
