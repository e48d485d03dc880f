// Term databases and translation memories made for the tests and the fuzz
// seeds: sample objects with known contents, and their files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/archive/serializable.h"
#include "qob/term_database.h"

namespace qob::testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A term database whose header texts are "Header 1" to "Header 9", header
// number 7, text list {"first", "second"}, whose main dictionary holds
// `entries` and whose sub-dictionary 3 holds the key "sub".
std::unique_ptr<CTermDataBase> SampleTermDataBase(const Entries& entries);
// A memory whose texts are "Memory 1" to "Memory 5", text list {"tmt"},
// whose words dictionary holds the key "word" and whose data dictionary
// holds `entries`.
std::unique_ptr<CTransMemoryTool> SampleTranslationMemory(const Entries& entries);

// Stores `object` into the file `path` (replaced whole). False on failure.
bool SaveArchiveFile(const std::string& path, platform::archive::Serializable& object);
}  // namespace qob::testing
