// Test documents for the DOCX converter comparison, written from templates
// and zipped as the project zips packages; deterministic from a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "docx_compare/rtf_counts.h"

namespace qob::bench {

// One generated document and what was put in it.
struct GeneratedDocument {
  std::string name;                // "page", "table-1000"
  std::string bytes;               // the DOCX package
  std::vector<std::string> words;  // every word of its text, in order
  RtfCounts counts;                // tables, cells, list items, pictures, text boxes
};

// The sets the generator writes itself: "page" (one page of everything:
// formatted runs, numbered and bulleted lists, a table with merged and
// nested cells, a PNG and a JPEG picture, a text box), "paragraphs-10k",
// "table-1000" (rows) and "pictures-200". False for another name.
bool GenerateDocument(const std::string& set, uint32_t seed, GeneratedDocument& out);

// The names GenerateDocument takes.
std::vector<std::string> GeneratedSets();

}  // namespace qob::bench
