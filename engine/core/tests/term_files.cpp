/*
 * Builds term databases and translation memories whose contents the tests know in advance, and
 * writes them to files. Both sample builders fill every header text with a numbered label and add
 * fixed entries next to the caller's. SaveArchiveFile serializes any of these objects into memory
 * first, and only then writes the file.
 */
#include "term_files.h"

#include "platform/archive/archive.h"
#include "platform/archive/stream.h"
#include "platform/system/files.h"

namespace qob::testing {

std::unique_ptr<CTermDataBase> SampleTermDataBase(const Entries& entries) {
  auto database = std::make_unique<CTermDataBase>();
  for (int i = 0; i < CTermDataBase::kHeaderTextCount; ++i) {
    database->HeaderTexts[static_cast<size_t>(i)] = "Header " + std::to_string(i + 1);
  }
  database->HeaderNumber = 7;
  database->TextList = {"first", "second"};
  for (const auto& [key, data] : entries) database->MainDictionary.AddEntry(key, data);
  // Relies on the constructor having created the sub-dictionaries; the load test asserts that
  // there are 21.
  database->SubDictionaries[3]->AddEntry("sub", "data");
  return database;
}

std::unique_ptr<CTransMemoryTool> SampleTranslationMemory(const Entries& entries) {
  auto memory = std::make_unique<CTransMemoryTool>();
  for (int i = 0; i < CTransMemoryTool::kTextCount; ++i) {
    memory->Texts[static_cast<size_t>(i)] = "Memory " + std::to_string(i + 1);
  }
  memory->TextList = {"tmt"};
  memory->WordsDictionary.AddEntry("word", "1");
  for (const auto& [key, data] : entries) memory->DataDictionary.AddEntry(key, data);
  return memory;
}

bool SaveArchiveFile(const std::string& path, platform::archive::Serializable& object) {
  // Stored through memory: the file is then written whole, in one step.
  platform::archive::MemoryStream stream;
  platform::archive::Archive ar(stream, platform::archive::Archive::Mode::kStore);
  object.Serialize(ar);
  // If serialization fails, ar.ok() is false and the file is never written, so a file already at
  // the path stays as it was.
  return ar.ok() && platform::system::WriteFileAtomic(path, stream.Data());
}

}  // namespace qob::testing
