// CRootLanguageData: a named data object with a root folder, and the rules
// for naming, opening, loading and saving its data files below that folder.
//
// The base of the language data (CLanguageData), the pair data
// (CTranslationData) and the word reduction library's language slots. It
// needs nothing of the engine: only the dictionary object, the pattern
// arrays and the archive format.
//
// File names. BuildPath joins the root folder, the object's name and a file
// name: "/" separates them when the root is a native folder ("/srv/data"),
// "\" when it is a Windows-form one ("C:\Data"); a root that already ends in
// a separator gets none, and an empty root gets "\" (so every path is
// absolute). The object's name enters file names in its canonical spelling
// (CanonicalDataName: "es" -> "Es"), whatever letter case the caller used.
//
// Archives. A data archive has no header: each member writes its own
// archive form, one after another, and nothing follows the last. LoadArchive
// refuses a file with bytes left after the last member. SaveArchive writes a
// temporary file beside the target and renames it over the target, so a
// failed save leaves the old file.
//
// The name and the folder are never archived (Serialize stores nothing).
// Not thread-safe: one object is built, loaded and read by one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/archive/archive.h"
#include "platform/archive/serializable.h"
#include "qob/langdata/api.h"

namespace qob {

class CHugeDic;
class CSGrepArray;

class QOB_LANGDATA_API CRootLanguageData : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CRootLanguageData)

 public:
  // Empty name and folder (dynamic creation).
  CRootLanguageData();
  CRootLanguageData(std::string name, std::string root_folder);
  ~CRootLanguageData() override;
  CRootLanguageData(const CRootLanguageData&) = delete;
  CRootLanguageData& operator=(const CRootLanguageData&) = delete;

  // Stores nothing and reads nothing: a data object's own name and folder
  // are never part of an archive.
  void Serialize(platform::archive::Archive& ar) override;

  // The language code (Es, En ...) or, for a pair, the pair name.
  virtual const std::string& GetName() const { return name_; }
  virtual void SetName(std::string_view name) { name_ = name; }
  // The folder that holds the data files.
  virtual const std::string& GetRootFolder() const { return root_folder_; }
  virtual void SetRootFolder(std::string_view folder) { root_folder_ = folder; }

  // out := root folder + separator (see the file comment) + the name when
  // `language_before` + `name` + the name when `language_after`, then the
  // extension replaced by `extension` (ChangeFileExtension). Returns out.
  virtual std::string& BuildPath(std::string& out, std::string_view name, bool language_before,
                                 bool language_after, std::string_view extension) const;
  std::string BuildPath(std::string_view name, bool language_before, bool language_after,
                        std::string_view extension) const;

  // Opens `dictionary` on BuildPath(name, !language_after, language_after,
  // ".DIC"); when that fails, imports the text file of the same name with
  // ".TXT" (which creates the ".DIC" file). The dictionary's file name is
  // the ".DIC" path either way. False when neither works.
  virtual bool OpenDictionary(CHugeDic& dictionary, std::string_view name, int32_t mode,
                              bool language_after) const;
  // Sets the dictionary's file name as OpenDictionary would, without
  // opening it. `mode` is not used. Always true.
  virtual bool SetDictionaryFileName(CHugeDic& dictionary, std::string_view name, int32_t mode,
                                     bool language_after) const;
  // A new pattern array read from the pattern file BuildPath(name, true,
  // false, ".RE"); the caller owns it. A file that cannot be read gives an
  // empty array with its Error() set.
  virtual std::unique_ptr<CSGrepArray> LoadPatternArray(std::string_view name, bool replacing,
                                                        bool numbered) const;
  // Loads the members from the archive file `path` (Serialize). False when
  // the file is missing, when reading fails, or when bytes are left after
  // the last member; the members may then be partly loaded. LastError()
  // says why.
  virtual bool LoadArchive(const std::string& path);
  // Stores the members into the archive file `path`, replacing it
  // atomically. False (the old file kept) when storing or writing fails.
  virtual bool SaveArchive(const std::string& path);
  // When the dictionary's user part (else its main part) has changes
  // awaiting, flushes it and gives the flush's result; otherwise gives what
  // the storage library reports for "changed" (0).
  virtual int FlushIfModified(CHugeDic& dictionary) const;

  // Why the last LoadArchive or SaveArchive failed; empty after a success.
  const std::string& LastError() const { return last_error_; }

 private:
  std::string name_;
  std::string root_folder_;
  std::string last_error_;
};

}  // namespace qob
